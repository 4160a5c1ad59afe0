/*
 * Drives the running game with short scripts and then asks its audio what is loaded, heard and
 * counted. Two helpers read the music and effects sources of the one AudioManager: the clip's name
 * tells which tune is loaded, IsAudible whether it can be heard, and TimesPlayed how often a sound
 * was started. That count runs on through a test, so later checks expect a running total or
 * compare with a count taken just before. The machine tests also fix the outcome of spins, so that
 * the tune can be followed through a known series.
 */
#include "engine/assets/Packs.h"
#include "engine/core/Log.h"
#include "engine/host/Qt.h"
#include "engine/host/Runtime.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "game/framework/audio/AudioManager.h"
#include "game/player/adverts/AdsManager.h"
#include "services/Messaging.h"
#include "services/Services.h"
#include "support/MachineTest.h"

#include <QResource>

namespace game {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

const engine::AudioSource& Music()
{
    return AudioManager::Instance()->MusicSource();
}

const engine::AudioSource& Effects()
{
    return AudioManager::Instance()->EffectsSource();
}

using Sound = GameTest;
using MachineSound = MachineTest;

TEST_F(Sound, TheStoredSwitchesHoldFromTheFirstNote)
{
    Launch({.player = Player::Veteran});
    // As the last run left them: the player had switched both off.
    engine::Preferences::SetInt("EnableMusic", 0);
    engine::Preferences::SetInt("EnableSFX", 0);
    // Both settings are stored before the first script runs, so the start itself is under test.
    // The tap on the settings button is silent because effects are off.
    Play("settle\ntap TopBarHUD/m_settingsButton");
    EXPECT_EQ(TimesPlayed("bgm_lobby"), 0) << "the loading screen played the lobby music";
    EXPECT_EQ(TimesPlayed("sfx_tap"), 0);

    // Of the three taps in this test only the last is counted: the effects toggle sounds because
    // it has just switched effects on.
    Play("tap SettingsOverlay/musicToggle\ntap SettingsOverlay/soundEffectsToggle");
    EXPECT_EQ(Music().Clip().Name(), "bgm_lobby");
    EXPECT_EQ(TimesPlayed("sfx_tap"), 1);
}

TEST_F(Sound, NothingIsHeardWhileTheAppIsAwayAndTheMusicGoesOnAfter)
{
    LaunchToLobby();
    engine::Runtime& app = Game().App().Engine();
    AudioManager* audio = AudioManager::Instance();
    // The second pass has the sound off, as during an advert, to show that coming back lifts only
    // the silence that leaving brought.
    for (const bool advertShowing : {false, true}) {
        advertShowing ? audio->SoundOff() : audio->SoundOn();
        app.SetFocused(false);
        EXPECT_FALSE(Music().IsAudible());
        // Something that ends in the background, such as an advert, gives the sound back.
        audio->SoundOn();
        EXPECT_FALSE(Music().IsAudible());
        // SoundOn above overwrote the advert's silence, so the state of this pass is set again
        // before the focus returns. Without this the second pass would come back audible.
        advertShowing ? audio->SoundOff() : audio->SoundOn();
        app.SetFocused(true);
        EXPECT_EQ(Music().IsAudible(), !advertShowing);
    }
    EXPECT_EQ(Music().Clip().Name(), "bgm_lobby");
    EXPECT_EQ(TimesPlayed("bgm_lobby"), 1) << "the music was started again rather than heard again";
}

// Five minutes away start the game again under an advert or a message, which the new start does not close.
TEST_F(Sound, TheGameThatStartsAgainUnderAnAdvertOrAMessageStaysSilentUntilItEnds)
{
    LaunchToLobby({{"inAppMessages", {{{"event", "hello"}, {"title", "Hello"}}}}});
    // Each row holds a name, the script that opens the sheet and the control that closes it. The
    // two empty scripts belong to sheets that a call in the loop opens.
    const std::vector<std::array<std::string, 3>> holders{
        {"rewarded", "tap TopBarHUD/m_claimButton\nsettle\ntap TopBarHUD/m_speedUpButton", "AdvertSheet/done"},
        {"interstitial", "", "AdvertSheet/done"},
        {"message", "", "InAppMessageSheet/m_btnClose"}};
    for (const auto& [holder, opening, closing] : holders) {
        SCOPED_TRACE(holder);
        Play(opening);
        if (holder == "interstitial")
            AdsManager::Instance()->ShowInterstitialAd("LOBBY");
        if (holder == "message")
            services::Get<services::Messaging>().NamedEvent("hello", {});
        const std::string sheet = closing.substr(0, closing.find('/'));
        // Six minutes away exceed the five that start the game again. The lobby must be up and the
        // loading screen gone before the check, or the silence could be that of a start still
        // under way.
        Play(fmt::format("until {}\naway 360\nuntil MainMenuOverlay\ngone LoadingOverlay", sheet));
        EXPECT_FALSE(Music().IsAudible());
        EXPECT_FALSE(Effects().IsAudible());

        Play(fmt::format("tap {}\nsettle", closing));
        EXPECT_TRUE(Music().IsAudible());
        EXPECT_TRUE(Effects().IsAudible());
        EXPECT_EQ(Music().Clip().Name(), "bgm_lobby");
    }
}

TEST_F(Sound, ADamagedOrMissingSoundIsReportedAndTheGameGoesOn)
{
    LaunchToLobby();
    const QResource good(":/Audio/sfx_tap.wav");
    const std::string header(reinterpret_cast<const char*>(good.data()), 44);
    // A plain wave file begins with a 44-byte header. Cut to 30 bytes it is incomplete, whole it
    // has no samples after it, and the 300 letters are long enough for a header but contain none.
    const std::map<std::string, std::string> files{
        {"sfx_cut", header.substr(0, 30)},
        {"sfx_no_samples", header},
        {"sfx_not_a_wave", std::string(300, 'x')},
    };
    const drive::TemporaryFolder folder;
    // rcc looks for the listed files relative to the .qrc, which is therefore written beside the
    // Audio folder. The prefix / puts the sounds under :/Audio, next to the game's own.
    std::string list = "<RCC><qresource prefix=\"/\">";
    for (const auto& [name, bytes] : files) {
        engine::Files::Write(folder.Path() / "Audio" / (name + ".wav"), bytes);
        list += fmt::format("<file>Audio/{}.wav</file>", name);
    }
    engine::Files::Write(folder.Path() / "sounds.qrc", list + "</qresource></RCC>");
    const std::filesystem::path pack = folder.Path() / "sounds.rcc";
    ASSERT_EQ(RunProgram(RCC, {"--binary", "-o", pack.string(), (folder.Path() / "sounds.qrc").string()}).status, 0);
    ASSERT_TRUE(engine::packs::Mount({{pack, ""}}));

    AudioManager* audio = AudioManager::Instance();
    for (const auto& [name, bytes] : files)
        audio->PlaySound(name, true);
    audio->PlaySound("sfx_never_baked");
    // Taken before the clock moves on, because a defect still waiting would fail the next frame.
    const std::vector<std::string> defects = engine::TakeDefects();
    Advance(3s);
    for (const auto& [name, bytes] : files) {
        EXPECT_EQ(TimesPlayed(name), 0) << name;
        EXPECT_THAT(defects, Contains(AllOf(HasSubstr(fmt::format("The sound '{}' is damaged", name)),
                                            HasSubstr(fmt::format("/Audio/{}.wav", name)))));
    }
    EXPECT_THAT(defects, Contains("There is no sound 'sfx_never_baked'"));
    // Three damaged files and one unknown name make four reports, so a repeated one would show
    // here.
    EXPECT_EQ(defects.size(), files.size() + 1) << "each is told once";

    const int taps = TimesPlayed("sfx_tap");
    Play("tap TopBarHUD/m_settingsButton\ntap SettingsOverlay/musicToggle");
    EXPECT_EQ(TimesPlayed("sfx_tap"), taps + 2);
    // Switching the music off empties the source rather than just muting it.
    EXPECT_FALSE(Music().Clip());
}

TEST_F(Sound, CopiesOfAnEffectThatStartTogetherSoundOnce)
{
    LaunchToLobby();
    // On a new device the veteran's machines all unlock as their lobby first opens, each tile with its effect.
    Play("tap MainMenuOverlay/slotsButton\nsettle");
    // A chapter with nothing stored reads as -1 and is not counted.
    int unlocked = 0;
    for (int chapter = 1; chapter <= 8; ++chapter)
        unlocked += engine::Preferences::GetInt(fmt::format("theme_unlocked_anim_{}", chapter), -1) == 1;
    // At least three tiles must unlock together, or a single play of their effect would prove
    // nothing.
    EXPECT_GT(unlocked, 2);
    EXPECT_EQ(TimesPlayed("sfx_themeunlocked_alt"), 1);

    AudioManager* audio = AudioManager::Instance();
    const int taps = TimesPlayed("sfx_tap");
    audio->PlayDefaultTapSound();
    audio->PlayDefaultTapSound();
    // This frame parts the calls: the two before it merge into one sound and the one after it
    // makes another, so three calls add 2.
    Game().Step();
    audio->PlayDefaultTapSound();
    Advance(1s);
    EXPECT_EQ(TimesPlayed("sfx_tap"), taps + 2) << "one frame later, the same effect sounds again over the first";
}

TEST_F(Sound, TheRoomPlaysItsOwnTuneWhenTheMusicIsSwitchedOnInIt)
{
    LaunchToLobby();
    const auto switchMusic = [this] {
        Play("tap TopBarHUD/m_settingsButton\ntap SettingsOverlay/musicToggle\ntap SettingsOverlay/m_btnClose\nsettle");
    };
    switchMusic();
    Play("tap MainMenuOverlay/designHomeButton\nuntil DesignHomeOverlay\nsettle");
    EXPECT_FALSE(Music().Clip());
    // Switched off in the lobby and on in the room, the music has to follow the screen that is
    // open now.
    switchMusic();
    EXPECT_EQ(Music().Clip().Name(), "bgm_designhome") << "the lobby's tune played in the room";
    Play("back\nsettle");
    EXPECT_FALSE(IsOpen("DesignHomeOverlay"));
    EXPECT_EQ(Music().Clip().Name(), "bgm_lobby");
}

TEST_F(MachineSound, TheMachinesTuneGoesOnUnbrokenAndComesBackAfterFreeSpins)
{
    LaunchToMachine(1);
    ASSERT_EQ(Music().Clip().Name(), "m01_bgm");
    // A failed spin, and the first spin after auto-spin, took the tune back to its beginning.
    Spoil(SPIN, {engine::WireFault::Kind::Refuse});
    Play("tap SlotsHUD/m_spinButton\nuntil \"SPIN FAILED\"\nsettle");
    Force({LOSS, LOSS});
    Play("hold SlotsHUD/m_spinButton 1.7");
    EXPECT_EQ(Music().Clip().Name(), "m01_bgm_auto");
    // One refused spin and two auto-spins make three requests. The third is counted before its
    // spin ends, hence the second condition.
    Game().WaitUntil([&] { return Requests(SPIN).size() == 3 && Machine().DoneSpinning(); }, "two spins");
    Play("tap SlotsHUD/m_stopButton\nsettle");
    Spin(LOSS);
    Play("settle");
    // Entering the machine and leaving auto-spin account for both plays, so neither the refusal
    // nor the later loss restarted the tune.
    EXPECT_EQ(TimesPlayed("m01_bgm"), 2);

    // The lively tune of the free spins went on after them, until the player spun again.
    Spin(FREE_SPINS);
    Force({LOSS, LOSS, LOSS, LOSS, LOSS});
    Play("until AdditionalSpinOverlay\nsettle");
    // Four earlier spins, the one that wins the free spins and the five free ones make ten.
    Game().WaitUntil([&] { return Requests(SPIN).size() == 10 && Machine().DoneSpinning(); }, "the free spins");
    Play("settle");
    EXPECT_EQ(Machine().FreeSpinCounter(), 0);
    EXPECT_EQ(Music().Clip().Name(), "m01_bgm");
    EXPECT_EQ(TimesPlayed("m01_bgm_auto"), 2);
    EXPECT_EQ(TimesPlayed("m01_bgm"), 3);
}

TEST_F(MachineSound, ACountOrAChargeThatIsCutShortTakesItsSoundWithIt)
{
    LaunchToMachine();
    Spin(BIG_WIN);
    Play("until BigWinOverlay\nwait 1");
    // Sounding lists what is heard at this moment, whereas TimesPlayed would still count a sound
    // that was cut off.
    EXPECT_THAT(Effects().Sounding(), Contains("sfx_slots_countup"));
    Play("tap BigWinOverlay/m_collect");
    EXPECT_THAT(Effects().Sounding(), Not(Contains("sfx_slots_countup"))) << "its fanfare was still to come";
    Play("settle");

    Force({LOSS});
    Play("hold SlotsHUD/m_spinButton 0.8\nwait 0.1");
    EXPECT_EQ(TimesPlayed("sfx_slots_autocharge"), 1);
    EXPECT_THAT(Effects().Sounding(), Not(Contains("sfx_slots_autocharge"))) << "let go of before auto-spin";
    Play("settle");
    // The big win and one more: a hold let go early still spins once.
    EXPECT_EQ(Requests(SPIN).size(), 2U);
}

} // namespace
} // namespace game
