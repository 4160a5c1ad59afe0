/*
 * Checks how the engine treats data from outside its own memory: JSON text, preferences, the
 * device id, cached bundles, a web address and markup. The tests of stored files damage or block a
 * file in the test's folder, then look at what the engine returns and what is left on disk. Step
 * lets pending writes happen, so its place relative to the damage matters. Fixtures for the device
 * id prepare the disk before or around EngineTest::SetUp, so that the engine starts with it in
 * that state.
 */
#include "engine/assets/Bundle.h"
#include "engine/assets/Packs.h"
#include "engine/host/Frame.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

#include <QResource>

#include <fstream>

namespace engine {
namespace {

struct Prize {
    std::uint64_t coins = 0;
    int level = 1;
    std::vector<std::string> names;
    std::optional<bool> default_;
    JSON_FIELDS(coins, level, names, default_)
};

TEST(JsonRecords, AbsentKeepsTheDefaultAndCoinsKeepAllTheirBits)
{
    // The coins are 2^64 - 1, which a double would round to 2^64. A null level keeps its 1, the
    // unknown "x" is ignored, and the missing names come out as an empty list.
    const auto prize =
        json::ReadText<Prize>(R"({"coins": 18446744073709551615, "level": null, "default": true, "x": 1})");
    ASSERT_TRUE(prize);
    EXPECT_EQ(json::Dump(json::Write(*prize)), R"({"coins":18446744073709551615,"default":true,"level":1,"names":[]})");
}

TEST(JsonRecords, WhatDoesNotFitFailsTheRead)
{
    // 2147483648 is one more than a 32-bit int holds. The last text puts 100,000 nested arrays
    // under an unknown key, so even data that no field wants must fail the read and not exhaust
    // the stack.
    for (const std::string& text :
         std::vector<std::string>{"", "<html>", "[]", "null", R"({"coins": -1})", R"({"coins": "5"})",
                                  R"({"level": 2147483648})", R"({"level": 1.5})", R"({"names": ["a", 1]})",
                                  R"({"x": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}"})
        EXPECT_FALSE(json::ReadText<Prize>(text)) << text.substr(0, 40);
}

using Stored = EngineTest;

TEST_F(Stored, PreferencesLastAndADamagedFileIsSetAside)
{
    Preferences::SetInt("LineCount", 25);
    Preferences::SetString("name", "Zoë\n\"x\"");
    Step();
    // Clears the values in memory with no Step after it, so what the load brings back must have
    // come from the file.
    Preferences::DeleteAll();
    frame::LoadPreferences();
    EXPECT_EQ(Preferences::GetInt("LineCount"), 25);
    EXPECT_EQ(Preferences::GetString("name"), "Zoë\n\"x\"");
    EXPECT_EQ(Preferences::GetInt("name", 3), 3);

    // The object is never closed, so the load keeps none of it. Setting another value then causes
    // a write, which must leave the damaged text under its new name.
    Files::Write(m_folder.Path() / "preferences.json", R"({"LineCount": 2)");
    frame::LoadPreferences();
    Preferences::SetInt("other", 1);
    Step();
    EXPECT_FALSE(Preferences::HasKey("LineCount"));
    EXPECT_EQ(Files::Read(m_folder.Path() / "preferences.json.damaged-1"), R"({"LineCount": 2)");
}

TEST_F(Stored, PreferencesThatCouldNotBeWrittenAreWrittenOnceTheyCan)
{
    // A folder in the file's place fails the write, as a full disk would for a while.
    const auto file = m_folder.Path() / "preferences.json";
    std::filesystem::create_directory(file);
    Preferences::SetString("KeptReceipts", R"(["paid"])");
    Preferences::Save();
    Step();
    EXPECT_TRUE(std::filesystem::is_directory(file));

    std::filesystem::remove(file);
    // No value is set again here: the one that could not be saved must still be waiting.
    Step();
    EXPECT_THAT(Files::Read(file), testing::Optional(testing::HasSubstr("paid")));
}

TEST_F(Stored, AFullDiskFailsTheWriteAndKeepsWhatWasWrittenBefore)
{
    const auto preferences = m_folder.Path() / "preferences.json";
    const auto journal = m_folder.Path() / "tickets.jsonl";
    Preferences::SetString("KeptReceipts", R"(["paid"])");
    Step();
    ASSERT_TRUE(Files::AppendLine(journal, R"({"subject":"first"})"));
    const std::string saved = Files::Read(preferences).value();
    {
        // The limit leaves 4 bytes beyond the saved file, while the new value is at least 12
        // longer. It lasts until the block ends, so the Step after it can succeed.
        const FullDisk disk(saved.size() + 4);
        Preferences::SetString("KeptReceipts", R"(["paid","also paid"])");
        Step();
        EXPECT_EQ(Files::Read(preferences), saved);
        EXPECT_FALSE(Files::AppendLine(journal, R"({"subject":"second, which does not fit"})"));
    }
    Step();
    EXPECT_THAT(Files::Read(preferences), testing::Optional(testing::HasSubstr("also paid")));
    EXPECT_TRUE(Files::AppendLine(journal, R"({"subject":"third"})"));
    // An append that failed must leave no part of its line, or the third would be joined to it.
    EXPECT_EQ(Files::Read(journal), "{\"subject\":\"first\"}\n{\"subject\":\"third\"}\n");
}

/// Makes the device's id file damaged in one way.
using Damage = void (*)(const std::filesystem::path&);

class DamagedDeviceId : public EngineTest, public testing::WithParamInterface<Damage> {
protected:
    void SetUp() override
    {
        // The damage must be there before the engine starts. `file` can be used here because its
        // initialiser needs only m_folder, which the base class has already made.
        GetParam()(file);
        EngineTest::SetUp();
    }

    const std::filesystem::path file = m_folder.Path() / "device-id";
};

TEST_P(DamagedDeviceId, IsSetAsideAndTheNewOneIsKept)
{
    const std::string id = Device::UniqueId();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(Files::Read(file), id) << "the next start would make another guest";
    EXPECT_TRUE(std::filesystem::exists(m_folder.Path() / "device-id.damaged-1"));
}

// One case puts a folder with another inside it in the file's place, which a plain remove cannot
// delete; the other writes a file whose text is no id.
INSTANTIATE_TEST_SUITE_P(
    Stored, DamagedDeviceId,
    testing::Values([](const std::filesystem::path& file) { std::filesystem::create_directories(file / "inner"); },
                    [](const std::filesystem::path& file) { Files::Write(file, "\xf3\x01\x9c 9a\n\xff"); }));

/// A device id as an older start left it, readable by anyone.
class OpenDeviceId : public EngineTest {
protected:
    void SetUp() override
    {
        Files::Write(file, ID);
        std::filesystem::permissions(file, std::filesystem::perms::all);
        EngineTest::SetUp();
    }

    static constexpr const char* ID = "0123456789abcdef0123456789abcdef";
    const std::filesystem::path file = m_folder.Path() / "device-id";
};

// Whoever reads it can play as the guest.
TEST_F(OpenDeviceId, IsKeptForItsOwnerAlone)
{
    EXPECT_EQ(Device::UniqueId(), ID);
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

class DeviceIdOnAFullDisk : public EngineTest {
protected:
    void SetUp() override
    {
        // There is no room only while the base SetUp runs; the limit ends with this function.
        const FullDisk disk(0);
        EngineTest::SetUp();
    }
};

TEST_F(DeviceIdOnAFullDisk, IsWrittenOnceThereIsRoom)
{
    const auto file = m_folder.Path() / "device-id";
    EXPECT_FALSE(std::filesystem::exists(file));
    Step();
    EXPECT_EQ(Files::Read(file), Device::UniqueId()) << "the next start would make another guest";
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(Stored, OnlyTheBundleThatTheAppWasBuiltWithIsCached)
{
    const std::string sound = Files::Read(Files::AssetFolder() / "assetbundles/android/manager").value();
    std::string altered = sound;
    // One flipped bit keeps the length, so a size check alone would not notice it.
    altered[altered.size() / 2] ^= 1;

    EXPECT_FALSE(Bundle::Store("manager", 52, altered));
    EXPECT_FALSE(Bundle::Store("manager", 52, sound.substr(0, 1000)));
    EXPECT_FALSE(Bundle::Store("../../manager", 52, sound));
    // From bundles/52, the name "../../manager" would land directly in the test's folder, hence
    // the second path.
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() / "bundles") ||
                 std::filesystem::exists(m_folder.Path() / "manager"));

    // The Bundle is a temporary that is gone after this statement, so the sprite must hold on to
    // what it needs.
    const Sprite sofa = Bundle::Store("manager", 52, sound)
                            .LoadSprite("Assets/_Casino/Art/Menus/DesignHome/Furnitures/Sofa/Modern_Sofa");
    EXPECT_GT(sofa.PixelSize().x, 0) << "an asset keeps its bundle loaded";
    EXPECT_TRUE(Bundle::IsCached("manager", 52));
    EXPECT_FALSE(Bundle::IsCached("manager", 51));

    // An earlier success must not vouch for the file as it is now: this one differs by a bit and
    // an added byte.
    Files::Write(m_folder.Path() / "bundles/52/manager", altered + "x");
    EXPECT_FALSE(Bundle::IsCached("manager", 52));
    EXPECT_FALSE(Bundle::FromCache("manager", 52));
}

TEST_F(Stored, APackGivesBackPagesThatItReadsAgainAndNothingElse)
{
    const Bundle bundle =
        Bundle::Store("manager", 52, Files::Read(Files::AssetFolder() / "assetbundles/android/manager").value());
    ASSERT_TRUE(bundle);
    const QResource sofa(":/bundles/manager/Assets/_Casino/Art/Menus/DesignHome/Furnitures/Sofa/Modern_Sofa.png");
    const auto bytes = [&sofa] { return std::string(reinterpret_cast<const char*>(sofa.data()), sofa.size()); };
    const std::string before = bytes();
    ASSERT_GT(before.size(), 16'384U);
    packs::ReleasePages(sofa.data(), before.size());
    EXPECT_EQ(bytes(), before);

    // Heap memory has no file to be read from again, so dropping its pages would lose the x's.
    std::vector<char> heap(1 << 20, 'x');
    packs::ReleasePages(heap.data(), heap.size());
    EXPECT_EQ(std::ranges::count(heap, 'x'), std::ssize(heap));

    // All at once: the pages that a picture shares with its neighbours as well.
    const std::string file = std::filesystem::canonical(m_folder.Path() / "bundles/52/manager").string();
    // Adds up the resident kilobytes of the pack's private, non-executable mappings. A header such
    // as "7f00-7f10 r--p ..." sets inPack for the fields below it, until the next header; "Rss: 12
    // kB" then adds 12.
    const auto resident = [&file] {
        std::ifstream map("/proc/self/smaps");
        bool inPack = false;
        long kilobytes = 0;
        for (std::string line; std::getline(map, line);) {
            // A mapping's first line, "begin-end perms offset device inode path", and then its fields, "Name: value".
            const std::string_view first = std::string_view(line).substr(0, line.find(' '));
            if (first.find('-') != std::string_view::npos && !first.ends_with(':'))
                inPack = (line.find(" r--p ") != std::string::npos || line.find(" rw-p ") != std::string::npos) &&
                         line.ends_with(" " + file);
            else if (inPack && line.starts_with("Rss:"))
                kilobytes += std::stol(line.substr(4));
        }
        return kilobytes;
    };
    // Reading first makes pages resident; without that, the later zero would prove nothing.
    EXPECT_EQ(bytes(), before);
    ASSERT_GT(resident(), 0);
    packs::ReleaseAllPages();
    EXPECT_EQ(resident(), 0);
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(std::ranges::count(heap, 'x'), std::ssize(heap));
}

TEST_F(Stored, AnAddressCannotReadALocalFile)
{
    EXPECT_FALSE(Web::SendBlocking({.url = "file://" + (Files::AssetFolder() / "bundles.json").string()}).Succeeded());
}

using Templates = EngineTest;

TEST_F(Templates, MarkupIsOursAloneAndOutsideTextStaysPlain)
{
    const Text label = Template::Named("Disclaimer").Instantiate();
    const std::string hostile = "<b>Bob</b> <img src='x'> &amp;";
    // Only the escaped part may show its brackets: the tags written here vanish from the plain
    // text. SetText takes its text literally, so even "&amp;" stays as typed.
    label.SetMarkup("<color=#FF0000FF><size=150%>Hi</size></color> <link=\"terms\"><u>there</u></link> " +
                    EscapeMarkup(hostile));
    EXPECT_EQ(label.GetText(), "Hi there " + hostile);
    label.SetText(hostile);
    EXPECT_EQ(label.GetText(), hostile);
}

TEST_F(Templates, WhatIsMissingIsReported)
{
    const Node label = Template::Named("Disclaimer").Instantiate();
    EXPECT_FALSE(label.Child("m_nobody"));
    label.Set("nothing", 1);
    label.Play("Nowhere");
    EXPECT_FALSE(Template::Named("Nameless"));
    // One each for the child, the property, the animation and the template that do not exist.
    EXPECT_EQ(TakeDefects().size(), 4U);
}

} // namespace
} // namespace engine
