/*
 * Keeps one machine tile in step with the catalogue, the remote switch, the player's unlocks and
 * the bundle storage. Refresh works the state out anew and shows at most one mark through Display.
 * The level lock and the download lock are also held as flags, which later calls and the lobby
 * read.
 */
#include "game/lobby/machines/ThemeButton.h"

#include "engine/platform/Preferences.h"
#include "game/analytics/SwrveManager.h"
#include "game/framework/assets/AssetBundleMngr.h"
#include "game/framework/assets/UnpackedThemeStorage.h"
#include "game/lobby/LobbySupport.h"
#include "game/lobby/machines/MachineArt.h"
#include "game/slots/machine/SlotsDataManager.h"

namespace game {

ThemeButton::ThemeButton(int chapter)
{
    SetChapter(chapter);
}

// Changes the name and the art only. The marks still belong to the former chapter until Refresh
// runs.
void ThemeButton::SetChapter(int chapter)
{
    m_chapter = chapter;
    Root().SetName(Theme::FromChapter(chapter).Name());
    Root().Set("source", MachineArt::Tile(Theme::FromChapter(chapter)));
}

bool ThemeButton::Refresh()
{
    const Theme theme = Theme::FromChapter(m_chapter);
    const auto* record = SlotsDataManager::Instance()->GetSlotFromTheme(theme);
    const bool unlocked = SlotsDataManager::Instance()->IsMachineUnlocked(m_chapter);
    const bool isOn = SwrveManager::IsEnabled("setting_themes_chapter{0}_enabled_{1}{2}", true, m_chapter);
    const bool isBroken = theme == Theme::None || (record && Theme::FromValue(record->index) == Theme::None);
    // Past this test a locked tile is sure to have a record with at least one level, which the
    // front() below relies on. An unlocked tile may have no record at all.
    if (!isOn || isBroken || (!unlocked && (!record || record->unlockLevels.empty()))) {
        DisplayComingSoon();
        return false;
    }

    SetLock(!unlocked);
    SetReqLevel(unlocked ? "" : std::to_string(record->unlockLevels.front()));
    SetInteractable(true);
    UnpackedThemeStorage* storage = UnpackedThemeStorage::Instance();
    if (!unlocked) {
        Display(m_lockImage);
    } else if (storage->IsCached(m_chapter)) {
        DisplayNormalButton();
        SetDLLock(false);
        return true;
    } else if (AssetBundleMngr::Instance()->IsBundleDownloading(theme.BundleName())) {
        storage->DownloadLevel(m_chapter);
    } else if (!m_bIsDLLocked) {
        // Skipped while the download lock is on, so that the download mark does not come back
        // under it.
        DisplayDownloadable();
    }
    return false;
}

void ThemeButton::PlayUnlockAnimOnce()
{
    const std::string key = fmt::format("theme_unlocked_anim_{}", m_chapter);
    // Refresh leaves a coming-soon tile before it sets the lock flag, which may then still read
    // unlocked. The tag is therefore tested too. The key is kept for each chapter, as
    // "theme_unlocked_anim_12", and -1 stands for not played yet.
    if (m_bIsLocked || comingSoonTag.IsActiveSelf() || engine::Preferences::GetInt(key, -1) == 1)
        return;
    engine::Preferences::SetInt(key, 1);
    PlayUnlockAnim();
    // The effect clears every mark, also those that still apply.
    Refresh();
}

void ThemeButton::PlayUnlockAnim()
{
    AudioManager::Instance()->PlaySound("sfx_themeunlocked_alt");
    m_dlImage.SetActive(false);
    SetDLLock(false);
    SetLock(false);
    Root().Play("Unlock");
}

void ThemeButton::SetLock(bool locked)
{
    m_bIsLocked = locked;
    m_lockImage.SetActive(locked);
}

// Releasing the lock does not bring the download mark back; that is left to Refresh.
void ThemeButton::SetDLLock(bool locked)
{
    m_bIsDLLocked = locked;
    m_DLlockImage.SetActive(locked);
    if (locked)
        m_dlImage.SetActive(false);
}

void ThemeButton::SetReqLevel(std::string_view level) const
{
    // An unlocked tile hides the text; laying it out would only cost the time of trying it at every size.
    m_requiredLevelText.SetText(level.empty() ? "" : fmt::format("UNLOCKS\nAT LEVEL {}", level));
}

void ThemeButton::SetInteractable(bool on) const
{
    engine::Button(Root()).SetInteractable(on);
}

void ThemeButton::SetProgressBar(double progress) const
{
    m_progressText.SetText(Lobby::Percentage(progress));
}

// Shows the given mark and hides the other three. An empty node matches none and hides all four.
// The download lock is not among them and has its own setter.
void ThemeButton::Display(const engine::Node& mark) const
{
    for (const engine::Node& each : {m_lockImage, m_dlImage, nextUpdateTag, comingSoonTag})
        each.SetActive(each == mark);
}

void ThemeButton::DisplayComingSoon() const
{
    Display(comingSoonTag);
    SetInteractable(false);
}

void ThemeButton::DisplayNextUpdate() const
{
    Display(nextUpdateTag);
    SetInteractable(false);
}

} // namespace game
