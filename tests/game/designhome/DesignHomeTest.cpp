/*
 * Plays the room-decorating and collection screens through their own buttons against a sandbox
 * server, then checks both the screen and the account behind it. A typical test prepares the
 * account with Rearrange or a canned reply with Answer, enters from the top bar, plays a script of
 * taps and waits, and compares coins, room history or the placed room. Replies and account changes
 * have to be in place before the screen that reads them opens. Comparing balances with the sandbox
 * catches a reward that was added on the client alone. One test checks the choice of a room's
 * comment without starting the game, and the last runs the tutorial inside a slot machine.
 */
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "game/designhome/collections/CollectiblesManager.h"
#include "game/designhome/room/DesignHomeOverlay.h"
#include "game/framework/Profile.h"
#include "game/lobby/settings/RateOverlay.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "game/player/data/PlayerDataManager.h"
#include "support/GameTest.h"
#include "support/MachineTest.h"

namespace game {
namespace {

using testing::StartsWith;

struct DesignHome : GameTest {
    void SetUp() override { LaunchToLobby(); }

    // Waits for the loading overlay to go, so that the taps that follow reach the room and not the
    // curtain over it.
    void Enter()
    {
        TopBarHUD::Instance()->OnClickDesignHome();
        Play("gone LoadingOverlay");
    }

    // For each class, taps its marker in the room and then the first style offered in the strip.
    // Callers tap DECORATE first, and the order of the list counts: a vase before a table is
    // refused.
    void Decorate(std::initializer_list<const char*> classes)
    {
        for (const char* furnitureClass : classes)
            Play(fmt::format("tap DesignHomeOverlay/node{}\ntap DesignHomeOverlay/DesignHomeDecorateItem[0]",
                             furnitureClass));
    }

    // Counts the rooms in the client's own history. The account used here starts with two, so a
    // refused submission leaves 2 and an accepted one makes 3.
    static std::size_t Rooms() { return DesignHomeManager::GetFurnitureHistory().size(); }
    static std::uint64_t Coins() { return PlayerDataManager::Instance()->Coins(); }
};

TEST_F(DesignHome, TheTutorialEndsWithARealRoomAndLeadsBack)
{
    // A null section stands for a player who has never decorated, which is what brings up the
    // tutorial on entering.
    Rearrange([](sandbox::World&, sandbox::Player& player) { player.Section("designhome") = nullptr; });
    const std::uint64_t before = Coins();
    Enter();
    // The back key is pressed before each tap and must not leave the tutorial: if it did, the next
    // control would not be there to tap.
    for (const char* control : {"m_tapAnywhere", "m_tapAnywhere", "m_tapAnywhere", "m_decorate", "m_marker", "m_sofa",
                                "m_submit", "m_tapAnywhere", "m_tapAnywhere", "m_tapAnywhere"})
        Play(fmt::format("back\ntap DesignHomeTutorialOverlay/{}", control));
    Play("expect \"Let's go back to the game now.\"\nsettle\ngone DesignHomeOverlay");
    // Only the sofa was tapped, yet the request has to carry a complete small room of four pieces.
    EXPECT_EQ(Requests("player/update/").back().body,
              R"({ "furnitureHistory": {"Chair":"Modern","Sofa":"Modern","Carpet":"Designer","Table":"Modern"}})");
    EXPECT_EQ(Profile::GetGameMode(), GameMode::Standby);
    EXPECT_GT(Coins(), before);
    ExpectBalancesMatchSandbox();

    // The second visit shows that the result was kept: the four pieces are in place and the
    // tutorial does not open again.
    Enter();
    EXPECT_EQ(DesignHomeOverlay::Instance()->PlacedRoom().size(), 4U);
    EXPECT_FALSE(IsOpen("DesignHomeTutorialOverlay"));
}

TEST_F(DesignHome, TheTutorialsSpeechLeavesEveryMarkerInSightWhileItAsksForOne)
{
    Rearrange([](sandbox::World&, sandbox::Player& player) { player.Section("designhome") = nullptr; });
    Enter();
    for (const char* control : {"m_tapAnywhere", "m_tapAnywhere", "m_tapAnywhere", "m_decorate"})
        Play(fmt::format("tap DesignHomeTutorialOverlay/{}", control));
    Play("wait 1");
    // Builds a node's rectangle around its centre. The lower edge is given separately as a
    // distance from the centre, so that a marker's area can take in the caption under it while the
    // speech box uses half its own height.
    const auto area = [](const engine::Node& node, double below) {
        const engine::Vec2 centre = node.ScreenPosition(), half = node.Size() * 0.5;
        return QRectF(QPointF(centre.x - half.x, centre.y - half.y), QPointF(centre.x + half.x, centre.y + below));
    };
    const engine::Node speech = drive::Inspector::Find("DesignHomeTutorialOverlay/m_miniTextBox").at(0);
    ASSERT_TRUE(speech.IsActive());
    const QRectF spoken = area(speech, speech.Size().y / 2);
    for (const char* piece :
         {"Chandelier", "Painting", "Wallpaper", "Curtain", "Clock", "Fireplace", "Sofa", "Lamp", "Vase", "Tiles"}) {
        const engine::Node marker = drive::Inspector::Find(fmt::format("DesignHomeOverlay/node{}", piece)).at(0);
        ASSERT_TRUE(marker.IsActive()) << piece;
        // Its caption hangs below it.
        EXPECT_FALSE(spoken.intersects(area(marker, 90))) << piece;
    }
}

TEST_F(DesignHome, TheTutorialsHandOnDecorateLeavesTheRoomsCaptionInSightAtEveryShape)
{
    Rearrange([](sandbox::World&, sandbox::Player& player) { player.Section("designhome") = nullptr; });
    Enter();
    for (const char* control : {"m_tapAnywhere", "m_tapAnywhere", "m_tapAnywhere"})
        Play(fmt::format("tap DesignHomeTutorialOverlay/{}", control));
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 768), std::pair(1600, 720)}) {
        Play(fmt::format("size {} {}\nwait 1", width, height));
        const auto bounds = [](const engine::Node& node) {
            const drive::Inspector::Bounds drawn = drive::Inspector::DrawnBounds(node);
            return QRectF(QPointF(drawn.left, drawn.top), QPointF(drawn.right, drawn.bottom));
        };
        const QRectF hand = bounds(drive::Inspector::Find("DesignHomeTutorialOverlay/m_decorate/m_hand").at(0));
        const auto caption = drive::Inspector::Find("DesignHomeOverlay/m_iPadFooter");
        if (caption.empty())
            continue; // Wide screens show none.
        // Only its words: the label is as wide as the footer, and centres them.
        QRectF words = bounds(caption.front());
        // The content width is in the label's own units and the drawn bounds are in the screen's,
        // so the ratio of the two widths converts it. A label 400 wide drawn 800 wide with words
        // of 100 gives 200 painted, and 300 is then trimmed from each side.
        const double painted =
            caption.front().GetNumber("contentWidth") * words.width() / caption.front().GetNumber("width");
        words.adjust((words.width() - painted) / 2, 0, -(words.width() - painted) / 2, 0);
        EXPECT_FALSE(words.intersects(hand)) << width << "x" << height;
    }
    Play("tap DesignHomeTutorialOverlay/m_decorate");
    // The highlight belongs to the step that asks for this tap, so it has to go out once the tap
    // is made.
    EXPECT_FALSE(DesignHomeOverlay::Instance()->Root().GetBool("decorateLit"));
}

TEST_F(DesignHome, ASubmittedRoomEarnsItsCommentPiecesAndCoins)
{
    Enter();
    Play("tap \"DECORATE\"");
    // A vase needs a table. The first attempt is refused with a message, and the same taps work
    // below once the table is placed.
    Decorate({"Vase"});
    Play("expect \"TABLE FURNITURE REQUIRED\"\nsettle");
    Decorate({"Table", "Vase"});
    // Two pieces are placed at this point and one more is asked for, so the smallest room that can
    // be submitted has three.
    Play("tap \"SUBMIT\"\nexpect \"You need at least 1 more furniture to submit this design!\"\nsettle");
    // These eleven join the table and the vase to fill all thirteen places. Each takes the first
    // style offered, and the comment on a modern look depends on that.
    Decorate({"Painting", "Chandelier", "Fireplace", "Wallpaper", "Clock", "Chair", "Sofa", "Curtain", "Lamp", "Carpet",
              "Tiles"});

    // Read just before the submission, so that the difference measured below is the reward alone.
    const std::uint64_t before = Coins();
    Play("tap \"SUBMIT\"\nuntil DesignHomeOverlay/m_comment");
    EXPECT_THAT(TextOf("DesignHomeOverlay/m_comment"), StartsWith("A fresh, modern look!"));
    // Each tap moves the result on by one step, from the comment to the pieces given and from
    // there to the coins.
    Play("tap DesignHomeOverlay/m_tapAnywhere\nexpect DesignHomeOverlay/m_furniture3\ntap "
         "DesignHomeOverlay/m_tapAnywhere\nuntil RewardOverlay\nsettle");
    EXPECT_GT(Coins(), before + 500'000);
    EXPECT_EQ(Rooms(), 3U);
    ExpectBalancesMatchSandbox();
}

TEST_F(DesignHome, APieceFromABriefcaseBoughtWhileDecoratingCanBePlacedAtOnce)
{
    Enter();
    // The strip of chairs stays open during the whole purchase, so it has to take in the new
    // pieces without being opened again.
    Play("tap \"DECORATE\"\ntap DesignHomeOverlay/nodeChair");
    // Reads the pieces from the sandbox account and not from the client, so the check after the
    // purchase tells whether the briefcase really added a chair.
    const auto chairs = [this] { return Account().Section("designhome")["furniture"]; };
    const engine::Json before = chairs();
    Play(R"(tap TopBarHUD/m_buyButton
            tap ShopOverlay/m_briefCaseToggle
            tap ShopOverlay/buyBriefcase[1]
            tap GachaConfirmOverlay/m_btnBuy
            tap GachaOverlay/m_nextButton
            tap GachaOverlay/m_nextButton
            tap GachaOverlay/m_nextButton
            tap GachaOverlay/m_closeButton
            tap ShopOverlay/closeBtn
            gone ShopOverlay)");
    ASSERT_NE(chairs(), before) << "the briefcase is to hold a chair";

    // The strip lists the owned styles in their order, each with its count.
    std::vector<std::string> owned, listed;
    const engine::Json after = chairs();
    // The account keeps pieces by style and then by class, so {"Modern": {"Chair": 2}} gives "2x".
    // Styles without a chair are passed over, as the strip has no item for them. Going through the
    // styles by number gives the order the strip must follow.
    for (int style = 0; style < FURNITURE_TYPE_COUNT; ++style) {
        const engine::Json pieces = after.value(ToString(static_cast<FurnitureType>(style)), engine::Json::object());
        if (const int count = pieces.value("Chair", 0); count > 0)
            owned.push_back(fmt::format("{}x", count));
    }
    // The length of the strip is not known beforehand, so the loop ends at the first index that
    // does not show.
    for (std::size_t item = 0; Shows(fmt::format("DesignHomeOverlay/DesignHomeDecorateItem[{}]", item)); ++item)
        listed.push_back(TextOf(fmt::format("DesignHomeOverlay/DesignHomeDecorateItem[{}]/m_amountText", item)));
    EXPECT_EQ(listed, owned);
    ExpectBalancesMatchSandbox();
}

TEST_F(DesignHome, TheLoungesCaptionFollowsTheScreensShapeAsTheWindowIsResized)
{
    // The caption belongs to the narrow shape: it is there at 1024x768, which is 4:3, and not at
    // 1280x720, which is 16:9.
    const auto captioned = [] { return !drive::Inspector::Find("DesignHomeOverlay/m_iPadFooter").empty(); };
    Play("size 1280 720");
    // Enter is not used here, because it waits for the loading overlay to go and would leave no
    // opening phase to resize in.
    TopBarHUD::Instance()->OnClickDesignHome();
    // Resized while the room is still opening.
    Play("wait 0.2\nsize 1024 768\nuntil DesignHomeOverlay\nsettle");
    EXPECT_TRUE(captioned());
    Play("size 1280 720\nwait 1");
    EXPECT_FALSE(captioned());
    Play("size 1024 768\nwait 1");
    EXPECT_TRUE(captioned());
}

TEST_F(DesignHome, ARoomOfPiecesNotOwnedIsRefusedAndRolledBack)
{
    Enter();
    // Taken before anything is changed, since this is the room that a refusal has to bring back.
    const Room current = DesignHomeManager::GetFurnitureCurrent();
    Play("tap \"DECORATE\"");
    // Puts a whole set in place without the strip, which offers only owned pieces. The client
    // therefore sends a room it could not have built by tapping, and the server has to turn it
    // down.
    DesignHomeOverlay::Instance()->SetSetting(CompleteSet(FurnitureType::Christmas));
    Play("tap \"SUBMIT\"\nuntil \"Failed to submit your room, please try again.\"\nsettle");
    EXPECT_EQ(Rooms(), 2U);
    EXPECT_EQ(DesignHomeOverlay::Instance()->PlacedRoom(), current);
    ExpectBalancesMatchSandbox();
}

TEST_F(DesignHome, AnAcceptedRoomWhoseReplyLeavesOutThePiecesAndRoomsKeepsThem)
{
    const FurnitureCounts owned = PlayerDataManager::Instance()->FurnitureCount();
    RoomHistory rooms = DesignHomeManager::GetFurnitureHistory();
    // The reply accepts the room but names only a prize. The client must not read the missing
    // lists as empty ones, which would wipe the player's pieces and rooms.
    Answer("player/update/", R"({"status": true, "data": {"prizeType": "cur3", "prizeValue": 0}})");
    Enter();
    Play("tap \"DECORATE\"");
    Decorate({"Table", "Chair", "Sofa"});
    const Room sent = DesignHomeOverlay::Instance()->PlacedRoom();
    Play("tap \"SUBMIT\"\nuntil DesignHomeOverlay/m_comment\nsettle");
    // With no rooms in the reply, the client has to add the one it sent by itself, after the
    // earlier ones.
    rooms.push_back(sent);
    EXPECT_EQ(DesignHomeManager::GetFurnitureHistory(), rooms);
    EXPECT_EQ(PlayerDataManager::Instance()->FurnitureCount(), owned);
    EXPECT_EQ(DesignHomeOverlay::Instance()->PlacedRoom(), sent);
}

TEST_F(DesignHome, EachRoomPaysForOneShareWhicheverRoadIsTaken)
{
    Enter();
    const std::uint64_t before = Coins();
    // Two rooms are shared here. The one in the lounge is tried three times, twice from the room
    // and once from the history, and pays only the first time. The second room pays once as well,
    // so the total is 2 x 50,000 = 100,000.
    Play(R"(tap "SHARE"
            tap ShareRoomOverlay/m_btnOkay
            until "Success!"
            settle
            tap "SHARE"
            expect "Already Shared!"
            settle
            tap "HISTORY"
            tap "SHARE"
            expect "Already Shared!"
            settle
            tap DesignHomeOverlay/DesignHomeHistoryItem[1]
            tap "SHARE"
            tap "Yes"
            until "Success!"
            settle)");
    EXPECT_EQ(Coins(), before + 100'000);
    // The server pays for them, or the next spin would take them back.
    ExpectBalancesMatchSandbox();

    // As on another device, which does not know that the room has been shared.
    engine::Preferences::SetInt("CurrentGalleryRoom0", 0);
    // With the device's own mark cleared, the client goes as far as asking and sending. The
    // refusal now comes with the server's reply, hence the wait for the message, and no coins may
    // be added.
    Play("tap \"SHARE\"\ntap \"Yes\"\nuntil \"Already Shared!\"\nsettle");
    EXPECT_EQ(Coins(), before + 100'000);
    ExpectBalancesMatchSandbox();
    // The last entry in the journal of shares gives the picture's path relative to the data
    // folder. The picture has to be twice as wide as it is high.
    const auto photo =
        engine::Files::Read(engine::Files::DataFolder() / Journal("shares.jsonl").back().value("image", ""));
    const Vec2 size = engine::Sprite::Decode(photo.value_or("")).PixelSize();
    EXPECT_NEAR(size.x / size.y, 2, 0.02);
}

TEST_F(DesignHome, ARoomSharedOnThisDeviceByAnotherPlayerCanStillBeShared)
{
    sandbox::Player first = Account();
    // Copied before the share. The second player thus gets the same rooms with no share recorded
    // in them, and what remains of the first share is on the device.
    const engine::Json rooms = first.Section("designhome");
    Enter();
    Play("tap \"HISTORY\"\ntap DesignHomeOverlay/DesignHomeHistoryItem[1]\ntap \"SHARE\"\ntap \"Yes\"\nuntil "
         "\"Success!\"\nsettle\ntap TopBarHUD/m_backButton\nsettle");

    // Another person signs in on the same device, with rooms of their own.
    Play(R"(tap TopBarHUD/m_settingsButton
            tap SettingsOverlay/FacebookLoginButton
            settle
            tap TopBarHUD/m_settingsButton
            tap SettingsOverlay/FacebookLoginButton
            tap SignInSheet/account[0]
            settle)");
    // Giving the new account the copied rooms also keeps the tutorial away, which a null section
    // would bring up.
    Rearrange([&](sandbox::World&, sandbox::Player& player) {
        player.level = 30;
        player.Section("designhome") = rooms;
    });
    // If the sign-in had kept the same account, the rest would only test a second share by one
    // player.
    ASSERT_NE(Account().id, first.id);
    const std::uint64_t before = Coins();
    Enter();
    Play("tap \"HISTORY\"\ntap DesignHomeOverlay/DesignHomeHistoryItem[1]\ntap \"SHARE\"\ntap \"Yes\"\nuntil "
         "\"Success!\"\nsettle");
    EXPECT_EQ(Coins(), before + 50'000);
    ExpectBalancesMatchSandbox();

    // Their own share counts for them from now on.
    Play("tap \"SHARE\"\nexpect \"Already Shared!\"\nsettle");
    EXPECT_EQ(Coins(), before + 50'000);
}

TEST_F(DesignHome, TextsThatDoNotParseLeaveTheStoresAsTheyWere)
{
    const FurnitureCounts owned = PlayerDataManager::Instance()->FurnitureCount();
    // The inner text is valid JSON, but its entry for "Gothic" spoils it as a whole: the good
    // entry for "Modern" before it must not be applied either.
    Answer("furniture-count", R"({"status": true, "furnitureCount": "{\"Modern\": {\"Sofa\": 1}, \"Gothic\": {}}"})");
    // This text breaks off inside an object, so it cannot be read as JSON at all.
    Answer("furniture-history", R"({"status": true, "furnitureHistory": "[{"})");
    Enter();
    Play("tap \"CATALOGUE\"\nsettle\ntap DesignHomeOverlay/DesignHomeHistoryItem[24]\nexpect \"CHRISTMAS SET\"");
    EXPECT_EQ(PlayerDataManager::Instance()->FurnitureCount(), owned);
    EXPECT_EQ(Rooms(), 2U);

    // Numbers that arrive as text are still read: key "4" is Stones, and "3" for item "0" becomes
    // 3. The rewards have a single entry, so the first row shows 7 while the sixth keeps the 5M it
    // had.
    Answer("category=collections",
           R"({"status": true, "collectibles": "{\"4\": {\"0\": \"3\"}}", "configData": {"reward": [{"cur3": 7}]}})");
    TopBarHUD::Instance()->OnClickCollections();
    // The rows out of sight are made in the frames after the screen appears.
    Play("until CollectionOverlay/m_RewardText[5]\nexpect CollectionOverlay/m_RewardText[0] 7\nexpect "
         "CollectionOverlay/m_RewardText[5] 5M");
    EXPECT_EQ(CollectiblesManager::Instance()->GetCollectible(CollectiblesType::Stones, 0), 3);
}

TEST_F(DesignHome, AHistoryWithARoomThatIsNotAnObjectLeavesTheRoomsAsTheyWere)
{
    const RoomHistory rooms = DesignHomeManager::GetFurnitureHistory();
    // The first room is good and has one piece. Had the list been taken up to the null, the
    // current room would have 1 piece and not the 13 checked below.
    Answer("furniture-history", R"({"status": true, "furnitureHistory": "[{\"Sofa\": \"Modern\"}, null]"})");
    Enter();
    EXPECT_EQ(DesignHomeManager::GetFurnitureHistory(), rooms);
    EXPECT_EQ(DesignHomeManager::GetFurnitureCurrent().size(), 13U) << "the lounge shows the last room submitted";
}

TEST_F(DesignHome, ACollectionIsClaimedOnce)
{
    const std::uint64_t before = Coins();
    TopBarHUD::Instance()->OnClickCollections();
    Play("tap CollectionOverlay/m_claimButton[0]\nsettle\nexpect CollectionOverlay/m_CompletedText[0] TIMES COMPLETED: "
         "1");
    // A button that cannot be tapped has no touch point, so the screen itself offers no second
    // claim.
    EXPECT_FALSE(drive::Inspector::TouchPoint(drive::Inspector::Find("CollectionOverlay/m_claimButton[0]").at(0)));

    // The manager is called directly, past the button. Starting without a value tells a callback
    // that never ran from one that reported false.
    std::optional<bool> paidAgain;
    CollectiblesManager::Instance()->ClaimCompletedCollection(CollectiblesType::Cards,
                                                              [&](bool paid, std::uint64_t) { paidAgain = paid; });
    Play("settle");
    EXPECT_EQ(paidAgain, false);
    EXPECT_EQ(Coins(), before + 1'000'000);
    ExpectBalancesMatchSandbox();
}

TEST(DesignHomeHost, ConsistencyComesBeforeFullness)
{
    using enum FurnitureType;
    // Each row gives the pieces placed, how many of them match, their style and the start of the
    // comment. With 13 pieces, 7 matching still earn a comment on consistency. With 6 matching the
    // number of pieces decides, so 13, 10, 7 and 6 pieces give four different comments.
    for (const auto& [pieces, same, style, start] :
         std::vector<std::tuple<int, int, FurnitureType, const char*>>{{13, 13, Designer, "Posh!"},
                                                                       {13, 13, NewYear, "Amazing!"},
                                                                       {13, 10, Modern, "Looking good!"},
                                                                       {13, 7, Modern, "Ohhh"},
                                                                       {13, 6, Modern, "Nice, a fully"},
                                                                       {10, 6, Modern, "The room's almost"},
                                                                       {7, 6, Modern, "It's starting"},
                                                                       {6, 6, Modern, "It's a bit lacking"}})
        EXPECT_THAT(std::string(DesignHomeReward::Comment(pieces, same, style)), StartsWith(start));
}

struct RoomTutorialInAMachine : MachineTest {};

// The tutorial opens in the middle of the spin that reached level 5, whose end sets the balance to its reply's.
TEST_F(RoomTutorialInAMachine, KeepsTheRoomsRewardWhenTheSpinEnds)
{
    LaunchToLobby();
    // One point of experience is missing for level 5, so even the losing spin below levels up. A
    // loss also adds no win to the balance that is compared at the end.
    Rearrange([](sandbox::World&, sandbox::Player& player) {
        player.Section("designhome") = nullptr;
        player.level = 4;
        player.expNextLevel = player.exp + 1;
    });
    RateOverlay::Instance()->rated = true;
    Enter(Theme::ZadarezIdevu.Chapter());
    Spin(LOSS);
    CollectALevelUpAndItsMysteryGift();
    for (const char* control : {"m_tapAnywhere", "m_tapAnywhere", "m_tapAnywhere", "m_decorate", "m_marker", "m_sofa",
                                "m_submit", "m_tapAnywhere", "m_tapAnywhere", "m_tapAnywhere"})
        Play(fmt::format("tap DesignHomeTutorialOverlay/{}", control));
    // The tutorial has to lead back to the machine in which it opened, not to the lobby, and the
    // spin has to come to its end there.
    Play("tap PromptOverlay/m_btnOkay\nuntil SlotsHUD\nsettle");
    EXPECT_FALSE(Machine().IsInBonusOverlay());
    ExpectBalancesMatchSandbox();
}

} // namespace
} // namespace game
