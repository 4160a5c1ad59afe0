#include "support/MachineTest.h"

namespace game {
namespace {

/// Opens the machine's paytable at its features page.
class FeaturesPage : public MachineTest {
protected:
    engine::Node Open(int chapter, const char* page)
    {
        LaunchToMachine(chapter);
        Play("tap SlotsHUD/m_paytableButton\ntap SlotsHUD/m_right\nexpect \"INSTANT PRIZES\"");
        return Hud().Root().FindChild(page);
    }
};

struct Kind {
    int chapter;
    const char* featurePage;
};

class Paytable : public FeaturesPage, public testing::WithParamInterface<Kind> {};

/// Instant prizes are drawn on the reels of every kind, so each features page tells of them, and stays on its panel.
TEST_P(Paytable, FeaturesNameTheInstantPrizesOfEveryKind)
{
    const engine::Node page = Open(GetParam().chapter, GetParam().featurePage);
    ASSERT_TRUE(page.IsActive());
    const auto icons = page.Children<engine::Image>("jackpotIcon");
    ASSERT_EQ(icons.size(), 3);
    for (const engine::Image& icon : icons)
        EXPECT_TRUE(icon.GetSprite());
    EXPECT_TRUE(PixelsOf(page.Parent()).contains(PixelsOf(page)));
    // The badges keep as far from their card's edge as the wild's picture does from its own, and apart.
    const engine::Node wild = page.FindChild("wildIcon");
    const int margin = PixelsOf(wild).left() - PixelsOf(wild.Parent()).left();
    const QRect card = PixelsOf(icons[0].Parent());
    for (std::size_t i = 0; i < icons.size(); ++i) {
        EXPECT_GE(PixelsOf(icons[i]).left() - card.left(), margin) << "badge " << i;
        for (std::size_t j = i + 1; j < icons.size(); ++j)
            EXPECT_FALSE(PixelsOf(icons[i]).intersects(PixelsOf(icons[j]))) << "badges " << i << " and " << j;
    }
}

INSTANTIATE_TEST_SUITE_P(Slots, Paytable,
                         testing::Values(Kind{1, "m_featurePage"}, Kind{2, "m_cumulativePage"},
                                         Kind{3, "m_expandedPage"}, Kind{7, "m_featurePage"}),
                         [](const auto& info) { return fmt::format("Chapter{}", info.param.chapter); });

struct Wild {
    int chapter;
    const char* says;
};

class PaytableWild : public FeaturesPage, public testing::WithParamInterface<Wild> {};

/// The wild-converter, wild-multiplier and sticky-wild machines share the plain features page, yet their wilds differ.
TEST_P(PaytableWild, TellsWhatTheWildOfTheMachineDoes)
{
    const engine::Node page = Open(GetParam().chapter, "m_featurePage");
    ASSERT_TRUE(page.IsActive());
    const auto wild = page.Children<engine::Text>("m_wildText");
    ASSERT_EQ(wild.size(), 1);
    EXPECT_THAT(wild[0].GetText(), testing::HasSubstr(GetParam().says));
}

INSTANTIATE_TEST_SUITE_P(Slots, PaytableWild,
                         testing::Values(Wild{1, "Stands in for every symbol"}, Wild{4, "On the middle reel"},
                                         Wild{12, "Multiplies the pay"}, Wild{13, "In free spins it stays put"}),
                         [](const auto& info) { return fmt::format("Chapter{}", info.param.chapter); });

} // namespace
} // namespace game
