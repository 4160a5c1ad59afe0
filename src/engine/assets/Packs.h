#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

/// Resource packs (binary `.rcc` files) are mapped into memory, and a page of one that has been read stays resident
/// for as long as the pack is mounted. Most of what they hold is read once and copied or converted: compressed
/// pictures, sounds, templates. Private to the engine.
namespace engine::packs {

/// Registers each pack's files under its root, such as "/bundles/manager", or at the top for an empty one.
bool Mount(const std::vector<std::pair<std::filesystem::path, std::string>>& packs);
void Unmount(const std::filesystem::path& file, const std::string& root);
/// Lets go of the pages that hold these bytes, where they lie in a mounted pack: they are read again from the file
/// should they be needed. May be called on any thread.
void ReleasePages(const void* bytes, std::size_t size);
/// Lets go of every page of the mounted packs. May be called on any thread.
void ReleaseAllPages();

} // namespace engine::packs
