/*
 * Calls the formatting, parsing and lookup helpers directly and compares their results, edge cases
 * included, without starting the game.
 */
#include "game/framework/dormant/LocalizationManager.h"
#include "game/framework/util/Extension.h"
#include "game/framework/util/Tools.h"
#include "game/slots/machine/Theme.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(Formats, AmountsAreCutAndNeverRounded)
{
    struct Case {
        std::uint64_t amount;
        const char *chips, *millions, *symbol;
    };
    // Chips keep two decimals, symbols keep one, and the millions format writes plain digits below
    // a million. So 1050 gives "1.05K", "1K" with the 0.05 cut off, and "1,050". At 10^15 all
    // three write the digits in full.
    for (const auto& [amount, chips, millions, symbol] : std::vector<Case>{
             {999, "999", "999", "999"},
             {1005, "1K", "1,005", "1K"},
             {1050, "1.05K", "1,050", "1K"},
             {1100, "1.1K", "1,100", "1.1K"},
             {999'999, "999.99K", "999,999", "999.9K"},
             {1'050'000, "1.05M", "1 MILLION", "1M"},
             {2'500'000'000'000, "2.5T", "2.5 TRILLION", "2.5T"},
             {1'000'000'000'000'000, "1,000,000,000,000,000", "1,000,000,000,000,000", "1,000,000,000,000,000"},
         }) {
        EXPECT_EQ(Tools::ConvertChips(amount), chips);
        EXPECT_EQ(Tools::NumberFormatMillions(amount), millions);
        EXPECT_EQ(Extension::ConvertToSymbol(static_cast<std::int64_t>(amount)), symbol);
    }
    EXPECT_EQ(Tools::ConvertChips(UINT64_MAX), "18,446,744,073,709,551,615");
    // The sign does not count towards the size: -1500 is shortened like 1500, and -150 stays as it
    // is.
    EXPECT_EQ(Extension::ConvertToSymbol(-1500), "-1.5K");
    EXPECT_EQ(Extension::ConvertToSymbol(-150), "-150");
}

TEST(Formats, ListsReadAsEnglish)
{
    EXPECT_EQ(Extension::Humanize({}), "");
    EXPECT_EQ(Extension::Humanize({"x", "y"}), "x and y");
    EXPECT_EQ(Extension::Humanize({"x", "y", "z"}, "or"), "x, y, or z");
}

TEST(Formats, APropertyListGivesItsStrings)
{
    // Entities are decoded once, so &amp;lt; becomes &lt; and not a bare bracket. The key n is
    // left out because its value is an integer.
    const auto texts = LocalizationManager::ParsePlist(
        "<dict><key>a</key>\n <string>x &amp;lt; y</string><key>n</key><integer>1</integer></dict>");
    EXPECT_EQ(texts, (std::map<std::string, std::string>{{"a", "x &lt; y"}}));
}

TEST(Themes, LookupsNeverFail)
{
    EXPECT_EQ(Theme::FromString("house"), Theme::ZadarezIdevu);
    EXPECT_EQ(Theme::FromString("ZADAREZIDEVU").Value(), 15);
    EXPECT_EQ(Theme::FromString("m07"), Theme::Machine07);
    EXPECT_EQ(Theme::FromValue(21).DisplayName(), "Machine 22");
    // Values count from zero, so 21 is "Machine 22" and 22 lies past the end. "Machine16" would be
    // value 15 by that count, but that theme goes by another name, so the lookup finds nothing.
    for (const Theme none :
         {Theme::FromString(""), Theme::FromString("Machine16"), Theme::FromValue(22), Theme::FromChapter(INT_MIN)})
        EXPECT_EQ(none, Theme::None);
}

} // namespace
} // namespace game
