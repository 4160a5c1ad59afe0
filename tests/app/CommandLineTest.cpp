/*
 * Runs the programs as a user would and checks their exit status and output. A refusal to start
 * means status 2 and a single line that names what was wrong; a script that fails while it runs
 * means status 1. Cases that need files make them in temporary folders.
 */
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::Not;

// Counting line ends, not lines, means that the one line must also be finished with a newline.
void ExpectOneLineRefusal(const ProgramResult& result, const std::string& mention)
{
    EXPECT_EQ(result.status, 2) << result.output;
    EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
    EXPECT_THAT(result.output, HasSubstr(mention));
}

// Covers an unknown flag, a flag without its value, a value of the wrong form, a folder that
// cannot be made because /dev/null is no folder, a script that does not exist and a required flag
// left out. Help is no refusal and ends with status 0.
TEST(CommandLine, ABadFlagIsOneLine)
{
    ExpectOneLineRefusal(RunProgram("stellon-slots", {"--frobnicate"}), "--frobnicate");
    ExpectOneLineRefusal(RunProgram("stellon-slots", {"--config"}), "--config");
    ExpectOneLineRefusal(RunProgram("stellon-drive", {"--size", "wide", "-"}), "--size");
    ExpectOneLineRefusal(RunProgram("stellon-drive", {"--data-dir", "/dev/null/x", "-"}), "/dev/null/x");
    ExpectOneLineRefusal(RunProgram("stellon-drive", {"no-such.drive"}), "no-such.drive");
    ExpectOneLineRefusal(RunProgram("stellon-sandbox", {}), "--data-dir is needed");
    EXPECT_EQ(RunProgram("stellon-slots", {"--help"}).status, 0);
}

TEST(CommandLine, TheSandboxsHelpSaysThatItNeedsItsFolder)
{
    const ProgramResult help = RunProgram("stellon-sandbox", {"--help"});
    ASSERT_EQ(help.status, 0);
    // The pattern cannot cross a line end, so "needed" must stand on the flag's own line.
    EXPECT_THAT(help.output, testing::ContainsRegex("--data-dir DIR +[^\n]*needed"));
}

TEST(CommandLine, TheDriversHelpNamesEveryLineThatAScriptMayHold)
{
    const ProgramResult help = RunProgram("stellon-drive", {"--help"});
    ASSERT_EQ(help.status, 0);
    const std::size_t from = help.output.find("Lines: ");
    const std::size_t to = help.output.find(". See", from);
    // Without "Lines: ", `from` is npos and so is `to`, so this one check covers both marks before
    // the text is cut.
    ASSERT_NE(to, std::string::npos) << help.output;
    std::string list = help.output.substr(from + 7, to - from - 7);
    std::ranges::replace(list, '\n', ' ');
    std::set<std::string> named;
    // For example, "tap, hold and drag" gives the parts "tap" and " hold and drag", and from those
    // the words tap, hold and drag. Comparing whole sets fails for a missing word and for an extra
    // one.
    for (const std::string& part : engine::Strings::Split(list, ","))
        for (const std::string& word : engine::Strings::Split(part, " "))
            if (!word.empty() && word != "and")
                named.insert(word);
    EXPECT_EQ(named, (std::set<std::string>{"until", "gone", "wait", "away", "tap", "hold", "drag", "type", "back",
                                            "link", "settle", "expect", "screens", "shot", "size", "monkey"}));
}

TEST(CommandLine, ABadConfigurationNamesTheFileAndTheKeyButNoValue)
{
    const drive::TemporaryFolder folder;
    const std::string file = folder.Path() / "game.json";
    // The cases put "hunter2" where a value goes, so finding it in the output means that a value
    // was shown. The first text lacks its closing brace; a nested key is named by its dotted path.
    for (const auto& [text, mention] : std::map<std::string, std::string>{
             {R"({"swrveApiKey": "hunter2")", "is not a JSON object"},
             {R"({"swrveApiKy": "hunter2"})", R"(unknown key "swrveApiKy")"},
             {R"({"swrveAppId": "hunter2"})", R"("swrveAppId" has the wrong type)"},
             {R"({"resources": {"a": "hunter2"}})", R"("resources.a" has the wrong type)"},
             {R"({"platform": "hunter2"})", R"("platform")"},
             {R"({"trustedCertificate": "hunter2"})", R"("trustedCertificate")"},
             {R"({"trustedCertificate": "-----BEGIN CERTIFICATE-----\nhunter2\n-----END CERTIFICATE-----\n"})",
              R"("trustedCertificate" is not a PEM certificate)"},
         }) {
        engine::Files::Write(file, text);
        const ProgramResult result = RunProgram("stellon-slots", {"--config", file, "--data-dir", folder.Path()});
        ExpectOneLineRefusal(result, fmt::format("{}: {}", file, mention));
        EXPECT_THAT(result.output, Not(HasSubstr("hunter2")));
    }
}

TEST(CommandLine, AWorldThatCannotBeOpenedIsNamedInsteadOfPassingForANetworkFailure)
{
    const auto random = [](const std::filesystem::path& world) { engine::Files::Write(world, std::string(4096, 'Z')); };
    // SQLite then opens the world for reading only, as it does a read-only file.
    const auto shmAsFolder = [](const std::filesystem::path& world) {
        std::filesystem::create_directory(world.string() + "-shm");
    };
    // Two programs with two kinds of damage make four runs, each in a fresh folder.
    for (const auto& [program, script] :
         std::map<std::string, std::vector<std::string>>{{"stellon-drive", {"-"}}, {"stellon-sandbox", {}}}) {
        for (const auto& [damage, mention] :
             std::vector<std::pair<std::function<void(const std::filesystem::path&)>, std::string>>{
                 {random, "file is not a database"}, {shmAsFolder, "attempt to write a readonly database"}}) {
            const drive::TemporaryFolder folder;
            const std::filesystem::path world = folder.Path() / "sandbox" / "sandbox.sqlite";
            // An undamaged run first creates the world, so that there is a file to damage.
            ASSERT_EQ(RunProgram("stellon-drive", {"--data-dir", folder.Path(), "-"}).status, 0);
            damage(world);
            std::vector<std::string> arguments{"--data-dir", folder.Path()};
            arguments.insert(arguments.end(), script.begin(), script.end());
            const ProgramResult result = RunProgram(program, arguments, "settle\n");
            ExpectOneLineRefusal(result, fmt::format("{}: {}", world.string(), mention));
        }
    }
}

TEST(CommandLine, AFailedScriptLineIsNamedWithTheOpenScreens)
{
    const ProgramResult result =
        RunProgram("stellon-drive", {"-"}, "until LoadingOverlay\nexpect ProgressLoadingOverlay/m_progressText Nope\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.output, testing::AllOf(HasSubstr("line 2"), HasSubstr("Open screens:\nLoadingOverlay")));
}

} // namespace
} // namespace game
