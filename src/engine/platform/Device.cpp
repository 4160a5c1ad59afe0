#include "engine/platform/Device.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/host/Frame.h"
#include "engine/host/Qt.h"
#include "engine/host/Stage.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scene.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QSysInfo>
#include <QUrl>
#include <QUuid>

#include <fmt/format.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

/// As the game makes them: 32 hexadecimal digits.
bool IsDeviceId(std::string_view text)
{
    return text.size() == 32 && text.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

struct {
    Platform platform = Platform::Android;
    bool networkReachable = true;
    bool keepScreenAwake = false;
    bool quitRequested = false;
    bool idUnsaved = false;
    std::vector<std::string> openedUrls;
} g_device;

struct {
    bool backPending = false;
    bool backPressed = false;
    Node frontSheet;
    bool multiTouch = true;
    int touchCount = 0;
} g_input;

} // namespace

Platform Device::CurrentPlatform()
{
    return g_device.platform;
}

void Device::SetPlatform(Platform platform)
{
    g_device.platform = platform;
}

std::string Device::AppVersion()
{
    return STELLON_VERSION;
}

std::string Device::Model()
{
    return "Desktop " + QSysInfo::currentCpuArchitecture().toStdString();
}

std::string Device::OperatingSystem()
{
    return QSysInfo::prettyProductName().toStdString();
}

Device::Hardware Device::DescribeHardware()
{
    const auto battery = [](const std::string& fact) {
        return Strings::Trim(Files::Read("/sys/class/power_supply/BAT0/" + fact).value_or(""));
    };
    const auto percent = Strings::ToNumber<double>(battery("capacity"));
    return {.name = QSysInfo::machineHostName().toStdString(),
            .type = "Desktop",
            .processor = QSysInfo::currentCpuArchitecture().toStdString(),
            .memoryMegabytes = sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20,
            .batteryStatus = percent ? battery("status") : "Unknown",
            .batteryLevel = percent ? std::optional(*percent / 100) : std::nullopt};
}

std::string Device::UniqueId()
{
    // It opens a guest's account, so it is kept apart from the preferences and never comes from the game's seed.
    static const std::string id = [] {
        const auto file = Files::DataFolder() / "device-id";
        std::string known = Strings::Trim(Files::Read(file).value_or(""));
        // Anything else stands for a damaged one. Left as it is, a folder in its place made a new id, and so a new
        // guest, at every start, and random bytes were sent as the id.
        std::error_code error;
        if (!IsDeviceId(known) && fs::exists(fs::symlink_status(file, error))) {
            Files::SetAside(file);
            known.clear();
        }
        if (known.empty()) {
            known = QUuid::createUuid().toString(QUuid::Id128).toStdString();
            g_device.idUnsaved = !Files::Write(file, known);
            if (g_device.idUnsaved)
                Log::Error(fmt::format("{} cannot be written yet", file.string()));
        }
        // Whoever reads it can play as the guest, as an older start may have let anyone.
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, error);
        return known;
    }();
    return id;
}

void frame::KeepDeviceId()
{
    // On a full disk, the guest that the id opens would be lost at the next start, which would make another one.
    if (!g_device.idUnsaved)
        return;
    const auto file = Files::DataFolder() / "device-id";
    g_device.idUnsaved = !Files::Write(file, Device::UniqueId());
    std::error_code error;
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, error);
}

std::string Device::AdvertisingId()
{
    return {};
}

std::string Device::TimeZoneName()
{
    return QDateTime::currentDateTime().timeZoneAbbreviation().toStdString();
}

bool Device::IsNetworkReachable()
{
    return g_device.networkReachable;
}

void Device::SetNetworkReachable(bool reachable)
{
    g_device.networkReachable = reachable;
}

bool Device::KeepsScreenAwake()
{
    return g_device.keepScreenAwake;
}

void Device::SetKeepScreenAwake(bool keepAwake)
{
    g_device.keepScreenAwake = keepAwake;
}

void Device::OpenUrl(std::string_view url)
{
    if (Stage::Current().IsHeadless())
        g_device.openedUrls.emplace_back(url);
    else
        QDesktopServices::openUrl(QUrl(ToQt(url)));
}

const std::vector<std::string>& Device::OpenedUrls()
{
    return g_device.openedUrls;
}

void Device::CopyToClipboard(std::string_view text)
{
    QGuiApplication::clipboard()->setText(ToQt(text));
}

void Device::Quit()
{
    g_device.quitRequested = true;
}

bool Input::BackPressed(const Node& sheet)
{
    return g_input.backPressed && g_input.frontSheet == sheet;
}

int Input::TouchCount()
{
    return g_input.multiTouch ? g_input.touchCount : std::min(g_input.touchCount, 1);
}

void Input::SetMultiTouchEnabled(bool enabled)
{
    g_input.multiTouch = enabled;
}

void frame::BeginInput()
{
    g_input.backPressed = std::exchange(g_input.backPending, false);
    if (!g_input.backPressed)
        return;
    g_input.frontSheet = {};
    for (const Node& kept : Scene::PersistentRoot().DirectChildren()) {
        if (kept.IsActive() && kept.HasProperty("isScreen"))
            g_input.frontSheet = kept;
    }
}

void frame::PressBackKey()
{
    g_input.backPending = true;
}

void frame::SetTouchCount(int count)
{
    g_input.touchCount = count;
}

bool frame::IsQuitRequested()
{
    return g_device.quitRequested;
}

} // namespace engine
