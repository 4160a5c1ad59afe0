#pragma once

#include "game/framework/behaviours/TabGroup.h"
#include "game/framework/screens/BaseOverlay.h"
#include "game/social/avatars/AvatarManager.h"

namespace game {

enum class AvatarType { FACES, FLAGS, CUTE };

/// The window that asks before an avatar is bought.
class ConfirmAvatar final : public engine::Behaviour {
public:
    void ShowConfirmation(const engine::Sprite& p_image, const std::string& p_price, Action p_callback);
    void BuyAvatar();
    void Close();

private:
    engine::Image m_avatar = Child("m_avatar");
    engine::Text m_price = Child("m_price");
    engine::Button m_btnBuy = Child("m_btnBuy").OnClick(this, &ConfirmAvatar::BuyAvatar);
    engine::Button m_btnCancel = Child("m_btnCancel").OnClick(this, &ConfirmAvatar::Close);
    Action m_callback;
};

/// One cell of the grid of avatars.
class AvatarItem final : public engine::Behaviour {
public:
    void BindData(std::shared_ptr<AvatarModel> p_model);
    void CheckIfCurrentSelected() const;
    void OnPurchase() const;
    /// Makes it the player's avatar, until the next log-in.
    void AssignCurrentImage() const;

private:
    void UpdateTitle() const;
    void ApplyPicture() const;

    engine::Button m_avatarTog = Root().OnClick(this, &AvatarItem::OnPurchase);
    engine::Image m_avatarImage = Child("m_avatarImage");
    engine::Text m_titleText = Child("m_titleText");
    engine::Sprite placeholder = m_avatarImage.GetSprite();
    std::shared_ptr<AvatarModel> m_model;
};

/// Lets the player pick a profile picture from faces, flags and cute ones.
class AvatarOverlay final : public BaseGameBundleOverlay<AvatarOverlay> {
public:
    void Open() override;
    /// Shows the first page of the group whose tab is selected.
    void GetAvatarFromTab();
    void IncrementPanel() { ShowPanel(m_currentPanel + 1); }
    void DecrementPanel() { ShowPanel(m_currentPanel - 1); }
    void UpdateItems() const;
    ConfirmAvatar* ConfirmWindow() const { return m_confirmWindow; }

private:
    /// The catalogue's faces, after the picture of a Facebook or Google sign-in.
    static AvatarGroup GetFaceAvatar();
    AvatarGroup GetFlagAvatar() const;
    void BindToItem(AvatarGroup p_avatar);
    void ShowPanel(int panel);
    void PlusMinusToggle() const;
    void OnTabPicked();

    TabGroup m_groupTabs{{Child("m_faceTog"), Child("m_flagTog"), Child("m_cuteTog")}, [this] { OnTabPicked(); }};
    TabGroup m_flagTabs{
        {Child("m_AtoFTog"), Child("m_GtoKTog"), Child("m_LtoPTog"), Child("m_QtoUTog"), Child("m_VtoZTog")},
        [this] { OnTabPicked(); }};
    std::vector<AvatarItem*> m_avatarItem = AttachAll<AvatarItem>("m_avatarItem");
    engine::Button m_incrementButton = Child("m_incrementButton").OnClick(this, &AvatarOverlay::IncrementPanel);
    engine::Button m_decrementButton = Child("m_decrementButton").OnClick(this, &AvatarOverlay::DecrementPanel);
    engine::Button m_btnClose = Child("m_btnClose").OnClick(this, &AvatarOverlay::Close);
    ConfirmAvatar* m_confirmWindow = Attach<ConfirmAvatar>("m_confirmWindow");
    AvatarGroup m_avatarModel;
    int m_maxItem = static_cast<int>(m_avatarItem.size());
    /// Pages count from 1.
    int m_currentPanel = 1;
    int m_maxPanel = 1;
};

} // namespace game
