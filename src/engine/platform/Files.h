#pragma once

#include "engine/core/Json.h"

#include <filesystem>
#include <optional>
#include <string>

namespace engine::Files {

/// Where the game keeps what it writes.
const std::filesystem::path& DataFolder();
/// The app's own files.
const std::filesystem::path& AssetFolder();

std::optional<std::string> Read(const std::filesystem::path& path);
/// Replaces the file atomically, making its folder when needed: an interruption leaves the old content.
bool Write(const std::filesystem::path& path, std::string_view bytes);
bool AppendLine(const std::filesystem::path& path, std::string_view line);
/// Moves a damaged file, or whatever stands in its place, beside it as "NAME.damaged-N", so that it can be made
/// afresh and nothing of it is lost, and tells where it went.
void SetAside(const std::filesystem::path& path);

/// A JSON file of the project's content folder, as in "help/articles.json". A missing one is a defect.
Json Content(std::string_view path);

} // namespace engine::Files
