/*
 * Covers a text file of preferences, a save manager and a handful of overlays and helpers. The
 * preference tests work on files in temporary folders and need no game, while the DormantFramework
 * tests launch to the lobby first because their screens and nodes live in the running game. Files
 * are written, flushed and then read by a fresh object, so that values left in memory cannot hide
 * a fault on disk.
 */
#include "engine/platform/Files.h"
#include "game/framework/dormant/AudioPooler.h"
#include "game/framework/dormant/BundledOverlays.h"
#include "game/framework/dormant/GenericLoadingOverlay.h"
#include "game/framework/dormant/LocalSaves.h"
#include "game/framework/dormant/MessagePrompt.h"
#include "game/framework/dormant/SmallBehaviours.h"
#include "support/GameTest.h"

namespace game {
namespace {

TEST(LocalPrefs, ValuesAreReadBackAsWritten)
{
    const drive::TemporaryFolder folder;
    const auto file = folder.Path() / "prefs.txt";
    // These texts hold what the format itself uses: its separators, line breaks and backslashes.
    // The empty text and the single space would be lost by a reader that trims or skips blanks.
    const std::vector<std::string> texts{"a : b ; c", "two\nlines\r\n", R"(C:\new\;_;n\)", "", " "};
    MyLocalPrefs written(file);
    for (const std::string& text : texts)
        written.SetString("key " + text, text);
    written.SetFloat("f", 0.1F);
    written.SetBool("b", true);
    // Nothing was stored under this key, so the default comes back.
    EXPECT_EQ(written.GetInt("n", 7), 7);
    written.Flush();

    const MyLocalPrefs read(file);
    for (const std::string& text : texts)
        EXPECT_EQ(read.GetString("key " + text), text);
    EXPECT_EQ(std::tuple(read.GetFloat("f"), read.GetBool("b"), read.GetInt("n")), std::tuple(0.1F, true, 7));
}

TEST(LocalPrefs, AnOlderFileIsReadAroundItsDamage)
{
    const drive::TemporaryFolder folder;
    // Entries read name : value : type and are parted by semicolons. The torn one has no value and
    // x holds no number, so both are dropped without harm to their neighbours. In p the escaped
    // colon loses its backslash, while \n stays two characters and does not become a line break.
    engine::Files::Write(folder.Path() / "old.txt", R"(p : C\:\new : System.String ; torn ; x : five : System.Int32 ; )"
                                                    "m : a\nb : System.String ; n : 5 : System.Int32\r\n");
    const MyLocalPrefs read(folder.Path() / "old.txt");
    EXPECT_EQ(read.GetString("p"), R"(C:\new)");
    EXPECT_EQ(read.GetString("m"), "a\nb");
    EXPECT_EQ(read.GetInt("n"), 5);
    EXPECT_FALSE(read.HasKey("x"));
}

TEST(LocalPrefs, FlushReplacesTheFileWholeOrNotAtAll)
{
    const drive::TemporaryFolder folder;
    const auto file = folder.Path() / "prefs.txt";
    MyLocalPrefs prefs(file);
    prefs.SetString("first", "one");
    prefs.Flush();

    // A file written over in place would show the new text through a second link to it as well.
    const auto earlier = folder.Path() / "earlier.txt";
    std::filesystem::create_hard_link(file, earlier);
    prefs.SetString("second", "two");
    prefs.Flush();
    EXPECT_EQ(MyLocalPrefs(earlier).HasKey("second"), false);
    EXPECT_EQ(MyLocalPrefs(file).GetString("second"), "two");

    // A file that cannot be replaced keeps what it held, and the change waits for the next flush.
    std::filesystem::remove(file);
    // A directory under the same name makes the replacement fail. The flush must leave it alone
    // and keep the change pending.
    std::filesystem::create_directory(file);
    prefs.DeleteKey("first");
    prefs.Flush();
    EXPECT_TRUE(std::filesystem::is_directory(file));
    std::filesystem::remove(file);
    prefs.Flush();
    EXPECT_EQ(MyLocalPrefs(file).HasKey("first"), false);
}

using DormantFramework = GameTest;

TEST_F(DormantFramework, TheSaveManagerOnlyLooksForItsFile)
{
    LaunchToLobby();
    SaveMngr::Create();
    const SaveMngr& saves = *SaveMngr::Instance();
    EXPECT_FALSE(saves.LoadPlayerData());
    // Saving leaves no file behind, so loading still reports false. The result turns true below
    // once a file is put there by hand, though its text is no real save.
    saves.SavePlayerData();
    EXPECT_FALSE(saves.LoadPlayerData());
    ASSERT_TRUE(engine::Files::Write(SaveMngr::SAVE_PATH + SaveMngr::SAVE_PLAYER_DATA, "saved"));
    EXPECT_TRUE(saves.LoadPlayerData());
}

TEST_F(DormantFramework, ItsScreensAndHelpersWork)
{
    LaunchToLobby();
    GenericLoadingOverlay::Instance()->Open();
    Game().Step();
    EXPECT_EQ(GenericLoadingOverlay::Exist()->CanvasGroup().Alpha(), 1);
    engine::Instantiate<MessagePrompt>(Canvas::AppRoot())->Show("Back in a moment");
    Play("wait 1\nexpect MessagePrompt Back in a moment");
    GenericLoadingOverlay::Exist()->FadeOutSlowly();
    Play("gone GenericLoadingOverlay");

    struct NotInAnyBundle final : BaseSpecialPopup<NotInAnyBundle> {};
    AssetBundleMngr::s_assetBundleName = "manager";
    // The bundle named above holds no such popup, so Instance gives null.
    EXPECT_FALSE(NotInAnyBundle::Instance());

    const engine::Node object = engine::Node::Create("object");
    auto* pooler = object.Add<AudioPooler>();
    pooler->PlayClip(engine::AudioClip::Find("sfx_bonus"), AudioPooler::SOUNDTYPE::SFX, false);
    pooler->PlayClip(engine::AudioClip::Find("sfx_spinning"), AudioPooler::SOUNDTYPE::SFX, true);

    auto* mover = object.Add<PathMoveObject>();
    mover->m_objectToMove = object;
    mover->m_lineRendererPath = false;
    mover->m_path = {{10, 0}, {10, 100}, {50, 100}};
    mover->Move();
    // x stays at 10 along the whole first leg, so a value of 30 shows that the object is past it.
    // Later it has to rest at the first point of the path and not at the last.
    Advance(0.25s);
    EXPECT_NEAR(object.Position().x, 30, 0.1);
    Advance(5s);
    EXPECT_EQ(object.Position(), (Vec2{10, 0}));
    // Two sounds were started above, and after 5.25 seconds just one source is still handed out.
    EXPECT_EQ(pooler->HandedOut(object, AudioPooler::SOUNDTYPE::SFX), 1U);
}

} // namespace
} // namespace game
