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

class AvatarOverlay;

/// One cell of the grid of avatars.
class AvatarItem final : public engine::Behaviour {
public:
    void BindData(std::shared_ptr<AvatarModel> p_model, AvatarType p_type);
    /// Binds it again with its own record, which moves the selection mark.
    void UpdateData() { BindData(m_model, m_avatarType); }
    /// The caption and the picture again.
    void ApplyOutputByType() const;
    void CheckIfCurrentSelected() const;
    void OnPurchase() const;
    /// Makes it the player's avatar, until the next log-in.
    void AssignCurrentImage() const;

private:
    void UpdateTitle() const;
    /// The cached picture when there is one, else a download.
    void ApplyPicture() const;
    /// Shows the picture at that address, or at its place on the picture host for a catalogue avatar.
    void BindPicture(const std::string& p_url) const;

    engine::Button m_avatarTog = Root().OnClick(this, &AvatarItem::OnPurchase);
    engine::Image m_avatarImage = Child("m_avatarImage");
    engine::Text m_titleText = Child("m_titleText");
    engine::Sprite placeholder = m_avatarImage.GetSprite();
    std::shared_ptr<AvatarModel> m_model;
    AvatarType m_avatarType = AvatarType::FACES;
};

/// The faces tab. A player signed in with Facebook or Google sees that picture first.
class FaceAvatar final : public engine::Behaviour {
public:
    explicit FaceAvatar(AvatarOverlay& canvas) : m_canvas(canvas) {}

    void Open();
    void GetFaceAvatar();
    /// Sets the faces that the tab shows.
    void AddFBAvatar();

private:
    AvatarOverlay& m_canvas;
};

/// The flags tab, in five pages by the initial of the country.
class FlagAvatar final : public engine::Behaviour {
public:
    explicit FlagAvatar(AvatarOverlay& canvas) : m_canvas(canvas) {}

    void Open();
    /// Whether the page tabs can be picked.
    void Loaded(bool p_isloaded) const;
    /// Shows the page whose tab is selected.
    void OpenTab();
    void GetFlagAvatar();

private:
    std::vector<engine::Button> m_pageTabs{Child("m_AtoFTog"), Child("m_GtoKTog"), Child("m_LtoPTog"),
                                           Child("m_QtoUTog"), Child("m_VtoZTog")};
    TabGroup m_pages{m_pageTabs, [this] { GetFlagAvatar(); }};
    AvatarOverlay& m_canvas;
};

/// The tab of cute pictures.
class CuteAvatar final : public engine::Behaviour {
public:
    explicit CuteAvatar(AvatarOverlay& canvas) : m_canvas(canvas) {}

    void Open();
    void GetCuteAvatar() const;

private:
    AvatarOverlay& m_canvas;
};

/// Lets the player pick a profile picture from faces, flags and cute ones.
class AvatarOverlay final : public BaseGameBundleOverlay<AvatarOverlay> {
public:
    void Open() override;
    /// Shows the first page of the group whose tab is selected.
    void GetAvatarFromTab();
    /// Starts a group on its first page.
    void ResetPage(AvatarType type);
    /// Shows the page from `startIndex` of this group.
    void BindToItem(AvatarGroup p_avatar);
    void IncrementPanel();
    void DecrementPanel();
    void HideItems() const;
    void PlusMinusToggle() const;
    void UpdateItems() const;
    /// Null until it is first asked for.
    ConfirmAvatar* ConfirmWindow() const { return m_confirmWindow; }
    /// The window that asks before an avatar is bought, made the first time.
    ConfirmAvatar& Confirmation();

    /// The faces that the faces tab shows.
    AvatarGroup m_faceItem;
    AvatarType itemType = AvatarType::FACES;
    /// Of the first avatar of the page shown.
    int startIndex = 0;
    /// Pages count from 1.
    int m_currentPanel = 1;

private:
    void Awake() override;
    void OnTabPicked();

    TabGroup m_groupTabs{{Child("m_faceTog"), Child("m_flagTog"), Child("m_cuteTog")}, [this] { OnTabPicked(); }};
    std::vector<AvatarItem*> m_avatarItem = AttachAll<AvatarItem>("m_avatarItem");
    engine::Node loading = Child("loading");
    engine::Button m_incrementButton = Child("m_incrementButton").OnClick(this, &AvatarOverlay::IncrementPanel);
    engine::Button m_decrementButton = Child("m_decrementButton").OnClick(this, &AvatarOverlay::DecrementPanel);
    engine::Button m_btnClose = Child("m_btnClose").OnClick(this, &AvatarOverlay::Close);
    engine::Node m_confirmPlace = Child("m_confirmPlace");
    ConfirmAvatar* m_confirmWindow = nullptr;
    FaceAvatar* m_faceAvatar = nullptr;
    FlagAvatar* m_flagAvatar = nullptr;
    CuteAvatar* m_cuteAvatar = nullptr;
    AvatarGroup m_avatarModel;
    int m_maxItem = static_cast<int>(m_avatarItem.size());
    int m_maxPanel = 1;
};

} // namespace game
