#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "game/framework/startup/GameLoader.h"
#include "game/lobby/settings/RateOverlay.h"
#include "sandbox/slots/Spin.h"
#include "services/local/signin/LocalSignIn.h"
#include "support/GameTest.h"
#include "support/Soak.h"

namespace game {
namespace {

using engine::WireFault;

struct Journey {
    const char* name;
    /// From the main lobby, or from where the prelude ends. Without any, the journey is a new log-in.
    std::vector<const char*> taps;
    /// In the address of the request that matters.
    const char* crucial;
    /// Whether its crucial request moves coins, diamonds, boosters, entries, furniture or machines.
    bool movesGoods = true;
    /// Whether the player has paid real money by then, so that it must get through in the end.
    bool isOwed = false;
    /// Played without faults before each round, for a road that starts past another one.
    std::vector<const char*> prelude = {};
    /// How the account stands before every round.
    std::function<void(sandbox::World&, sandbox::Player&)> arrange = {};
    /// The reels of the next spin.
    const char* reels = "D7S LPA QJT D7S LPA";
};

const std::vector<const char*> INTO_A_MACHINE{"MainMenuOverlay/slotsButton", "ThemesOverlay/ZadarezIdevu",
                                              "MachineSelectionOverlay/m_catbutton[0]"};

/// The next spin reaches the level after this one, which brings the gift of an earlier level when there is one left.
std::function<void(sandbox::World&, sandbox::Player&)> NextSpinLevelsUpFrom(int level,
                                                                            std::vector<int> mysteryGifts = {})
{
    return [level, mysteryGifts](sandbox::World&, sandbox::Player& player) {
        player.level = level;
        player.mysteryGifts = mysteryGifts;
        player.expNextLevel = player.exp + 1;
    };
}

std::vector<const char*> Joined(std::vector<const char*> first, const std::vector<const char*>& then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

const std::vector<Journey> JOURNEYS{
    {"LogIn", {}, "prod/player/", false},
    {"Spin",
     {"MainMenuOverlay/slotsButton", "ThemesOverlay/ZadarezIdevu", "MachineSelectionOverlay/m_catbutton[0]",
      "SlotsHUD/m_spinButton"},
     "prod/slots/"},
    {"Purchase", {"TopBarHUD/m_buyButton", "ShopOverlay/buyBtn[1]", "PurchaseSheet/buy"}, "prod/iap/", true, true},
    {"Briefcase",
     {"TopBarHUD/m_giftButton", "ShopOverlay/buyBriefcase[0]", "GachaConfirmOverlay/m_btnBuy"},
     "prod/purchase/"},
    {"Tournament",
     {"MainMenuOverlay/tournamentButton", "TournamentLobby/joinButton[3]", "TournamentLobby/m_btnPay"},
     "tournaments/buyin/"},
    {"Gift", {"TopBarHUD/p_socialBtn", "\"CLAIM NOW!\""}, "gifts/claim/"},
    {"Room",
     {"MainMenuOverlay/designHomeButton", "\"DECORATE\"", "nodeSofa", "DesignHomeDecorateItem[0]", "nodeLamp",
      "DesignHomeDecorateItem[0]", "nodeClock", "DesignHomeDecorateItem[0]", "\"SUBMIT\""},
     "player/update/"},
    {.name = "DailyWheel",
     .crucial = "DAILY_BONUS",
     .arrange = [](sandbox::World&, sandbox::Player& player) { player.Section("bonuses")["wheelClaimed"] = 0; }},
    {"PromoCode", {"TopBarHUD/p_newsBtn", "\"CLAIM GIFT\""}, "promocodes/"},
    {"Collection", {"TopBarHUD/m_collectionsButton", "CollectionOverlay/m_claimButton[0]"}, "collectibles/"},
    {"FreeCoins", {"TopBarHUD/m_claimButton"}, "FREE_COINS_LOBBY"},
    {.name = "FreeCoinsDoubled",
     .taps = {"\"YES\"", "AdvertSheet/done"},
     .crucial = "LOBBY_COINS_DOUBLE",
     .prelude = {"TopBarHUD/m_claimButton"}},
    {.name = "LevelUp",
     .taps = Joined(INTO_A_MACHINE, {"SlotsHUD/m_spinButton", "LevelUpOverlay/m_collectBtn"}),
     .crucial = "prod/slots/",
     .arrange = NextSpinLevelsUpFrom(30)},
    {.name = "LevelUpDoubled",
     .taps = {"LevelUpOverlay/m_newAdButton", "AdvertSheet/done", "LevelUpOverlay/m_collectBtn"},
     .crucial = "LEVEL_UP_DOUBLE",
     .prelude = Joined(INTO_A_MACHINE, {"SlotsHUD/m_spinButton"}),
     .arrange = NextSpinLevelsUpFrom(30)},
    {.name = "MysteryGift",
     .taps = {"MysteryGiftUnlockPopupOverlay/m_collectButton", "GachaOverlay/m_nextButton", "GachaOverlay/m_nextButton",
              "GachaOverlay/m_nextButton", "GachaOverlay/m_closeButton"},
     .crucial = "mystery-gift",
     .prelude = Joined(INTO_A_MACHINE, {"SlotsHUD/m_spinButton", "LevelUpOverlay/m_collectBtn"}),
     .arrange = NextSpinLevelsUpFrom(32, {30})},
    {.name = "SweepstakesEntries",
     .taps = Joined(INTO_A_MACHINE, {"SlotsHUD/m_spinButton"}),
     .crucial = "prod/slots/",
     .arrange =
         [](sandbox::World& world, sandbox::Player&) {
             engine::Json rules = world.Content("maths/progress.json");
             rules["entriesChance"] = 1;
             world.ReplaceContent("maths/progress.json", rules);
         }},
    {.name = "BigWinDoubled",
     .taps = {"BigWinOverlay/m_doubleReward", "AdvertSheet/done", "BigWinOverlay/m_collect"},
     .crucial = "BIG_WIN_DOUBLE",
     .prelude = Joined(INTO_A_MACHINE, {"SlotsHUD/m_spinButton"}),
     .reels = "DDS DDA QDT DDS LDA"},
    {"StoreAdvert", {"TopBarHUD/m_buyButton", "ShopOverlay/claimBtn", "AdvertSheet/done"}, "SHOP_COINS"},
    {"RoomShare", {"MainMenuOverlay/designHomeButton", "\"SHARE\"", "ShareRoomOverlay/m_btnOkay"}, "ROOM_SHARE"},
    {.name = "VipPass",
     .taps = {"TopBarHUD/m_buyButton", "ShopOverlay/m_vipToggle", "ShopOverlay/buyVip[0]", "PurchaseSheet/buy"},
     .crucial = "prod/iap/",
     .isOwed = true},
    {"MachineForDiamonds",
     {"MainMenuOverlay/slotsButton", "ThemesOverlay/Machine22", "MachineSelectionOverlay/m_catbutton[2]",
      "MachineSelectionOverlay/m_catbutton[2]"},
     "slots/unlock/"},
};

/// What the player owns, as the sandbox has it.
struct Holdings {
    std::uint64_t coins = 0;
    int diamonds = 0;
    /// Boosters, sweepstakes entries, furniture and collectibles, and the machines bought.
    engine::Json goods;

    bool operator==(const Holdings&) const = default;
    friend void PrintTo(const Holdings& holdings, std::ostream* out)
    {
        *out << fmt::format("{} coins, {} diamonds, {}", holdings.coins, holdings.diamonds,
                            engine::json::Dump(holdings.goods));
    }
};

struct Fault {
    const char* name;
    WireFault fault;
};

const std::vector<Fault> FAULTS{
    {"Refused", {WireFault::Kind::Refuse}},
    {"TimedOut", {WireFault::Kind::Stall}},
    {"Status500", {WireFault::Kind::Answer, 500, R"({"message": "Internal server error"})"}},
    {"NotJson", {WireFault::Kind::Answer, 200, "<html>Sign in to this network</html>"}},
    {"WrongTypes",
     {WireFault::Kind::Answer, 200,
      R"({"status": [], "data": 7, "items": "x", "time": {}, "Credentials": 1, "IdentityId": 1})"}},
    {"ReplyLost", {WireFault::Kind::LoseReply}},
};

/// Plays a journey again and again, spoiling each of its requests in turn; in the short form, only the crucial one.
class FaultSweep : public GameTest, public testing::WithParamInterface<std::tuple<Journey, Fault>> {
protected:
    const Journey& journey = std::get<0>(GetParam());
    const WireFault& fault = std::get<1>(GetParam()).fault;

    /// False when the journey had no request of that number.
    bool PlayWithFault(int victim)
    {
        const auto holdings = [this, id = Account().id] {
            Holdings held;
            Sandbox().Run([&](sandbox::World& world) {
                sandbox::Player& player = *world.FindPlayer(id);
                held = {player.coins, player.diamonds, {{"boosters", player.boosters}}};
                for (const char* section : {"sweepstakes", "designhome", "unlocks"})
                    held.goods[section] = player.Section(section);
            });
            return held;
        };
        PlayPrelude();
        const Holdings before = holdings();
        std::string spoilt;
        bool arrived = false;
        std::optional<Holdings> afterFirstArrival;
        onRequest = [&, id = Account().id,
                     number = 0](const engine::WebRequest& request) mutable -> std::optional<WireFault> {
            if (arrived && !afterFirstArrival)
                afterFirstArrival = holdings();
            const bool isCrucial = engine::Strings::Contains(request.url, journey.crucial);
            // The advert network's report of a watch is its own, and not the game's.
            const bool isGames = !engine::Strings::Contains(request.url, "adverts/watched");
            const bool isVictim = m_armed && isGames && (IsSoak() || isCrucial) && number++ == victim;
            // A failed sign-in goes on as a guest, whose own requests move nothing of the player's.
            const bool isTheirs = engine::Strings::Contains(request.url, id);
            arrived = arrived || (isCrucial && isTheirs && (!isVictim || fault.kind == WireFault::Kind::LoseReply));
            spoilt = isVictim ? request.url : spoilt;
            return isVictim ? std::optional(fault) : std::nullopt;
        };

        m_armed = true;
        Walk();
        m_armed = false;
        SCOPED_TRACE("with a fault in " + spoilt);
        Recover();
        Reload();
        onRequest = nullptr;

        ExpectBalancesMatchSandbox();
        // A crucial request that came last, as a wheel claimed by the log-in after a failed one, moved them last.
        const Holdings after = holdings();
        EXPECT_EQ(after, arrived ? afterFirstArrival.value_or(after) : before) << "goods moved twice, or for nothing";
        EXPECT_EQ(after != before, arrived && journey.movesGoods);
        const bool wasPaid = journey.isOwed && m_walkedToTheEnd && !engine::Strings::Contains(spoilt, "store/checkout");
        EXPECT_TRUE(arrived || !(spoilt.empty() || wasPaid)) << "it never got through";
        return !spoilt.empty();
    }

private:
    void PlayPrelude()
    {
        RateOverlay::Instance()->rated = true;
        Sandbox().Run([this](sandbox::World& world) { sandbox::slots::ForceSpin(world, journey.reels); });
        for (const char* target : journey.prelude)
            TapPastAdverts(target);
        // Its last request is answered before the faults begin.
        Advance(journey.prelude.empty() ? 0s : 4s);
    }

    /// An advert may show as a machine opens, and the player closes it.
    void TapPastAdverts(const char* target)
    {
        if (std::string_view(target).starts_with("AdvertSheet"))
            return Game().Tap(target);
        Game().WaitUntil([&] { return IsOpen("AdvertSheet") || Shows(target); }, target);
        if (IsOpen("AdvertSheet"))
            Game().Tap("AdvertSheet/close");
        Game().Tap(target);
    }

    void Walk()
    {
        if (journey.taps.empty())
            engine::Scene::Load(GameLoader::SCENE);
        m_walkedToTheEnd = false;
        try {
            for (const char* target : journey.taps)
                TapPastAdverts(target);
            m_walkedToTheEnd = true;
            Advance(4s);
        } catch (const drive::Stuck&) {
            // The fault has cut the road short, which it may.
        }
    }

    /// Answering what the game asks must lead to a game that runs and takes input.
    void Recover()
    {
        Play("settle");
        EXPECT_EQ(engine::Time::Scale(), 1);
        const auto screens = drive::Inspector::OpenScreens();
        EXPECT_TRUE(std::ranges::any_of(
            screens, [](const auto& screen) { return !drive::Inspector::UsableControls(screen).empty(); }));
    }

    void Reload()
    {
        // A failed sign-in goes on as a guest, so the veteran signs in again.
        services::local::LocalFacebookLogin::RememberVeteran();
        engine::Preferences::SetString("PreviousAuthLevel", "Facebook");
        engine::Scene::Load(GameLoader::SCENE);
        Play("until LoadingOverlay\nsettle");
    }

    bool m_armed = false;
    bool m_walkedToTheEnd = false;
};

TEST_P(FaultSweep, NothingIsLostAndNothingIsPaidTwice)
{
    LaunchToLobby();
    const sandbox::Player account = Account();
    std::map<std::string, engine::Json> gifts;
    Sandbox().Run([&](sandbox::World& world) {
        for (const std::string& id : world.DocumentKeys("gift"))
            gifts[id] = world.Document("gift", id);
    });
    // A log-in is the journey's own road, so its account changes before it without one.
    const auto prepare = [&](const std::function<void(sandbox::World&, sandbox::Player&)>& edit) {
        journey.taps.empty() ? EditAccount(edit) : Rearrange(edit);
    };
    if (journey.arrange)
        prepare(journey.arrange);

    int victim = 0;
    while (PlayWithFault(victim) && (++victim, IsSoak()) && !HasFailure()) {
        // A pass and a shared room are kept on the device, which would leave nothing to buy or share next round.
        for (const char* key : {"VIPexpiration", "isVIP", "CurrentGalleryRoom0", "CurrentGalleryRoom1"})
            engine::Preferences::DeleteKey(key);
        prepare([&](sandbox::World& world, sandbox::Player& player) {
            player = account;
            for (const auto& [id, gift] : gifts)
                world.Document("gift", id) = gift;
            for (const std::string& id : world.DocumentKeys("tournament"))
                world.Document("tournament", id).erase(player.id);
            if (journey.arrange)
                journey.arrange(world, player);
        });
    }
    EXPECT_GT(victim, 0);
}

INSTANTIATE_TEST_SUITE_P(Soak, FaultSweep, testing::Combine(testing::ValuesIn(JOURNEYS), testing::ValuesIn(FAULTS)),
                         [](const auto& each) {
                             return fmt::format("{}{}", std::get<0>(each.param).name, std::get<1>(each.param).name);
                         });

} // namespace
} // namespace game
