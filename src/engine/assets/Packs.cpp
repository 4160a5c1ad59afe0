#include "engine/assets/Packs.h"

#include "engine/host/Qt.h"

#include <QResource>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <mutex>
#include <ranges>
#include <set>

namespace engine {

namespace fs = std::filesystem;

namespace {

/// Where Qt has mapped a pack.
struct Place {
    fs::path file;
    std::uintptr_t begin;
    std::uintptr_t end;

    bool operator==(const Place&) const = default;
};

struct Mapping {
    Place place;
    std::string root;
};

std::mutex g_mutex;
std::vector<Mapping> g_mappings;
/// Mounted, but not yet found in the map.
std::vector<Mapping> g_pending;
std::set<fs::path> g_mounted;

/// Qt maps a pack itself, and keeps it mapped while it is in use, so its places are read from the process's map.
std::vector<Place> PlacesOf(const std::vector<fs::path>& files)
{
    std::string map;
    if (const int file = open("/proc/self/maps", O_RDONLY | O_CLOEXEC); file >= 0) {
        std::array<char, 1 << 16> piece{};
        for (ssize_t length = 0; (length = read(file, piece.data(), piece.size())) > 0;)
            map.append(piece.data(), static_cast<std::size_t>(length));
        close(file);
    }
    std::vector<Place> places;
    for (const std::string_view line : std::views::split(map, '\n') | std::views::transform([](auto range) {
                                           return std::string_view(range.begin(), range.end());
                                       })) {
        // "begin-end perms offset device inode path", of which only the packs' read-only ones count.
        const std::size_t path = line.find('/');
        if (path == std::string_view::npos || line.find(" r--p ") == std::string_view::npos)
            continue;
        const auto pack = std::ranges::find(files, line.substr(path),
                                            [](const fs::path& file) { return std::string_view(file.native()); });
        if (pack == files.end())
            continue;
        char* rest = nullptr;
        const std::uintptr_t begin = std::strtoull(line.data(), &rest, 16);
        places.push_back({*pack, begin, std::strtoull(rest + 1, nullptr, 16)});
    }
    return places;
}

/// With the lock held.
void FindPending(const std::vector<Place>& known = {})
{
    if (g_pending.empty())
        return;
    std::vector<fs::path> files;
    for (const Mapping& pending : g_pending)
        files.push_back(pending.place.file);
    for (const Place& place : PlacesOf(files)) {
        if (std::ranges::count(known, place) != 0)
            continue;
        const auto pending =
            std::ranges::find(g_pending, place.file, [](const Mapping& each) { return each.place.file; });
        g_mappings.push_back({place, pending->root});
        // The system maps a file in the pieces in which it caches it, which may be megabytes long: reading the table
        // of contents alone has made some of them resident.
        madvise(reinterpret_cast<void*>(place.begin), place.end - place.begin, MADV_DONTNEED);
    }
    g_pending.clear();
}

} // namespace

bool packs::Mount(const std::vector<std::pair<fs::path, std::string>>& packs)
{
    std::vector<fs::path> files;
    for (const auto& [file, root] : packs) {
        std::error_code error;
        files.push_back(fs::canonical(file, error));
        if (error)
            return false;
    }
    const bool again = std::ranges::any_of(files, [](const fs::path& file) {
        const std::lock_guard lock(g_mutex);
        return g_mounted.contains(file);
    });
    // Only the places that this mounting makes: an earlier one of the same file may be unmapped at any time.
    const std::vector<Place> before = again ? PlacesOf(files) : std::vector<Place>();
    for (std::size_t pack = 0; pack < packs.size(); ++pack) {
        if (!QResource::registerResource(ToQt(files[pack].string()), ToQt(packs[pack].second)))
            return false;
    }
    const std::lock_guard lock(g_mutex);
    for (std::size_t pack = 0; pack < packs.size(); ++pack) {
        g_mounted.insert(files[pack]);
        g_pending.push_back({{files[pack]}, packs[pack].second});
    }
    // A pack that is new is found when it is first needed, which spares the start a look at the map.
    if (again)
        FindPending(before);
    return true;
}

void packs::Unmount(const fs::path& file, const std::string& root)
{
    std::error_code error;
    const fs::path canonical = fs::canonical(file, error);
    {
        // First, so that no page is given back once Qt may have unmapped the pack.
        const std::lock_guard lock(g_mutex);
        const auto same = [&](const Mapping& mapping) {
            return mapping.place.file == canonical && mapping.root == root;
        };
        std::erase_if(g_mappings, same);
        std::erase_if(g_pending, same);
    }
    QResource::unregisterResource(ToQt(canonical.string()), ToQt(root));
}

void packs::ReleasePages(const void* bytes, std::size_t size)
{
    static const auto PAGE = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto from = reinterpret_cast<std::uintptr_t>(bytes);
    // Only whole pages: those at the ends may hold the neighbours' bytes too.
    const std::uintptr_t begin = (from + PAGE - 1) / PAGE * PAGE;
    const std::uintptr_t end = (from + size) / PAGE * PAGE;
    if (begin >= end)
        return;
    const std::lock_guard lock(g_mutex);
    FindPending();
    const auto holds = [&](const Mapping& mapping) { return mapping.place.begin <= begin && end <= mapping.place.end; };
    // The pack is mapped privately and read only, so the pages stay in the file as they are.
    if (std::ranges::any_of(g_mappings, holds))
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
}

void packs::ReleaseAllPages()
{
    const std::lock_guard lock(g_mutex);
    FindPending();
    for (const Mapping& mapping : g_mappings)
        madvise(reinterpret_cast<void*>(mapping.place.begin), mapping.place.end - mapping.place.begin, MADV_DONTNEED);
}

} // namespace engine
