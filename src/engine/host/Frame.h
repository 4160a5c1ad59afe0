#pragma once

#include "engine/core/Types.h"

#include <filesystem>

/// The steps that the runtime takes on the engine's parts. Private to the engine.
namespace engine::frame {

void UseVirtualCalendar(UtcTime now);
void MountAssets(const std::filesystem::path& folder);
void UseDataFolder(const std::filesystem::path& folder);
/// Starts to digest the cached copies of the bundles that ship in the app, which every start asks for.
void CheckBaseBundlesAhead();
void LoadPreferences();
/// Writes the device's id, when it could not be written as it was made, once the disk has room.
void KeepDeviceId();
void OpenAudio();
void CloseAudio();
/// Silences every sound while the app is in the background, without stopping any.
void SetAudioFocus(bool focused);
void OpenWeb(bool onVirtualClock);
void CloseWeb();

void AdvanceClock(Seconds elapsed);
void BeginInput();
void DeliverWebReplies();
void UpdateBehaviours();
void ResumeRoutines();
void LateUpdateBehaviours();
void DropStoppedRoutines();
void DestroyDoomedNodes();
void LoadRequestedScene();

void PressBackKey();
void SetTouchCount(int count);
bool IsQuitRequested();
void NotifyFocus(bool focused);
void NotifyQuit();
void UnloadScenes();

} // namespace engine::frame
