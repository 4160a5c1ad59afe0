#pragma once

#include "engine/assets/Bundle.h"
#include "game/framework/objects/Managers.h"

namespace game {

class AssetBundledButton;

/// Names the addresses of the bundles, keeps the bundle cache filled and loads bundles.
class AssetBundleMngr final : public MonoManager<AssetBundleMngr> {
public:
    using ProgressHandler = std::function<void(double)>;
    /// The bundle is empty after a failure.
    using BundleHandler = std::function<void(const engine::Bundle&)>;

    static constexpr std::string_view PLATFORM = "android";
    static constexpr int BUNDLE_VERSION = 52;
    static constexpr std::string_view TEMPLATE_ASSET_PATH = "Assets/_Casino/Templates/Canvas/";
    static inline const std::vector<std::string> CACHE_PRIMED_ASSETS{"zadarezidevu"};
    static inline const std::vector<std::string> CACHE_PRIMED_SECONDARY_ASSETS{"manager"};

    /// The bundle of the last `AssetBundledButton` whose action ran.
    static inline std::string s_assetBundleName;

    bool IsCached(std::string_view name) const;
    bool IsBundleDownloading(const std::string& name) const { return downloadingBundles.contains(name); }

    /// Loads from the cache, or else from the bundle's address. A download in flight serves its newest caller only.
    /// The handlers run even when the awaiting routine has stopped, so guard those that capture a screen.
    Routine DownloadAssetBundleAsync(std::string bundle, ProgressHandler OnProgress, BundleHandler OnComplete,
                                     std::string urlOverride = {});
    Routine InstantiateFromAssetBundleAsync(std::string bundle, std::string name, engine::Node parent,
                                            ProgressHandler OnProgress, std::function<void(engine::Node)> OnComplete);

    /// Priming copies the base bundles from the app's own files into the cache.
    Routine PrimeBaseAssetBundles(bool primaryOnly);
    void SecondaryPrimeAssetBundles(Action callback);
    Routine PrimeAssetBundles(std::vector<std::string> names, Action callback);

    /// These block, so they are for cached bundles. What cannot be read is empty.
    engine::Bundle DownloadAssetBundle(std::string_view bundle, std::string_view urlOverride = {}) const;
    engine::Node InstantiateManager(std::string_view name, const engine::Node& parent) const;
    engine::Node InstantiateResource(std::string_view name, const engine::Node& parent) const;
    engine::Node InstantiateFromAssetBundle(std::string_view bundle, std::string_view name,
                                            const engine::Node& parent) const;
    engine::Sprite GetSprite(std::string_view bundle, std::string_view assetPath) const;

    template <class T>
    T* InstantiateComponentFromAssetBundle(std::string_view bundle, std::string_view name,
                                           const engine::Node& parent) const
    {
        return InstantiateFromAssetBundle(bundle, name, parent).Add<T>();
    }

    void DownloadLevel(std::string name, AssetBundledButton* button);
    Routine DownloadBundle(std::string name, engine::Ref<AssetBundledButton> button);
    Routine DownloadBase() { return DownloadAssetBundleAsync("base", {}, {}); }
    Routine DownloadManager() { return DownloadAssetBundleAsync("manager", {}, {}); }

private:
    Routine Watch(std::string bundle, ProgressHandler onProgress, BundleHandler onComplete);

    std::map<std::string, engine::BundleRequest> downloadingBundles;
    std::map<std::string, engine::RoutineHandle> downloadingRoutines;
};

} // namespace game
