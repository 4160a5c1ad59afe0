#include "engine/assets/Packs.h"
#include "engine/core/Log.h"
#include "engine/host/Qt.h"
#include "engine/host/Runtime.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "game/framework/audio/AudioManager.h"
#include "support/GameTest.h"

#include <QResource>

namespace game {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

struct Sound : GameTest {
    static const engine::AudioSource& Music() { return AudioManager::Instance()->MusicSource(); }
};

TEST_F(Sound, TheStoredSwitchesHoldFromTheFirstNote)
{
    Launch({.player = Player::Veteran});
    // As the last run left them: the player had switched both off.
    engine::Preferences::SetInt("EnableMusic", 0);
    engine::Preferences::SetInt("EnableSFX", 0);
    Play("settle\ntap TopBarHUD/m_settingsButton");
    EXPECT_EQ(TimesPlayed("bgm_lobby"), 0) << "the loading screen played the lobby music";
    EXPECT_EQ(TimesPlayed("sfx_tap"), 0);

    Play("tap SettingsOverlay/musicToggle\ntap SettingsOverlay/soundEffectsToggle");
    EXPECT_EQ(Music().Clip().Name(), "bgm_lobby");
    EXPECT_EQ(TimesPlayed("sfx_tap"), 1);
}

} // namespace
} // namespace game
