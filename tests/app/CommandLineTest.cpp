#include "engine/platform/Files.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::Not;

void ExpectOneLineRefusal(const ProgramResult& result, const std::string& mention)
{
    EXPECT_EQ(result.status, 2) << result.output;
    EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
    EXPECT_THAT(result.output, HasSubstr(mention));
}

TEST(CommandLine, ABadFlagIsOneLine)
{
    ExpectOneLineRefusal(RunProgram("stellon-slots", {"--frobnicate"}), "--frobnicate");
    ExpectOneLineRefusal(RunProgram("stellon-slots", {"--config"}), "--config");
    ExpectOneLineRefusal(RunProgram("stellon-drive", {"--size", "wide", "-"}), "--size");
    ExpectOneLineRefusal(RunProgram("stellon-drive", {"--data-dir", "/dev/null/x", "-"}), "/dev/null/x");
    ExpectOneLineRefusal(RunProgram("stellon-drive", {"no-such.drive"}), "no-such.drive");
    EXPECT_EQ(RunProgram("stellon-slots", {"--help"}).status, 0);
}

TEST(CommandLine, ABadConfigurationNamesTheFileAndTheKeyButNoValue)
{
    const drive::TemporaryFolder folder;
    const std::string file = folder.Path() / "game.json";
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
    for (const auto& [program, script] :
         std::map<std::string, std::vector<std::string>>{{"stellon-drive", {"-"}}, {"stellon-sandbox", {}}}) {
        const drive::TemporaryFolder folder;
        const std::filesystem::path world = folder.Path() / "sandbox" / "sandbox.sqlite";
        std::filesystem::create_directories(world.parent_path());
        engine::Files::Write(world, std::string(4096, '\x5a'));
        std::vector<std::string> arguments{"--data-dir", folder.Path()};
        arguments.insert(arguments.end(), script.begin(), script.end());
        const ProgramResult result = RunProgram(program, arguments, "settle\n");
        ExpectOneLineRefusal(result, fmt::format("{}: file is not a database", world.string()));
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
