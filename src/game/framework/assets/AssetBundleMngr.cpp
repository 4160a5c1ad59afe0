/*
 * Builds the addresses of asset bundles and loads them in two ways. The asynchronous way keeps one
 * request per bundle and a watcher routine that reports progress, forgets the request and then
 * calls the handler. The blocking way makes a request of its own and finishes it on the spot.
 * Priming runs the asynchronous way over the bundles carried by the app, reading them from its own
 * files.
 */
#include "game/framework/assets/AssetBundleMngr.h"

#include "engine/platform/Files.h"
#include "game/backend/tarnel/TarnelLog.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/dormant/AssetBundledButton.h"
#include "services/Configuration.h"

namespace game {

namespace {

std::string Address(std::string_view bundle, std::string_view urlOverride = {})
{
    if (!urlOverride.empty())
        return std::string(urlOverride);
    // No separator is put after the endpoint, so the configured value has to end with one. The
    // result ends in, for example, "android/manager".
    return fmt::format("{}{}/{}", services::Config().assetBundleStorageEndpoint, AssetBundleMngr::PLATFORM, bundle);
}

std::string AddressInApp(std::string_view bundle)
{
    return fmt::format("{}/assetbundles/{}/{}", engine::Files::AssetFolder().string(), AssetBundleMngr::PLATFORM,
                       bundle);
}

// The bundle's name is also a folder inside it: bundle "a" and name "B" give
// "Assets/_Casino/Templates/Canvas/a/B".
std::string TemplatePath(std::string_view bundle, std::string_view name)
{
    return fmt::format("{}{}/{}", AssetBundleMngr::TEMPLATE_ASSET_PATH, bundle, name);
}

bool IsCarriedByTheApp(std::string_view bundle)
{
    const auto lists = {&AssetBundleMngr::CACHE_PRIMED_ASSETS, &AssetBundleMngr::CACHE_PRIMED_SECONDARY_ASSETS};
    return std::ranges::any_of(lists, [bundle](const auto* names) { return std::ranges::count(*names, bundle) > 0; });
}

} // namespace

bool AssetBundleMngr::IsCached(std::string_view name) const
{
    // Asks for the same version that the requests in this class are made with.
    return engine::Bundle::IsCached(name, BUNDLE_VERSION);
}

Routine AssetBundleMngr::DownloadAssetBundleAsync(std::string bundle, ProgressHandler OnProgress,
                                                  BundleHandler OnComplete, std::string urlOverride)
{
    // A request in flight is reused, and then the caller's urlOverride has no effect.
    if (IsBundleDownloading(bundle)) {
        Tarnel::Log("DownloadAssetBundleAsync: Continue downloading " + bundle);
    } else {
        const std::string address = Address(bundle, urlOverride);
        downloadingBundles.try_emplace(bundle, address, BUNDLE_VERSION);
        Tarnel::Log(fmt::format("DownloadAssetBundleAsync: Downloading {} bundle from url: {}", bundle, address));
    }
    const engine::RoutineHandle watcher = StartRoutine(Watch(bundle, std::move(OnProgress), std::move(OnComplete)));
    // The new watcher takes the place of the earlier one, which is stopped, so the earlier
    // caller's handlers are no longer called. Watch waits at least one frame before it erases its
    // entry, so the handle is stored here first.
    std::exchange(downloadingRoutines[bundle], watcher).Stop();
    co_await watcher;
}

Routine AssetBundleMngr::Watch(std::string bundle, ProgressHandler onProgress, BundleHandler onComplete)
{
    // The reference stays valid while other downloads come and go, because a std::map does not
    // move its elements. It dies with the erase below, so the result and the error are read before
    // that.
    engine::BundleRequest& request = downloadingBundles.at(bundle);
    // Checked after the wait, so even a request that is done at once reports progress once and
    // takes a frame.
    do {
        if (onProgress)
            onProgress(request.Progress());
        co_await NextFrame();
    } while (!request.IsDone());

    const engine::Bundle loaded = request.Result();
    if (!loaded)
        Tarnel::Log(fmt::format("DownloadAssetBundleAsync: Error for {} with status {}", bundle, request.Error()),
                    "ERR");
    // Forgotten before the handler runs, which may well ask for the same bundle again.
    downloadingBundles.erase(bundle);
    downloadingRoutines.erase(bundle);
    if (onComplete)
        onComplete(loaded);
}

Routine AssetBundleMngr::InstantiateFromAssetBundleAsync(std::string bundle, std::string name, engine::Node parent,
                                                         ProgressHandler OnProgress,
                                                         std::function<void(engine::Node)> OnComplete)
{
    // The handler captures by value because it runs after this function has returned. The bundle
    // name is passed as a copy: moving it could empty the string before the lambda captures it, as
    // the order in which arguments are evaluated is not fixed.
    return DownloadAssetBundleAsync(bundle, std::move(OnProgress), [=](const engine::Bundle& loaded) {
        const engine::Node object = loaded.LoadTemplate(TemplatePath(bundle, name)).Instantiate(parent);
        if (OnComplete)
            OnComplete(object);
    });
}

Routine AssetBundleMngr::PrimeBaseAssetBundles(bool primaryOnly)
{
    co_await PrimeAssetBundles(CACHE_PRIMED_ASSETS, {});
    if (!primaryOnly)
        co_await PrimeAssetBundles(CACHE_PRIMED_SECONDARY_ASSETS, {});
}

void AssetBundleMngr::SecondaryPrimeAssetBundles(Action callback)
{
    // Returns at once; the callback comes when the routine has gone through the list.
    StartRoutine(PrimeAssetBundles(CACHE_PRIMED_SECONDARY_ASSETS, std::move(callback)));
}

// Takes the names by value so that they outlive the caller's list across the waits. Bundles are
// loaded one after the other, and those already cached are skipped. A failed load does not stop
// the loop, and the callback runs at the end regardless.
Routine AssetBundleMngr::PrimeAssetBundles(std::vector<std::string> names, Action callback)
{
    for (const std::string& name : names) {
        if (!IsCached(name))
            co_await DownloadAssetBundleAsync(name, {}, {}, AddressInApp(name));
    }
    Tools::Run(callback);
}

// An override wins, then the app's own files for a base bundle, then the server.
engine::Bundle AssetBundleMngr::DownloadAssetBundle(std::string_view bundle, std::string_view urlOverride) const
{
    // A base bundle comes with the app. Asked for before it is primed, as a furniture drop during the tutorial asks for
    // the secondary one, it is read from there: fetched from the server, the whole game stood still until its
    // megabytes had arrived, for minutes on a slow network.
    const std::string address =
        urlOverride.empty() && IsCarriedByTheApp(bundle) ? AddressInApp(bundle) : Address(bundle, urlOverride);
    Tarnel::Log(fmt::format("DownloadAssetBundle: Downloading {} bundle from url: {}", bundle, address));
    engine::BundleRequest request(address, BUNDLE_VERSION);
    // Blocks until the request is done, whether it succeeds or fails.
    request.Finish();
    if (!request.Result())
        Tarnel::Log(fmt::format("DownloadAssetBundle: Error for {} with status {}", bundle, request.Error()), "ERR");
    return request.Result();
}

// The name follows the template folder directly, without the bundle's folder that TemplatePath
// would add.
engine::Node AssetBundleMngr::InstantiateManager(std::string_view name, const engine::Node& parent) const
{
    return DownloadAssetBundle("manager")
        .LoadTemplate(fmt::format("{}{}", TEMPLATE_ASSET_PATH, name))
        .Instantiate(parent);
}

engine::Node AssetBundleMngr::InstantiateResource(std::string_view name, const engine::Node& parent) const
{
    // Depends on the bundle name left behind by the last button, so the result changes with what
    // the player opened.
    return InstantiateFromAssetBundle(s_assetBundleName, name, parent);
}

engine::Node AssetBundleMngr::InstantiateFromAssetBundle(std::string_view bundle, std::string_view name,
                                                         const engine::Node& parent) const
{
    return DownloadAssetBundle(bundle).LoadTemplate(TemplatePath(bundle, name)).Instantiate(parent);
}

engine::Sprite AssetBundleMngr::GetSprite(std::string_view bundle, std::string_view assetPath) const
{
    // The path is used as given, with no folder or prefix added.
    return DownloadAssetBundle(bundle).LoadSprite(assetPath);
}

void AssetBundleMngr::DownloadLevel(std::string name, AssetBundledButton* button)
{
    StartRoutine(DownloadBundle(std::move(name), button));
}

// Makes its own request outside downloadingBundles, so IsBundleDownloading does not report it.
Routine AssetBundleMngr::DownloadBundle(std::string name, engine::Ref<AssetBundledButton> button)
{
    engine::BundleRequest request(Address(name), BUNDLE_VERSION);
    while (!request.IsDone()) {
        // Tested anew each frame, since the button can disappear with its screen while the
        // download goes on.
        if (button) {
            button->SetDLLock(true);
            button->SetProgressBar(request.Progress());
        }
        co_await NextFrame();
    }

    // Unlocks after a success and leaves the lock on after a failure, so that the button does not
    // open a level that is not there.
    if (button)
        button->SetDLLock(!request.Result());
    if (!request.Result())
        co_return;
    AudioManager::Instance()->PlaySound("sfx_downloadcomplete");
    // Presses the button for the player, but only if it is still on show.
    if (button && button->IsActive())
        button->OnTapButton();
}

} // namespace game
