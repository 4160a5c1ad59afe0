/*
 * Drives a button for one bundle: a tap starts the download if the bundle is not cached, and
 * otherwise selects it and runs the callback.
 */
#include "game/framework/dormant/AssetBundledButton.h"

#include "game/framework/assets/AssetBundleMngr.h"

namespace game {

AssetBundledButton::AssetBundledButton(std::string assetBundleName, Action callback)
    : m_assetBundleName(std::move(assetBundleName)), m_callback(std::move(callback))
{}

void AssetBundledButton::OnTapButton()
{
    AssetBundleMngr* bundles = AssetBundleMngr::Instance();
    if (!bundles->IsCached(m_assetBundleName))
        return bundles->DownloadLevel(m_assetBundleName, this);
    // Set before the callback, which can then read the chosen name.
    AssetBundleMngr::s_assetBundleName = m_assetBundleName;
    Tools::Run(m_callback);
}

void AssetBundledButton::SetProgressBar(double progress) const
{
    m_downloadProgressImage.SetFill(progress);
    // A progress of 0.456 fills the bar to 0.456 and reads "46%".
    m_progressText.SetText(fmt::format("{:.0f}%", progress * 100));
}

void AssetBundledButton::SetInteractable(bool interactable) const
{
    m_button.SetInteractable(interactable);
    for (const engine::Image& image : m_images)
        image.SetTint(interactable ? ENABLED_COLOR : DISABLED_COLOR);
}

} // namespace game
