/*
 * Ties a scene button to a tap handler and gathers the bar, text and images that show a bundle's
 * download. The setters can be const because they change scene objects rather than members.
 */
#pragma once

#include "game/framework/Framework.h"

namespace game {

/// A button that downloads its bundle, showing the progress, before it runs its action.
class AssetBundledButton final : public engine::Behaviour {
public:
    AssetBundledButton(std::string assetBundleName, Action callback);

    void OnTapButton();
    void SetDLLock(bool shown) const { m_downloadObject.SetActive(shown); }
    void SetProgressBar(double progress) const;
    void SetInteractable(bool interactable) const;

    engine::Color DISABLED_COLOR;
    engine::Color ENABLED_COLOR;

private:
    // Members are initialised in declaration order, so the handler is registered before the bundle
    // name and the action are set.
    engine::Button m_button = Root().OnClick(this, &AssetBundledButton::OnTapButton);
    engine::Node m_downloadObject = Root().FindChild("m_downloadObject");
    engine::Bar m_downloadProgressImage = Child("m_downloadProgressImage");
    engine::Text m_progressText = Child("m_progressText");
    std::vector<engine::Image> m_images = Children<engine::Image>("m_images");
    std::string m_assetBundleName;
    Action m_callback;
};

} // namespace game
