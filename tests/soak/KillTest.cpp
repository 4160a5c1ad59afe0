/*
 * Checks that the game survives being killed while it plays. An ordinary run first fills a data
 * folder, then a series of child processes plays on that folder and is killed, one after another.
 * At last the game starts inside the test on the same folder, and its journal of answered spins
 * and purchases is compared with the account.
 */
#include "engine/platform/Files.h"
#include "support/GameTest.h"
#include "support/Soak.h"

#include <QProcess>

#include <random>

namespace game {
namespace {

// One purchase and two spins, ending with the steps back out of the machine so that the next
// repetition can begin where this one did.
constexpr auto ROUND = R"(
settle
tap TopBarHUD/m_buyButton
tap ShopOverlay/buyBtn[1]
tap PurchaseSheet/buy
settle
tap ShopOverlay/closeBtn
tap MainMenuOverlay/slotsButton
tap ThemesOverlay/ZadarezIdevu
tap MachineSelectionOverlay/m_catbutton[0]
settle
tap SlotsHUD/m_spinButton
settle
tap SlotsHUD/m_spinButton
settle
tap TopBarHUD/m_backButton
settle
tap TopBarHUD/m_backButton
)";

/// Plays, and is killed at a random moment: anywhere from the start-up to the second round.
void PlayUntilKilled(const std::filesystem::path& folder, int seed)
{
    // The seed repeats the chosen journal size and the polling intervals, but the exact instant of
    // the kill still depends on how fast the process runs.
    std::mt19937 random(seed);
    QProcess game;
    game.setProcessChannelMode(QProcess::MergedChannels);
    game.start((std::filesystem::read_symlink("/proc/self/exe").parent_path() / "stellon-drive").c_str(),
               {"--player", "veteran", "--seed", QString::number(seed), "--data-dir", folder.c_str(), "-"});
    game.write(QByteArray(ROUND).repeated(500));
    game.closeWriteChannel();

    const auto journalSize = [&] { return QFileInfo(folder / "messaging.jsonl").size(); };
    // The moment is measured in journal growth, not time: at 50,000 bytes and a draw of 1,234, the
    // kill comes once the file reaches 51,234. A draw of 0 kills at once, during the start-up.
    const qint64 fatalSize = journalSize() + static_cast<qint64>(random() % 20'000);
    // The wait of 1 to 40 milliseconds paces the polling and also catches a game that ends by
    // itself, which fails the test with its output.
    while (journalSize() < fatalSize)
        ASSERT_FALSE(game.waitForFinished(static_cast<int>(1 + random() % 40))) << game.readAll().toStdString();
    game.kill();
    // The next run uses the same folder, so this one has to be gone first.
    game.waitForFinished(-1);
}

struct Kills : GameTest {
    drive::TemporaryFolder folder;
};

TEST_F(Kills, TheGameStartsAgainWithEverythingThatWasAnswered)
{
    ASSERT_EQ(RunProgram("stellon-drive", {"--player", "veteran", "--data-dir", folder.Path(), "-"}, "settle").status,
              0);
    for (int seed = 1; seed <= (IsSoak() ? 100 : 4); ++seed)
        ASSERT_NO_FATAL_FAILURE(PlayUntilKilled(folder.Path(), seed)) << "seed " << seed;

    Launch({.player = Player::Veteran, .dataFolder = folder.Path()});
    Play("settle");
    // The game records a spin or a purchase only after its answer.
    const std::vector<engine::Json> journal = Journal("messaging.jsonl");
    const auto answered = [&](const char* event) {
        return std::ranges::count_if(journal, [event](const auto& record) {
            return engine::json::ValueOr<std::string>(record, "name", "") == event;
        });
    };
    EXPECT_GT(answered("zadarezidevu.slots.spin"), 0);
    EXPECT_GT(answered("zadarezidevu.player.purchase"), 0);
    // At least, not exactly: a kill can fall after the backend counted a spin and before the game
    // recorded it. From a start of 100 spins with 7 recorded, 107 or more is right and 106 means
    // that an answered spin was lost.
    EXPECT_GE(Account().spins, engine::Files::Content("accounts/rules.json")["veteran"]["spins"].get<int>() +
                                   answered("zadarezidevu.slots.spin"));
    EXPECT_GE(Account().Load<int>("purchaseCount"), answered("zadarezidevu.player.purchase"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "preferences.json.damaged-1"));
    ExpectBalancesMatchSandbox();
}

} // namespace
} // namespace game
