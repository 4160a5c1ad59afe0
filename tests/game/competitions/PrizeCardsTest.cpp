#include "engine/platform/Files.h"
#include "support/MachineTest.h"

namespace game {
namespace {

class PrizeCards : public MachineTest {
protected:
    /// The entry counts of the sweeps in the machine's prizes tab, in their order.
    std::vector<std::string> EntriesInThePrizesTab()
    {
        Play("tap SlotsHUD/prizesButton\nwait 1");
        std::vector<std::string> counts;
        for (const engine::Text count : drive::Inspector::Find("SlotsHUD/prizes/entriesText")) {
            if (count.IsActive())
                counts.push_back(count.GetText());
        }
        Play("tap SlotsHUD/m_btnClosePrizes");
        return counts;
    }
};

// The veteran holds 42 entries in every draw of the house machine: the daily one, which the top bar counts, and those
// that it does not, played on every machine or on several.
TEST_F(PrizeCards, EveryDrawOfTheMachineShowsTheEntriesThatItsSpinsHaveJustWon)
{
    const std::string rules = "maths/progress.json";
    engine::Json everySpinWinsEntries =
        engine::json::Parse(engine::Files::Read(engine::Files::AssetFolder() / "content" / rules).value_or(""));
    everySpinWinsEntries["entriesChance"] = 1;
    LaunchToMachine();
    Sandbox().Run([&](sandbox::World& world) { world.ReplaceContent(rules, everySpinWinsEntries); });
    const std::vector<std::string> before = EntriesInThePrizesTab();
    ASSERT_GE(before.size(), 4);
    ASSERT_THAT(before, testing::Each("42"));

    Spin(LOSS);
    Play("settle");
    const std::vector<std::string> after = EntriesInThePrizesTab();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_NE(after.front(), "42");
    EXPECT_THAT(after, testing::Each(after.front()));
}

} // namespace
} // namespace game
