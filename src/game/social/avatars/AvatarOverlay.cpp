#include "game/social/avatars/AvatarOverlay.h"

#include "engine/core/Strings.h"
#include "game/backend/login/FacebookMngr.h"
#include "game/backend/login/GoogleSignInManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "game/player/data/PlayerDataManager.h"

namespace game {

void ConfirmAvatar::ShowConfirmation(const engine::Sprite& p_image, const std::string& p_price, Action p_callback)
{
    m_avatar.SetSprite(p_image);
    m_price.SetText(p_price + "?");
    m_callback = std::move(p_callback);
    SetActive(true);
}

void ConfirmAvatar::BuyAvatar()
{
    Tools::Run(m_callback);
    Close();
}

void ConfirmAvatar::Close()
{
    m_callback = {};
    SetActive(false);
}

void AvatarItem::BindData(std::shared_ptr<AvatarModel> p_model)
{
    m_model = std::move(p_model);
    CheckIfCurrentSelected();
    UpdateTitle();
    ApplyPicture();
}

void AvatarItem::CheckIfCurrentSelected() const
{
    m_avatarTog.SetSelected(
        m_model && engine::Strings::EqualsIgnoringCase(m_model->Title, PlayerDataManager::Instance()->CurrentAvatar()));
}

void AvatarItem::UpdateTitle() const
{
    // Cells are reused, so one without a caption must not keep that of the last page.
    const std::string description = m_model->Currency == "free" ? m_model->Description : "";
    m_titleText.SetText(m_model->Title == AvatarModel::DEFAULT ? "You" : description);
}

void AvatarItem::ApplyPicture() const
{
    static constexpr double TOO_FEW_PIXELS = 10;

    // A fetch without an address shows its fallback and supersedes one that is still under way.
    if (m_model->AvatarSprite)
        return Tools::FetchPicture(m_avatarImage, {}, m_model->AvatarSprite);
    m_avatarImage.SetSprite(placeholder);
    Tools::FetchPicture(m_avatarImage, m_model->Url(), {}, Guard([this](bool arrived) {
                            const engine::Sprite picture = m_avatarImage.GetSprite();
                            if (arrived && std::min(picture.PixelSize().x, picture.PixelSize().y) > TOO_FEW_PIXELS)
                                m_model->AvatarSprite = picture;
                            else
                                m_avatarImage.SetSprite(placeholder);
                        }));
}

void AvatarItem::OnPurchase() const
{
    AudioManager::Instance()->PlayDefaultTapSound();
    AssignCurrentImage();
}

void AvatarItem::AssignCurrentImage() const
{
    PlayerDataManager* player = PlayerDataManager::Instance();
    player->SetCurrentAvatar(engine::Strings::ToLower(m_model->Title));
    player->SetAvatar(m_model->Url());
    TopBarHUD::Instance()->UpdateAvatar(player->Avatar(), true);
    AvatarOverlay::Instance()->UpdateItems();
}

void AvatarOverlay::Open()
{
    BaseGameBundleOverlay::Open();
    GetAvatarFromTab();
}

void AvatarOverlay::OnTabPicked()
{
    AudioManager::Instance()->PlayDefaultTapSound();
    GetAvatarFromTab();
}

void AvatarOverlay::GetAvatarFromTab()
{
    switch (static_cast<AvatarType>(m_groupTabs.SelectedIndex())) {
    case AvatarType::FACES:
        return BindToItem(GetFaceAvatar());
    case AvatarType::FLAGS:
        return BindToItem(GetFlagAvatar());
    case AvatarType::CUTE:
        return BindToItem(AvatarManager::Instance()->m_cuteItem);
    }
}

AvatarGroup AvatarOverlay::GetFaceAvatar()
{
    AvatarGroup faces = AvatarManager::Instance()->m_faceItem;
    std::erase_if(faces, [](const auto& face) { return face->Title == AvatarModel::DEFAULT; });
    const GoogleSignInManager* google = GoogleSignInManager::Instance();
    if (FacebookMngr::IsLoggedIn() || (google && google->IsLoggedIn())) {
        faces.insert(faces.begin(),
                     std::make_shared<AvatarModel>("", "0.00", "free", PlayerDataManager::Instance()->DefaultAvatar(),
                                                   AvatarModel::DEFAULT, "FB Connected"));
    }
    return faces;
}

AvatarGroup AvatarOverlay::GetFlagAvatar() const
{
    return AvatarManager::Instance()->m_flagPages.at(std::max(m_flagTabs.SelectedIndex(), 0));
}

void AvatarOverlay::BindToItem(AvatarGroup p_avatar)
{
    m_avatarModel = std::move(p_avatar);
    m_maxPanel = std::max(1, (static_cast<int>(m_avatarModel.size()) + m_maxItem - 1) / m_maxItem);
    ShowPanel(1);
}

void AvatarOverlay::ShowPanel(int panel)
{
    m_currentPanel = std::clamp(panel, 1, m_maxPanel);
    std::size_t index = static_cast<std::size_t>(m_currentPanel - 1) * m_maxItem;
    for (AvatarItem* cell : m_avatarItem) {
        cell->SetActive(index < m_avatarModel.size());
        if (index < m_avatarModel.size())
            cell->BindData(m_avatarModel[index++]);
    }
    PlusMinusToggle();
}

void AvatarOverlay::PlusMinusToggle() const
{
    m_incrementButton.SetActive(m_currentPanel < m_maxPanel);
    m_decrementButton.SetActive(m_currentPanel > 1);
}

void AvatarOverlay::UpdateItems() const
{
    for (const AvatarItem* cell : m_avatarItem)
        cell->CheckIfCurrentSelected();
}

} // namespace game
