/*
 * Downloads a machine's bundle and unpacks it into the fields that the slot screens read. Two
 * paths lead through AssetBundleMngr: DownloadLevel only fetches the bundle and keeps the lobby's
 * tiles, picker and carousel up to date, while CoroutineDownloadLevel also loads the art, the
 * feature assets and the sounds. The second path goes through Source, which turns short asset
 * names into the machine's own paths. m_hasBundle is true only once a whole unpack has gone
 * through.
 */
#include "game/framework/assets/UnpackedThemeStorage.h"

#include "engine/core/Strings.h"
#include "game/competitions/sweepstakes/SweepstakesLobbyCarousel.h"
#include "game/framework/assets/AssetBundleMngr.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/dialogs/PromptOverlay.h"
#include "game/lobby/machines/MachineArt.h"
#include "game/lobby/machines/MachineSelectionOverlay.h"
#include "game/lobby/machines/ThemeButton.h"
#include "game/lobby/machines/ThemePopupOverlay.h"
#include "game/lobby/machines/ThemesOverlay.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "game/slots/machine/SlotSymbol.h"
#include "game/slots/machine/SlotsDataManager.h"

namespace game {

namespace {

void ReportNetworkError()
{
    PromptOverlay::Instance()->Open("Network Error", "Could not connect to host, please check your network settings");
}

/// The machine's tiles in the lobbies that exist now, which need not be those in which its download began.
std::vector<ThemeButton*> TilesOf(int chapter)
{
    std::vector<ThemeButton*> tiles = engine::FindAll<ThemeButton>();
    std::erase_if(tiles, [chapter](const ThemeButton* tile) { return tile->Chapter() != chapter; });
    return tiles;
}

// Gives the open picker only if it shows this very machine, so that a download does not touch the
// picker of another one.
MachineSelectionOverlay* PickerOf(int chapter)
{
    MachineSelectionOverlay* picker = MachineSelectionOverlay::IfOpen();
    return picker && picker->m_theme == chapter ? picker : nullptr;
}

// Brings the lobby up to date after a download. Tiles become tappable again either way, but their
// lock goes only after a success. A failure ends here with the network message, before the sound
// and the screens that would lead into the machine.
void FinishDownload(int chapter, bool succeeded)
{
    for (ThemeButton* tile : TilesOf(chapter)) {
        tile->SetInteractable(true);
        tile->SetDLLock(!succeeded);
    }
    if (!succeeded) {
        ReportNetworkError();
        return;
    }

    AudioManager::Instance()->PlaySound("sfx_downloadcomplete");
    TopBarHUD* bar = TopBarHUD::Exist();
    // The popup opens only if the player is still waiting for this machine and not for one chosen
    // later. The flag is cleared first, so one request opens one popup.
    if (bar && bar->activatePopup && ThemePopupOverlay::s_awaitedMachine.Chapter() == chapter) {
        bar->activatePopup = false;
        // The popup counts machines from 0 and chapters count from 1: chapter 5 is opened as 4.
        ThemePopupOverlay::Instance()->Open(chapter - 1);
    }
    if (const MachineSelectionOverlay* picker = PickerOf(chapter)) {
        picker->ChangeInteractable(true);
        picker->SetDLLock(false);
    }
    SweepstakesLobbyCarousel* carousel = SweepstakesLobbyCarousel::Exist();
    // Moves on to the machine's selection only if the carousel's info panel is still open on the
    // same chapter.
    if (carousel && carousel->IsAdditionalSlotInfoPanelOpen() && carousel->CurrentChapter() == chapter)
        carousel->OpenMachineSelectionOverlay(chapter);
}

} // namespace

/// A machine's bundle, read by the names that follow its prefix.
class UnpackedThemeStorage::Source {
public:
    // The folder takes the theme's name as it is, while the prefix is its short name in lower
    // case. Asset names inside the bundle have to be spelled to match.
    Source(engine::Bundle bundle, Theme theme)
        : m_bundle(std::move(bundle)), m_folder(theme.Name()), m_prefix(engine::Strings::ToLower(theme.ShortName()))
    {}

    engine::Sprite Sprite(std::string_view name) const
    {
        // The prefix appears twice: with prefix "abc", the name "freespinborder" becomes
        // "abc_atlas/abc_freespinborder".
        return m_bundle.LoadSprite(Path(fmt::format("{0}_atlas/{0}_{1}", m_prefix, name)));
    }

    engine::Template Template(std::string_view folder, std::string_view name) const
    {
        // The folder has to bring its own trailing slash: "Symbols/Wild/" and "wild_icon" give
        // "Symbols/Wild/abc_wild_icon" for prefix "abc". An empty folder means the machine's top
        // folder.
        return m_bundle.LoadTemplate(Path(fmt::format("{}{}_{}", folder, m_prefix, name)));
    }

    engine::AudioClip Clip(std::string_view name) const
    {
        // Clips are looked up by bare name, without the folder path that sprites and templates
        // get.
        return m_bundle.LoadClip(fmt::format("{}_{}", m_prefix, name));
    }

    /// From number 1 up to the first that is missing.
    std::vector<engine::AudioClip> Clips(std::string_view name) const
    {
        std::vector<engine::AudioClip> clips;
        // Numbers have two digits, so the first is "vo_positive_01". A gap ends the list: with 01,
        // 02 and 04 present, only two clips are loaded.
        while (const engine::AudioClip clip = Clip(fmt::format("{}_{:02}", name, clips.size() + 1)))
            clips.push_back(clip);
        return clips;
    }

private:
    std::string Path(const std::string& asset) const { return fmt::format(ASSET_PATH, m_folder, asset); }

    engine::Bundle m_bundle;
    std::string m_folder;
    std::string m_prefix;
};

// Sets the prize art and icons that are looked up by name and not read from a machine's bundle.
// Unpacking another machine leaves them alone, so once is enough. Several effects share one glow
// template.
void UnpackedThemeStorage::Awake()
{
    zadarezIdevuLogo = engine::Sprite::Named("Sprites/prize_none");
    giftCardSymbol = engine::Sprite::Named("Sprites/prize_giftcard");
    shoutOutSymbol = engine::Sprite::Named("Sprites/prize_shoutout");
    giftCardAnim = engine::Template::Named("GiftCardSymbol");
    shoutOutAnim = engine::Template::Named("ShoutOutSymbol");
    giftCardEffects = shoutOutEffects = puroAnim = wildEffects = engine::Template::Named("GoldenReelGlow");
    sweepsIconGlobal = instantIconGlobal = engine::Sprite::Named("Sprites/sweeps_global");
    sweepsIconSpecific = instantIconSpecific = engine::Sprite::Named("Sprites/star");
}

bool UnpackedThemeStorage::IsCached(int chapter) const
{
    return AssetBundleMngr::Instance()->IsCached(Theme::FromChapter(chapter).BundleName());
}

void UnpackedThemeStorage::DownloadLevel(int chapter)
{
    StartRoutine(DownloadBundle(chapter));
}

// Not a coroutine itself, so the tiles are locked as soon as it is called, before the returned
// routine gets to run.
Routine UnpackedThemeStorage::DownloadBundle(int chapter)
{
    // Held as references that can be tested, because a tile may be destroyed with its lobby during
    // the download.
    std::vector<engine::Ref<ThemeButton>> tiles;
    for (ThemeButton* tile : TilesOf(chapter)) {
        tile->SetDLLock(true);
        tile->SetInteractable(false);
        tiles.emplace_back(tile);
    }
    const auto showProgress = [tiles, chapter](double progress) {
        for (const engine::Ref<ThemeButton>& tile : tiles) {
            if (tile) {
                tile->DownloadBar().SetFill(progress);
                tile->SetProgressBar(progress);
            }
        }
        // Looked up on each report, since the player can open, close or switch the picker while
        // the download runs.
        if (const MachineSelectionOverlay* picker = PickerOf(chapter))
            picker->DownloadingProgress(progress);
    };
    return AssetBundleMngr::Instance()->DownloadAssetBundleAsync(
        Theme::FromChapter(chapter).BundleName(), showProgress,
        [chapter](const engine::Bundle& bundle) { FinishDownload(chapter, static_cast<bool>(bundle)); });
}

// Loads one machine completely. After a failed download it stops with m_hasBundle false and leaves
// the asset fields as they were, so a reader should check the flag before using them.
Routine UnpackedThemeStorage::CoroutineDownloadLevel(int chapter)
{
    m_hasBundle = false;
    const Theme theme = Theme::FromChapter(chapter);
    // Shared with the handler, which can still run after this routine has been stopped; a
    // reference to a local would then dangle.
    const auto bundle = std::make_shared<engine::Bundle>();
    co_await AssetBundleMngr::Instance()->DownloadAssetBundleAsync(
        theme.BundleName(), {}, [bundle](const engine::Bundle& loaded) { *bundle = loaded; });
    co_await Wait(0.1s);
    if (!*bundle) {
        ReportNetworkError();
        co_return;
    }

    const Source source(*bundle, theme);
    // Without a data manager or a record for the theme, the machine is unpacked as a Normal one,
    // with no feature assets.
    const auto* record = SlotsDataManager::Instance() ? SlotsDataManager::Instance()->GetSlotFromTheme(theme) : nullptr;
    UnpackArt(source);
    // Found by theme and not through the source.
    hostPortrait = MachineArt::Portrait(theme);
    UnpackFeature(source, record ? record->type : ThemeType::Normal);
    UnpackClips(source);
    m_hasBundle = true;
    co_await Wait(0.25s);
}

void UnpackedThemeStorage::UnpackArt(const Source& source)
{
    backgroundBackLayer = source.Sprite("mainmachineframe");
    backgroundForeLayer = source.Sprite("mainslotreelbackground");
    freeSpinBorder = source.Sprite("freespinborder");
    // The symbol's enumerator name in lower case is its asset name, so renaming an enumerator also
    // changes the path that is looked up. Each symbol has a second sprite with the suffix
    // "_blurred".
    for (int i = 0; i < SYMBOL_COUNT; ++i) {
        const std::string name = engine::Strings::ToLower(ToString(static_cast<SlotSymbol>(i)));
        symbols.at(i) = source.Sprite(name);
        blurredSymbols.at(i) = source.Sprite(name + "_blurred");
    }
    bonusEffects = source.Template("Symbols/Bonus/", "bonus_effects");
    bonusIcon = source.Template("Symbols/Bonus/", "bonus_icon");
    scatterEffects = source.Template("Symbols/Scatter/", "scatter_effects");
    scatterIcon = source.Template("Symbols/Scatter/", "scatter_icon");
    wildIcon = source.Template("Symbols/Wild/", "wild_icon");
    minigameBackground = source.Sprite("bonusbackground");
    // Array positions start at 0 and asset numbers at 1, so entry 0 holds "minigame_symbol_01".
    for (std::size_t i = 0; i < minigameSymbols.size(); ++i)
        minigameSymbols.at(i) = source.Sprite(fmt::format("minigame_symbol_{:02}", i + 1));
}

// Clears the feature assets of every kind first and then loads those of this kind, so nothing from
// the previous machine remains. A new feature field has to be added to the clearing lists as well
// as to its case.
void UnpackedThemeStorage::UnpackFeature(const Source& source, ThemeType kind)
{
    // One asset of another kind of machine would keep that machine's whole bundle in memory.
    for (engine::Sprite* sprite : {&progressiveBackground, &cumulativeContainer, &cumulativeFill, &cumulativeInfo,
                                   &cumulativeHead, &cumulativeGoal, &cumulativeSymbol})
        *sprite = {};
    for (engine::Template* effect :
         {&progressiveBackgroundObject, &progressiveMegaEffects, &progressiveMegaIcon, &progressiveMajorEffects,
          &progressiveMajorIcon, &progressiveMinorEffects, &progressiveMinorIcon, &cumulativeHeadAnim,
          &cumulativeGoalAnim, &cumulativeSymbolAnim, &wildConverterEffects, &stickyWildIcon, &messageBox})
        *effect = {};
    vo_cumulative = vo_cumulative_win = vo_converter = {};

    // Cases that return have no message box. The wild kinds break out of the switch instead, to
    // share the load after it.
    switch (kind) {
    case ThemeType::Normal:
        return;
    case ThemeType::ProgressiveJackpot:
        progressiveBackground = source.Sprite("progressive_background");
        progressiveBackgroundObject = source.Template("Progressive/", "progressive_background");
        progressiveMegaEffects = source.Template("Progressive/", "progressivemega_effects");
        progressiveMegaIcon = source.Template("Progressive/", "progressivemega_icon");
        progressiveMajorEffects = source.Template("Progressive/", "progressivemajor_effects");
        progressiveMajorIcon = source.Template("Progressive/", "progressivemajor_icon");
        progressiveMinorEffects = source.Template("Progressive/", "progressiveminor_effects");
        progressiveMinorIcon = source.Template("Progressive/", "progressiveminor_icon");
        return;
    case ThemeType::Cumulative:
        cumulativeContainer = source.Sprite("cumulative_progressbar");
        cumulativeFill = source.Sprite("cumulative_progressbar_fill");
        cumulativeInfo = source.Sprite("cumulative_container");
        cumulativeHead = source.Sprite("cumulative_head");
        cumulativeHeadAnim = source.Template("Cumulative/", "cumulative_head");
        cumulativeGoal = source.Sprite("cumulative_goal");
        cumulativeGoalAnim = source.Template("Cumulative/", "cumulative_goal");
        cumulativeSymbol = source.Sprite("cumulative_symbol");
        cumulativeSymbolAnim = source.Template("Cumulative/", "cumulative_symbol");
        vo_cumulative = source.Clip("vo_cumulative");
        vo_cumulative_win = source.Clip("vo_cumulative_win");
        return;
    case ThemeType::WildConverter:
        wildConverterEffects = source.Template("Symbols/Wild/", "wildconverter_effects");
        vo_converter = source.Clip("vo_converting");
        break;
    case ThemeType::StickyWild:
        stickyWildIcon = source.Template("Symbols/Wild/", "wild_sticky");
        break;
    // These two kinds bring no assets of their own beyond the message box.
    case ThemeType::ExpandedWild:
    case ThemeType::WildMultiplier:
        break;
    }
    messageBox = source.Template("", "messagebox");
}

// Assigns each general clip anew, so the previous machine's sounds are replaced without being
// cleared first. The string is what finds the clip, and it does not always match the field:
// vo_entries comes from "vo_sweeps" and vo_levelup from "vo_leveledup".
void UnpackedThemeStorage::UnpackClips(const Source& source)
{
    bgm = source.Clip("bgm");
    bgm_auto = source.Clip("bgm_auto");
    vo_intro = source.Clip("vo_intro");
    vo_tournamentIntro = source.Clip("vo_tournamentintro");
    vo_outro = source.Clip("vo_outro");
    vo_bigwin = source.Clip("vo_bigwin");
    vo_bonus = source.Clip("vo_bonusgame");
    vo_bonus_pick3 = source.Clip("vo_pick3");
    vo_bonus_win = source.Clip("vo_bonusgame_win");
    vo_freespin = source.Clip("vo_freespins");
    vo_levelup = source.Clip("vo_leveledup");
    vo_outofcoins = source.Clip("vo_outofcoins");
    vo_entries = source.Clip("vo_sweeps");
    // Positive and negative lines are numbered series, whose length may differ from one machine to
    // the next.
    vo_positive = source.Clips("vo_positive");
    vo_negative = source.Clips("vo_negative");
    vo_fiveinarow = source.Clip("vo_fiveinarow");
    vo_wilds = source.Clip("vo_wilds");
}

// Lets go of the sounds only, those of the features included. Sprites and templates stay in their
// fields until the next unpack replaces or clears them.
void UnpackedThemeStorage::UnloadAssets()
{
    // A clip field added to either unpacking method must be listed here too, or it would go on
    // holding its sound.
    for (engine::AudioClip* clip :
         {&bgm, &bgm_auto, &vo_intro, &vo_tournamentIntro, &vo_outro, &vo_bigwin, &vo_bonus, &vo_bonus_pick3,
          &vo_bonus_win, &vo_freespin, &vo_levelup, &vo_outofcoins, &vo_entries, &vo_fiveinarow, &vo_wilds,
          &vo_cumulative, &vo_cumulative_win, &vo_converter})
        *clip = {};
    vo_positive.clear();
    vo_negative.clear();
}

} // namespace game
