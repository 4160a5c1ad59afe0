#pragma once

#include "engine/assets/Bundle.h"
#include "game/framework/objects/Managers.h"
#include "game/slots/machine/Theme.h"

namespace game {

class ThemeButton;

/// Downloads the machines' bundles, and holds the assets of the one machine that was unpacked last.
class UnpackedThemeStorage final : public MonoManager<UnpackedThemeStorage> {
public:
    static constexpr std::string_view ASSET_PATH = "Assets/_Casino/Art/VideoSlots/{0}/{1}";
    /// Where the sounds lie in a bundle. They are loaded by their names alone.
    static constexpr std::string_view AUDIO_PATH = "Assets/_Casino/Audio/VideoSlots/{0}/{1}";

    bool IsCached(int chapter) const;
    /// Downloads into the cache, showing the progress on the machine's tile.
    void DownloadLevel(int chapter);
    /// Unpacks the machine, downloading it first when needed. `HasBundle` tells afterwards whether it worked.
    Routine CoroutineDownloadLevel(int chapter);
    bool HasBundle() const { return m_hasBundle; }
    /// Lets go of the clips.
    void UnloadAssets();

    // Every machine
    engine::Sprite backgroundBackLayer;
    engine::Sprite backgroundForeLayer;
    engine::Sprite freeSpinBorder;
    /// Both in the order of `SlotSymbol`.
    std::array<engine::Sprite, 17> symbols;
    std::array<engine::Sprite, 17> blurredSymbols;
    engine::Sprite hostPortrait;
    engine::Template bonusEffects, bonusIcon, scatterEffects, scatterIcon, wildIcon;
    engine::Sprite minigameBackground;
    std::array<engine::Sprite, 4> minigameSymbols;
    engine::AudioClip bgm, bgm_auto;
    engine::AudioClip vo_intro, vo_tournamentIntro, vo_outro, vo_bigwin, vo_bonus, vo_bonus_pick3, vo_bonus_win,
        vo_freespin, vo_levelup, vo_outofcoins, vo_entries, vo_fiveinarow, vo_wilds;
    std::vector<engine::AudioClip> vo_positive, vo_negative;

    // By the machine's kind. What the kind does not load keeps what an earlier machine put there.
    engine::Sprite progressiveBackground;
    engine::Template progressiveBackgroundObject, progressiveMegaEffects, progressiveMegaIcon, progressiveMajorEffects,
        progressiveMajorIcon, progressiveMinorEffects, progressiveMinorIcon;
    engine::Sprite cumulativeContainer, cumulativeFill, cumulativeInfo, cumulativeHead, cumulativeGoal,
        cumulativeSymbol;
    engine::Template cumulativeHeadAnim, cumulativeGoalAnim, cumulativeSymbolAnim;
    engine::AudioClip vo_cumulative, vo_cumulative_win, vo_converter;
    engine::Template wildConverterEffects, stickyWildIcon, messageBox;

    // The same for all machines
    engine::Sprite zadarezIdevuLogo, giftCardSymbol, shoutOutSymbol;
    engine::Template giftCardAnim, giftCardEffects, shoutOutAnim, shoutOutEffects, puroAnim, wildEffects;
    engine::Sprite sweepsIconGlobal, sweepsIconSpecific, instantIconSpecific, instantIconGlobal;

private:
    class Source;

    void Awake() override;
    Routine DownloadBundle(int chapter);
    void UnpackArt(const Source& source);
    void UnpackFeature(const Source& source, ThemeType kind);
    void UnpackClips(const Source& source);

    bool m_hasBundle = false;
};

} // namespace game
