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
    /// From the main lobby. Without any, the journey is a new log-in.
    std::vector<const char*> taps;
    /// In the address of the request that matters.
    const char* crucial;
    bool movesCoins = true;
    /// Whether the player has paid real money by then, so that it must get through in the end.
    bool isOwed = false;
};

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
        const auto coins = [this, id = Account().id] {
            std::uint64_t balance = 0;
            Sandbox().Run([&](sandbox::World& world) { balance = world.FindPlayer(id)->coins; });
            return balance;
        };
        const std::uint64_t before = coins();
        std::string spoilt;
        bool arrived = false;
        std::optional<std::uint64_t> afterFirstArrival;
        onRequest = [&, number = 0](const engine::WebRequest& request) mutable -> std::optional<WireFault> {
            if (arrived && !afterFirstArrival)
                afterFirstArrival = coins();
            const bool isCrucial = engine::Strings::Contains(request.url, journey.crucial);
            const bool isVictim = m_armed && (IsSoak() || isCrucial) && number++ == victim;
            arrived = arrived || (isCrucial && (!isVictim || fault.kind == WireFault::Kind::LoseReply));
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
        EXPECT_EQ(Account().coins, afterFirstArrival.value_or(before)) << "coins moved twice, or for nothing";
        EXPECT_EQ(Account().coins != before, arrived && journey.movesCoins);
        const bool wasPaid = journey.isOwed && m_walkedToTheEnd && !engine::Strings::Contains(spoilt, "store/checkout");
        EXPECT_TRUE(arrived || !(spoilt.empty() || wasPaid)) << "it never got through";
        return !spoilt.empty();
    }

private:
    void Walk()
    {
        RateOverlay::Instance()->rated = true;
        Sandbox().Run([](sandbox::World& world) { sandbox::slots::ForceSpin(world, "D7S LPA QJT D7S LPA"); });
        if (journey.taps.empty())
            engine::Scene::Load(GameLoader::SCENE);
        m_walkedToTheEnd = false;
        try {
            for (const char* target : journey.taps)
                Game().Tap(target);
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

    int victim = 0;
    while (PlayWithFault(victim) && (++victim, IsSoak()) && !HasFailure()) {
        Rearrange([&](sandbox::World& world, sandbox::Player& player) {
            player = account;
            for (const auto& [id, gift] : gifts)
                world.Document("gift", id) = gift;
            for (const std::string& id : world.DocumentKeys("tournament"))
                world.Document("tournament", id).erase(player.id);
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
