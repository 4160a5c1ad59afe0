/*
 * Implements the fixture that starts the game against a local sandbox and lets a test drive,
 * disturb and inspect it. Launch comes first, since it makes the driver that the other helpers use
 * and hooks into the web and audio layers to record requests and clips. Account changes go
 * straight to the sandbox, and the game notices them when it next asks or, through Rearrange, logs
 * in again. RunProgram stands apart and runs a separate process.
 */
#include "support/GameTest.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/host/Qt.h"
#include "engine/host/Stage.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "game/framework/Profile.h"
#include "game/framework/startup/GameLoader.h"
#include "game/player/data/PlayerDataManager.h"

#include <QImage>
#include <QProcess>

#include <fmt/format.h>

#include <algorithm>

namespace game {

void GameTest::Launch(drive::Driver::Options options, const engine::Json& configuration)
{
    // The flag belongs to the process, not the fixture, so a second test in the same process
    // throws here too.
    if (static bool launched = false; std::exchange(launched, true))
        throw std::logic_error("The game starts once in a process: run the tests through CTest");
    if (!configuration.is_null()) {
        // The file has to exist before the driver is made, as the driver gets only its path.
        options.configFile = m_folder.Path() / "configuration.json";
        engine::Files::Write(*options.configFile, configuration.dump());
    }
    m_driver = std::make_unique<drive::Driver>(options);

    engine::AudioSource::Played.Subscribe(this, [this](const engine::AudioClip& clip) { m_clips.insert(clip.Name()); });
    engine::Web::SetWireTap([this](const engine::WebRequest& request) -> std::optional<engine::WireFault> {
        // Recorded before any spoiling, so Requests also lists those that got a fault or a made-up
        // answer.
        m_requests.push_back(request);
        for (Spoiler& spoiler : m_spoilers) {
            // The count drops only when the address matches. Spoilers are tried in the order they
            // were added, so two answers queued for the same address are given first to last, and
            // a used-up one lets the request pass on.
            if (engine::Strings::Contains(request.url, spoiler.urlPart) && spoiler.times-- > 0)
                return spoiler.fault;
        }
        return onRequest ? onRequest(request) : std::nullopt;
    });
}

void GameTest::LaunchToLobby(const engine::Json& configuration)
{
    Launch({.player = Player::Veteran}, configuration);
    Play("settle");
}

void GameTest::TearDown()
{
    // The game shuts down first, so that defects from its shutdown are taken as well.
    m_driver.reset();
    EXPECT_THAT(engine::TakeDefects(), testing::IsEmpty());
}

std::string GameTest::TextOf(std::string_view target)
{
    const std::vector<engine::Node> matches = drive::Inspector::Find(target);
    const auto texts = drive::Inspector::Texts(matches.empty() ? engine::Node() : matches.front());
    return texts.empty() ? "(nothing shows)" : texts.front();
}

void GameTest::ExpectRowsWholeAtEachShape(std::string_view rowTarget, const std::vector<std::string>& texts,
                                          const std::vector<std::pair<int, int>>& shapes)
{
    std::vector<std::pair<std::string, std::string>> targetsAndTexts;
    // The pattern is known only at run time, hence fmt::runtime. "List/label[{}]" becomes
    // "List/label[0]" for the first text.
    for (std::size_t row = 0; row < texts.size(); ++row)
        targetsAndTexts.emplace_back(fmt::format(fmt::runtime(rowTarget), row), texts[row]);
    ExpectWholeAtEachShape(targetsAndTexts, shapes);
}

void GameTest::ExpectWholeAtEachShape(const std::vector<std::pair<std::string, std::string>>& targetsAndTexts,
                                      const std::vector<std::pair<int, int>>& shapes)
{
    for (const auto& [width, height] : shapes) {
        Play(fmt::format("size {} {}\nwait 0.5", width, height));
        for (const auto& [target, text] : targetsAndTexts) {
            const std::vector<engine::Node> labels = drive::Inspector::Find(target);
            // A missing or ambiguous label ends the whole check, including the shapes still to
            // come.
            ASSERT_EQ(labels.size(), 1U) << target;
            EXPECT_EQ(engine::Text(labels.front()).GetText(), text) << target;
            EXPECT_FALSE(labels.front().GetBool("truncated"))
                << target << " " << text << " at " << width << "x" << height;
        }
    }
}

void GameTest::Spoil(std::string urlPart, engine::WireFault fault, int times)
{
    m_spoilers.push_back({std::move(urlPart), std::move(fault), times});
}

void GameTest::Answer(std::string urlPart, std::string body, int times)
{
    Spoil(std::move(urlPart), {engine::WireFault::Kind::Answer, 200, std::move(body)}, times);
}

std::vector<engine::WebRequest> GameTest::Requests(std::string_view urlPart) const
{
    std::vector<engine::WebRequest> matches;
    std::ranges::copy_if(m_requests, std::back_inserter(matches),
                         [urlPart](const auto& request) { return engine::Strings::Contains(request.url, urlPart); });
    return matches;
}

sandbox::Player GameTest::Account()
{
    sandbox::Player copy;
    // Copies inside the sandbox's Run, so the caller holds a snapshot that later spins or edits do
    // not change.
    EditAccount([&copy](sandbox::World&, const sandbox::Player& player) { copy = player; });
    return copy;
}

void GameTest::EditAccount(const std::function<void(sandbox::World&, sandbox::Player&)>& edit)
{
    // The id comes from the preferences when the capture is made, before the sandbox runs the
    // edit. Without a matching player this throws.
    Sandbox().Run([&, id = engine::Preferences::GetString("playerId")](sandbox::World& world) {
        sandbox::Player* player = world.FindPlayer(id);
        if (!player)
            throw std::logic_error("Nobody has logged in");
        edit(world, *player);
    });
}

void GameTest::Rearrange(const std::function<void(sandbox::World&, sandbox::Player&)>& edit)
{
    EditAccount(edit);
    engine::Scene::Load(GameLoader::SCENE);
    // Waits for the loading screen first; otherwise the old lobby, still idle, could pass as
    // settled.
    Play("until LoadingOverlay\nsettle");
}

void GameTest::RearrangeToLevelUpFrom(int level)
{
    // With 0 of 1 experience, a single point is enough for the next level.
    Rearrange([level](sandbox::World&, sandbox::Player& player) {
        player.level = level;
        player.exp = 0;
        player.expNextLevel = 1;
    });
}

void GameTest::ExpectBalancesMatchSandbox()
{
    const sandbox::Player account = Account();
    EXPECT_EQ(PlayerDataManager::Instance()->Coins(), account.coins);
    EXPECT_EQ(PlayerDataManager::Instance()->Diamonds(), account.diamonds);
    // A tournament shows its own coins there.
    if (IsOpen("TopBarHUD") && Profile::GetOnTournament() == 0) {
        const auto shown = drive::Inspector::Texts(drive::Inspector::Find("TopBarHUD").front());
        EXPECT_THAT(shown, testing::Contains(engine::Strings::Grouped(account.coins)));
        EXPECT_THAT(shown, testing::Contains(engine::Strings::Grouped(account.diamonds)));
    }
}

QRect GameTest::PixelsOf(const engine::Node& target)
{
    // Pixels per screen unit, taken from the height: 1000 pixels over 20 units make 50.
    const double pixels = engine::Camera::ScreenPixels().y / engine::Camera::ScreenSize().y;
    const engine::Vec2 centre = target.ScreenPosition() * pixels;
    const engine::Vec2 half = target.Size() * (pixels / 2);
    // A QRect made of two corners includes both, hence the -1: centre 100 and half 20 cover pixels
    // 80 to 119, which are 40.
    return QRect(QPoint(static_cast<int>(centre.x - half.x), static_cast<int>(centre.y - half.y)),
                 QPoint(static_cast<int>(centre.x + half.x) - 1, static_cast<int>(centre.y + half.y) - 1));
}

std::vector<std::string> GameTest::SpoiltWhilePaintedInParts(const std::map<std::string, QRect>& areas,
                                                             Seconds duration)
{
    engine::Stage& stage = engine::Stage::Current();
    int frame = 0;
    std::vector<std::string> spoilt;
    Game().afterEachFrame = [&] {
        // Painted on every frame, compared or not, so that partial painting builds up over time.
        // The copy keeps these pixels while the stage renders the whole picture.
        const QImage inParts = stage.Render().copy();
        if (++frame % 5 != 0)
            return;
        const QImage& whole = stage.RenderWhole();
        for (const auto& [name, area] : areas) {
            int differing = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) {
                    const QRgb a = inParts.pixel(x, y);
                    const QRgb b = whole.pixel(x, y);
                    // Counts a pixel when its most different colour channel is off by more than
                    // 24: 100 against 124 passes, 100 against 125 counts.
                    differing += std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                           std::abs(qBlue(a) - qBlue(b))}) > 24;
                }
            if (differing > 0)
                spoilt.push_back(fmt::format("frame {}, {}: {} pixels", frame, name, differing));
        }
    };
    Advance(duration);
    // The callback refers to local variables of this method, so it must be gone before the return.
    Game().afterEachFrame = nullptr;
    return spoilt;
}

int GameTest::TimesPlayed(const std::string& clip) const
{
    return static_cast<int>(m_clips.count(clip));
}

std::vector<engine::Json> GameTest::Journal(std::string_view file)
{
    std::vector<engine::Json> records;
    // A file that cannot be read gives no records instead of an error.
    const std::string text = engine::Files::Read(engine::Files::DataFolder() / file).value_or("");
    for (const std::string& line : engine::Strings::Split(text, "\n")) {
        if (!line.empty())
            records.push_back(engine::json::Parse(line));
    }
    return records;
}

ProgramResult RunProgram(const std::string& name, const std::vector<std::string>& arguments, std::string_view input)
{
    // A program beside the test binary wins; otherwise the bare name is left to the search on the
    // PATH.
    const std::filesystem::path ours = std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
    QStringList words;
    for (const std::string& argument : arguments)
        words << engine::ToQt(argument);

    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(engine::ToQt(std::filesystem::exists(ours) ? ours.string() : name), words);
    process.write(engine::ToBytes(input));
    // Ends the input, so that a program reading to its end can finish; the wait below has no time
    // limit.
    process.closeWriteChannel();
    // A program that fails to start or crashes gives -1, apart from any exit code it could return
    // itself.
    const bool exited = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit;
    return {exited ? process.exitCode() : -1, process.readAll().toStdString()};
}

} // namespace game
