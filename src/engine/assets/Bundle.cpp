/*
 * Keeps asset bundles in a disk cache and mounts them as Qt resources. A `BundleRequest` tries the
 * cache first, then fetches the bytes, and `Bundle::Store` writes them only if their SHA-256
 * matches the digest listed for that name. Stored bytes are loaded through `FromCache`, so both
 * routes end in the same check of the file on disk. Bundles and the assets taken from them share
 * one `Mount`, whose destructor unmounts the file.
 */
#include "engine/assets/Bundle.h"

#include "engine/assets/Packs.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/host/Frame.h"
#include "engine/host/Qt.h"
#include "engine/platform/Files.h"

#include <QFile>
#include <QResource>
#include <QThreadPool>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <future>

namespace engine {

namespace fs = std::filesystem;

struct Bundle::Mount {
    Mount(fs::path bundleFile, std::string mountPoint) : file(std::move(bundleFile)), root(std::move(mountPoint))
    {
        packs::Mount({{file, root}});
    }
    // A copy would unmount the same file a second time.
    Mount(const Mount&) = delete;
    Mount& operator=(const Mount&) = delete;
    ~Mount() { packs::Unmount(file, root); }

    fs::path file;
    std::string root;
};

namespace {

constexpr Seconds DOWNLOAD_TIMEOUT{120};
constexpr std::size_t DIGEST_PIECE = 64 << 10;
/// Ahead of the pictures that wait to be decoded.
constexpr int DIGEST_PRIORITY = 1;

/// Empty for a name that the app was not built with. So no name from outside ever becomes a path.
std::string ExpectedDigest(std::string_view name)
{
    static const Json digests = json::Parse(Files::Read(Files::AssetFolder() / "bundles.json").value_or(""));
    return json::ValueOr<std::string>(digests, name, "");
}

// Version 3 of "lobby" lies at bundles/3/lobby in the data folder.
fs::path CacheFile(std::string_view name, int version)
{
    return Files::DataFolder() / "bundles" / std::to_string(version) / name;
}

/// Piece by piece, so that a large bundle is never in memory as a whole.
std::string DigestFile(const fs::path& path)
{
    const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    QFile file(path);
    // The empty result for an unreadable file matches nothing, as `IsCached` has already turned
    // away an empty expected digest.
    if (!file.open(QFile::ReadOnly | QFile::Unbuffered) || EVP_DigestInit(context.get(), EVP_sha256()) != 1)
        return {};
    std::vector<char> piece(DIGEST_PIECE);
    // A file of 150,000 bytes is read as 65,536, 65,536 and 18,928 bytes. The end of the file
    // gives 0 and an error gives -1, and either stops the loop.
    for (qint64 length = 0; (length = file.read(piece.data(), std::ssize(piece))) > 0;)
        EVP_DigestUpdate(context.get(), piece.data(), static_cast<std::size_t>(length));
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    EVP_DigestFinal(context.get(), reinterpret_cast<unsigned char*>(digest.data()), nullptr);
    return Strings::ToHex(digest);
}

/// Digests a file once, on another thread, and again only when it has changed. Not valid when there is no file.
std::shared_future<std::string> DigestOf(const fs::path& path)
{
    struct Seen {
        std::pair<fs::file_time_type, std::uintmax_t> stamp;
        std::shared_future<std::string> digest;
    };
    // The map has no lock: only the hashing leaves the calling thread, so calls must not overlap.
    static std::map<fs::path, Seen> seen;

    std::error_code error;
    const std::pair stamp(fs::last_write_time(path, error), fs::file_size(path, error));
    if (error)
        return {};
    Seen& known = seen[path];
    if (known.stamp != stamp) {
        // The pool, unlike a thread of our own, is waited for before the process shuts the crypto library down.
        const auto task = std::make_shared<std::packaged_task<std::string()>>([path] { return DigestFile(path); });
        known = {stamp, task->get_future()};
        // A `std::packaged_task` can only be moved; the shared pointer lets the lambda that runs
        // it be copied.
        QThreadPool::globalInstance()->start([task] { (*task)(); }, DIGEST_PRIORITY);
    }
    return known.digest;
}

} // namespace

bool Bundle::IsCached(std::string_view name, int version)
{
    const std::string expected = ExpectedDigest(name);
    if (expected.empty())
        return false;
    const std::shared_future<std::string> digest = DigestOf(CacheFile(name, version));
    // `get` blocks until the hashing is done, so a large bundle not yet checked holds up the
    // caller here.
    return digest.valid() && digest.get() == expected;
}

// Pairs the name of each shipped bundle with each cached version and starts the hashing without
// waiting, so that a later `IsCached` finds the result ready or under way. Pairs with no file
// behind them are skipped by `DigestOf`.
void frame::CheckBaseBundlesAhead()
{
    std::error_code error;
    for (const auto& shipped : fs::recursive_directory_iterator(Files::AssetFolder() / "assetbundles", error)) {
        for (const auto& version : fs::directory_iterator(Files::DataFolder() / "bundles", error))
            DigestOf(version.path() / shipped.path().filename());
    }
}

Bundle Bundle::FromCache(std::string_view name, int version)
{
    // Weak, so that the map itself keeps nothing mounted. The name suffices as the key: the
    // expected digest does not depend on the version, so two versions that pass the check hold the
    // same bytes.
    static std::map<std::string, std::weak_ptr<const Mount>> mounts;

    Bundle bundle;
    if (!IsCached(name, version))
        return bundle;
    auto& mount = mounts[std::string(name)];
    bundle.m_mount = mount.lock();
    if (!bundle.m_mount)
        mount = bundle.m_mount = std::make_shared<Mount>(CacheFile(name, version), fmt::format("/bundles/{}", name));
    return bundle;
}

Bundle Bundle::Store(std::string_view name, int version, std::string_view bytes)
{
    // An unknown name has an empty expected digest, which no hash in hex can equal, so it is
    // refused here too.
    if (Strings::ToHex(Strings::Sha256(bytes)) != ExpectedDigest(name))
        return {};
    const fs::path file = CacheFile(name, version);
    // A file there is replaced whole; a folder in its place would keep the bundle from ever being stored.
    std::error_code error;
    // `symlink_status` does not follow links, so a link to a folder is not taken for a folder.
    if (fs::is_directory(fs::symlink_status(file, error)))
        fs::remove_all(file, error);
    return Files::Write(file, bytes) ? FromCache(name, version) : Bundle();
}

std::string Bundle::FindFile(std::string_view path, std::string_view ending) const
{
    if (!m_mount)
        return {};
    // The leading colon is Qt's file path for a resource, as in ":/bundles/lobby/Audio/click.wav".
    // Putting "qrc" before it makes the URL that sprites and templates take.
    std::string file = fmt::format(":{}/{}.{}", m_mount->root, path, ending);
    return QFile::exists(ToQt(file)) ? file : std::string();
}

Sprite Bundle::LoadSprite(std::string_view path) const
{
    for (const char* ending : {"png", "jpg"}) {
        // The sprite takes a share of the mount, so its file stays readable after the bundle's
        // handle is gone.
        if (const std::string file = FindFile(path, ending); !file.empty())
            return {"qrc" + file, m_mount};
    }
    return {};
}

Template Bundle::LoadTemplate(std::string_view path) const
{
    const std::string file = FindFile(path, "qml");
    return file.empty() ? Template() : Template("qrc" + file, m_mount);
}

AudioClip Bundle::LoadClip(std::string_view name) const
{
    const std::string file = FindFile(fmt::format("Audio/{}", name), "wav");
    return file.empty() ? AudioClip() : AudioClip(std::string(name), file, m_mount);
}

// The name is what follows the last slash: "files/base/lobby" gives "lobby". Without a slash,
// `rfind` gives `npos`, which wraps to 0 when 1 is added, and the whole address is the name.
BundleRequest::BundleRequest(std::string address, int version)
    : m_name(address.substr(address.rfind('/') + 1)), m_version(version), m_bundle(Bundle::FromCache(m_name, version))
{
    if (m_bundle)
        return;
    // A path in the app's own files is read on the spot, so such a request is done once
    // constructed. A file that cannot be read becomes empty bytes, which fail the digest check and
    // set the error.
    if (Strings::Contains(address, "://"))
        m_transfer = Web::Send({.url = std::move(address), .timeout = DOWNLOAD_TIMEOUT});
    else
        Accept(Files::Read(address).value_or(""));
}

// More than a query: the first call after the transfer ends stores the bundle or records the
// error. Until then `Result` stays empty, so a caller has to keep asking.
bool BundleRequest::IsDone()
{
    if (m_transfer && m_transfer->IsDone()) {
        const WebResponse& response = m_transfer->Response();
        if (response.Succeeded())
            Accept(response.body);
        else
            m_error = response.error;
        // `response` refers into the transfer, so this comes after its last use. It also keeps the
        // reply from being accepted twice.
        m_transfer.reset();
    }
    return !m_transfer;
}

double BundleRequest::Progress() const
{
    return m_transfer ? m_transfer->Progress() : 1;
}

void BundleRequest::Finish()
{
    if (m_transfer)
        m_transfer->Finish();
    // Called for its effect, which is to take in the reply that has just arrived.
    IsDone();
}

void BundleRequest::Accept(std::string_view bytes)
{
    m_bundle = Bundle::Store(m_name, m_version, bytes);
    if (!m_bundle)
        m_error = "The bundle is damaged or cannot be stored";
}

} // namespace engine
