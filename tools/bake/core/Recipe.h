#pragma once

#include <QImage>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bake {

using Json = nlohmann::json;
class Sound;

/// The folder that a recipe fills. Paths are relative to it and have their file ending.
class Output {
public:
    explicit Output(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    /// PNG or JPEG, by the ending. Use JPEG for large pictures without transparency.
    void Save(const std::string& path, const QImage& picture) const;
    /// A PNG that is large on disk but quick to load.
    void SaveUncompressed(const std::string& path, const QImage& picture) const;
    void Save(const std::string& path, const Sound& sound) const;
    void SaveText(const std::string& path, std::string_view text) const;

private:
    std::filesystem::path Prepare(const std::string& path) const;

    std::filesystem::path m_folder;
};

enum class Destination {
    /// Mounted at start-up: "Sprites/a.png" is "qrc:/Sprites/a.png".
    App,
    /// A bundle on the asset host.
    Bundle,
    /// A bundle on the asset host that also ships in the app.
    BaseBundle,
    /// Plain files on the picture host, under assets/host/<name>.
    Host,
};

/// One pack of assets and how to make it. Recipes run side by side, each on a thread of its own.
struct Recipe {
    std::string name;
    Destination destination = Destination::App;
    /// The files and folders, from the project's root, whose change makes it stale: its own code and its data.
    std::vector<std::string> inputs;
    std::function<void(const Output&)> make;
};

using Recipes = std::vector<Recipe>;

/// A file of the project, by its path from the root. Both throw when it cannot be read.
std::string ReadSource(const std::filesystem::path& path);
Json ReadJsonSource(const std::filesystem::path& path);
/// The files in a folder of the project, sorted, by their paths from the root.
std::vector<std::filesystem::path> ListSources(const std::filesystem::path& folder);

/// Runs the recipes that are stale, with the project's root as the working directory.
class Oven {
public:
    Oven(std::filesystem::path workFolder, std::filesystem::path assetFolder, std::filesystem::path rcc);

    /// False when a recipe failed; the reason is on standard error.
    bool Bake(const Recipes& recipes) const;

private:
    std::filesystem::path Product(const Recipe& recipe) const;
    void BakeIfStale(const Recipe& recipe) const;
    void Pack(const std::filesystem::path& folder, const std::filesystem::path& file) const;
    void WriteDigests(const Recipes& recipes) const;

    std::filesystem::path m_work;
    std::filesystem::path m_assets;
    std::filesystem::path m_rcc;
};

} // namespace bake
