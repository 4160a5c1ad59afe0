/*
 * Turns recipes into finished asset packs and skips those whose sources have not changed.
 * Oven::Bake hands each recipe to a thread pool, where BakeIfStale compares a fingerprint of the
 * sources with the stamp of the last bake, lets the recipe fill a folder through an Output and
 * packs that folder with rcc, unless the destination takes plain files. A failing recipe throws,
 * and its pool task prints the reason and makes Bake return false. Only when no recipe has failed
 * are the bundle digests and the copy of the content folder written.
 */
#include "bake/core/Recipe.h"

#include "bake/core/Sound.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QThreadPool>

#include <fmt/format.h>
#include <png.h>

#include <atomic>
#include <cstdio>

namespace bake {

namespace fs = std::filesystem;

namespace {

constexpr int JPEG_QUALITY = 88;
/// For PNG the quality is the inverse of the effort spent on compression.
constexpr int PNG_QUALITY = 70;

// Replaces the file and creates missing parent folders. A short write, as on a full disk, throws
// just like a file that cannot be opened.
void WriteFile(const fs::path& path, std::string_view bytes)
{
    fs::create_directories(path.parent_path());
    QFile file(path);
    if (!file.open(QFile::WriteOnly) || file.write(bytes.data(), std::ssize(bytes)) != std::ssize(bytes))
        throw std::runtime_error(path.string() + " cannot be written");
}

std::string Digest(const std::string& bytes)
{
    return QCryptographicHash::hash(QByteArrayView(bytes), QCryptographicHash::Sha256).toHex().toStdString();
}

// Hashes the path and the content of each input file, so that a rename counts as a change too. The
// core folder is added for every recipe, because a change to the shared code there can alter any
// output. ListSources sorts, which keeps the hash the same from run to run.
std::string Fingerprint(const Recipe& recipe)
{
    std::string everything;
    std::vector<std::string> inputs = recipe.inputs;
    inputs.emplace_back("tools/bake/core");
    for (const std::string& input : inputs) {
        // A path that is no folder is read as a single file. If it does not exist, ReadSource
        // throws and the recipe fails.
        for (const fs::path& file : fs::is_directory(input) ? ListSources(input) : std::vector<fs::path>{input})
            everything += file.string() + ReadSource(file);
    }
    return Digest(everything);
}

bool IsBundle(const Recipe& recipe)
{
    return recipe.destination == Destination::Bundle || recipe.destination == Destination::BaseBundle;
}

} // namespace

fs::path Output::Prepare(const std::string& path) const
{
    fs::path file = m_folder / path;
    fs::create_directories(file.parent_path());
    return file;
}

void Output::Save(const std::string& path, const QImage& picture) const
{
    const int quality = path.ends_with(".jpg") ? JPEG_QUALITY : PNG_QUALITY;
    if (!picture.save(QString::fromStdString(Prepare(path).string()), nullptr, quality))
        throw std::runtime_error(path + " cannot be saved");
}

void Output::SaveUncompressed(const std::string& path, const QImage& picture) const
{
    // Fixes the byte order to red, green, blue, alpha, as the header below declares it, so that
    // rows can be written without conversion.
    const QImage pixels = picture.convertToFormat(QImage::Format_RGBA8888);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(Prepare(path).c_str(), "wb"), std::fclose);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by jumping back to this setjmp, which then returns nonzero, so
    // failures of the calls below end up here too. The order of the checks matters: info is
    // non-null only if png is, and png_jmpbuf needs a non-null png. The file closes itself when
    // the exception leaves.
    if (!file || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error(path + " cannot be saved");
    }
    png_init_io(png, file.get());
    // Stored and unfiltered, each row is copied as it is read: undoing the filters was most of its decoding.
    png_set_compression_level(png, 0);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(pixels.width()), static_cast<png_uint_32>(pixels.height()), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    for (int row = 0; row < pixels.height(); ++row)
        png_write_row(png, pixels.constScanLine(row));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
}

void Output::Save(const std::string& path, const Sound& sound) const
{
    SaveText(path, sound.ToWav());
}

void Output::SaveText(const std::string& path, std::string_view text) const
{
    WriteFile(Prepare(path), text);
}

std::string ReadSource(const fs::path& path)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly))
        throw std::runtime_error(path.string() + " cannot be read");
    return file.readAll().toStdString();
}

Json ReadJsonSource(const fs::path& path)
{
    try {
        return Json::parse(ReadSource(path));
    } catch (const Json::exception& error) {
        throw std::runtime_error(path.string() + ": " + error.what());
    }
}

std::vector<fs::path> ListSources(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

Oven::Oven(fs::path workFolder, fs::path assetFolder, fs::path rcc)
    : m_work(std::move(workFolder)), m_assets(std::move(assetFolder)), m_rcc(std::move(rcc))
{}

bool Oven::Bake(const Recipes& recipes) const
{
    // Written by the pool's threads, hence atomic.
    std::atomic<bool> good = true;
    QThreadPool pool;
    for (const Recipe& recipe : recipes) {
        // The task refers to the caller's recipe and to the locals here, which waitForDone keeps
        // valid until the last task ends. An exception must not leave a pool task, so it is caught
        // inside and the other recipes go on.
        pool.start([&] {
            try {
                BakeIfStale(recipe);
            } catch (const std::exception& error) {
                fmt::print(stderr, "{}: {}\n", recipe.name, error.what());
                good = false;
            }
        });
    }
    pool.waitForDone();
    if (!good)
        return false;

    WriteDigests(recipes);
    // The old copy has to go first: deleted content would linger, and fs::copy without an
    // overwrite option fails on files that exist.
    fs::remove_all(m_assets / "content");
    fs::copy("content", m_assets / "content", fs::copy_options::recursive);
    return true;
}

// For example, a bundle "manager" becomes host/public/android/manager, without an ending, and an
// app pack "designhome" becomes app/designhome.rcc. For Destination::Host the result is a folder.
fs::path Oven::Product(const Recipe& recipe) const
{
    if (IsBundle(recipe))
        return m_assets / "host/public/android" / recipe.name;
    return recipe.destination == Destination::App ? m_assets / "app" / (recipe.name + ".rcc")
                                                  : m_assets / "host" / recipe.name;
}

// The stamp is removed before anything is touched and written back as the last step. A bake that
// fails or is interrupted in between therefore leaves no stamp, and the recipe runs again next
// time.
void Oven::BakeIfStale(const Recipe& recipe) const
{
    const fs::path stamp = m_work / (recipe.name + ".stamp");
    const fs::path product = Product(recipe);
    const std::string fingerprint = Fingerprint(recipe);
    if (fs::exists(product) && fs::exists(stamp) && ReadSource(stamp) == fingerprint)
        return;

    // Host files are made in their final place; everything else is made in the work folder and
    // then packed. The folder is emptied so that nothing from an earlier bake gets into the
    // result.
    const fs::path folder = recipe.destination == Destination::Host ? product : m_work / recipe.name;
    fs::remove(stamp);
    fs::remove_all(folder);
    fs::create_directories(folder);
    recipe.make(Output(folder));
    if (folder != product)
        Pack(folder, product);
    if (recipe.destination == Destination::BaseBundle)
        WriteFile(m_assets / "assetbundles/android" / recipe.name, ReadSource(product));
    // Kept in the work folder, because WriteDigests lists all bundles, including those that were
    // fresh and skipped in this run.
    if (IsBundle(recipe))
        WriteFile(m_work / (recipe.name + ".sha256"), Digest(ReadSource(product)));
    WriteFile(stamp, fingerprint);
}

// The alias is the path within the folder, so "<folder>/Sprites/a.png" is found as
// "Sprites/a.png". The list file lies beside the folder, not in it, or the next listing would pack
// it too. rcc resolves relative paths against the place of the list, so the work folder has to be
// an absolute path.
void Oven::Pack(const fs::path& folder, const fs::path& file) const
{
    std::string entries;
    for (const fs::path& asset : ListSources(folder))
        entries +=
            fmt::format("<file alias='{}'>{}</file>\n", asset.lexically_relative(folder).string(), asset.string());
    const std::string list = folder.string() + ".qrc";
    WriteFile(list, "<RCC><qresource>\n" + entries + "</qresource></RCC>\n");

    // QProcess::execute returns a negative number when rcc cannot start or crashes, so this check
    // covers that as well as an error code.
    fs::create_directories(file.parent_path());
    // Uncompressed, so that the game reads clips where they lie.
    if (QProcess::execute(m_rcc.c_str(), {"--binary", "--no-compress", "-o", file.c_str(), list.c_str()}) != 0)
        throw std::runtime_error("rcc failed");
}

void Oven::WriteDigests(const Recipes& recipes) const
{
    Json digests = Json::object();
    for (const Recipe& recipe : recipes) {
        if (IsBundle(recipe))
            digests[recipe.name] = ReadSource(m_work / (recipe.name + ".sha256"));
    }
    WriteFile(m_assets / "bundles.json", digests.dump(2));
}

} // namespace bake
