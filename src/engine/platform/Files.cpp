#include "engine/platform/Files.h"

#include "engine/assets/Packs.h"
#include "engine/core/Log.h"
#include "engine/host/Frame.h"
#include "engine/host/Qt.h"

#include <QDir>
#include <QResource>
#include <QSaveFile>

#include <fmt/format.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

fs::path g_dataFolder, g_assetFolder;

bool MakeFolder(const fs::path& folder)
{
    return folder.empty() || QDir().mkpath(ToQt(folder.string()));
}

} // namespace

const fs::path& Files::DataFolder()
{
    return g_dataFolder;
}

const fs::path& Files::AssetFolder()
{
    return g_assetFolder;
}

std::optional<std::string> Files::Read(const fs::path& path)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly))
        return std::nullopt;
    // Straight into the result, since a bundle is large. Some system files do not tell their size.
    std::string bytes(static_cast<std::size_t>(file.size()), '\0');
    bytes.resize(static_cast<std::size_t>(std::max<qint64>(file.read(bytes.data(), std::ssize(bytes)), 0)));
    bytes += file.readAll().toStdString();
    return bytes;
}

bool Files::Write(const fs::path& path, std::string_view bytes)
{
    // Unbuffered: a full disk shows only when the buffer is flushed, and the commit would not notice, but put an empty
    // or cut file in place of the old one and call that a success.
    QSaveFile file(ToQt(path.string()));
    return MakeFolder(path.parent_path()) && file.open(QFile::WriteOnly | QFile::Unbuffered) &&
           file.write(bytes.data(), std::ssize(bytes)) == std::ssize(bytes) && file.commit();
}

bool Files::AppendLine(const fs::path& path, std::string_view line)
{
    QFile file(path);
    if (!MakeFolder(path.parent_path()) || !file.open(QFile::Append | QFile::Unbuffered))
        return false;
    const qint64 end = file.size();
    const QByteArray bytes = ToBytes(line) + '\n';
    if (file.write(bytes) == bytes.size())
        return true;
    // What a full disk let through is taken back, or the next line would be joined to it and both be lost.
    file.resize(end);
    return false;
}

void Files::SetAside(const fs::path& path)
{
    std::error_code error;
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(fs::symlink_status(aside, error)); ++number)
        aside = fmt::format("{}.damaged-{}", path.string(), number);
    fs::rename(path, aside, error);
    Log::Warning(fmt::format("{} is damaged and was moved to {}", path.string(), aside.string()));
}

Json Files::Content(std::string_view path)
{
    Json content = json::Parse(Read(g_assetFolder / "content" / path).value_or(""));
    if (content.is_null())
        ReportDefect(fmt::format("The content file '{}' is missing or is not JSON", path));
    return content;
}

void frame::UseDataFolder(const fs::path& folder)
{
    if (!MakeFolder(folder) || !QFileInfo(folder).isWritable())
        throw std::runtime_error(fmt::format("{}: the data folder cannot be written", folder.string()));
    g_dataFolder = fs::absolute(folder);
}

void frame::MountAssets(const fs::path& folder)
{
    g_assetFolder = folder.lexically_normal();
    std::vector<std::pair<fs::path, std::string>> found;
    for (const QFileInfo& pack : QDir(g_assetFolder / "app").entryInfoList({"*.rcc"}))
        found.emplace_back(pack.filePath().toStdString(), "");
    if (found.empty() || !packs::Mount(found))
        throw std::runtime_error(
            fmt::format("{}: the game's own files are missing or damaged", g_assetFolder.string()));
}

} // namespace engine
