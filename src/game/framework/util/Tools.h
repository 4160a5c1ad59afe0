#pragma once

#include "engine/platform/Localization.h"
#include "game/framework/Framework.h"

namespace game::Tools {

/// The format of coin labels: 1234567 gives "1.23M". Digits are cut, never rounded.
std::string ConvertChips(std::uint64_t chips);
/// 1234567 gives "1.2 MILLION"; less than a million is written out.
std::string NumberFormatMillions(std::uint64_t chips);

/// Records a dropped connection when there is none.
bool CheckForInternet();
/// Blocks until the address has answered with 200, or has failed.
bool IsConnected(std::string URL);
Routine WaitForRealTime(Seconds p_delay);
bool IsMultipleTouch();

std::string RemoveSubstring(std::string_view p_mainStr, std::string_view p_subStr);
/// The translation of the term `prefix` + `text`, or `text` itself when there is none.
std::string Translated(std::string_view prefix, std::string_view text,
                       const engine::Localization::Parameters& parameters = {});

/// Runs a callback when there is one. It runs a copy, so the callback may replace the original.
void Run(Action callback);

/// Downloads a picture into `image`. An empty address or a failure shows `fallback`, when there is one. Of several
/// fetches into one image only the last counts. `onDone` is told whether the picture came.
void FetchPicture(const engine::Image& image, std::string url, engine::Sprite fallback = {},
                  std::function<void(bool)> onDone = {});

/// A copy of the template at that path; empty when there is none.
engine::Node InstantiateResource(std::string_view p_path, const engine::Node& p_parent = {});
engine::Node InstantiateCanvas(std::string_view p_name, const engine::Node& p_parent = {});
/// A manager with nothing to show needs no template, and gets an empty object.
engine::Node InstantiateManager(std::string_view p_name, const engine::Node& p_parent = {});

} // namespace game::Tools
