/*
 * Drives the avatar picker: a tab chooses a group, the group's panel hands its list to the
 * overlay, and the overlay spreads one page of it over a fixed set of reused cells. Page state
 * lives in the overlay and is shared by the three panels, so a panel must reset it before it binds
 * a new list. Cells hold shared records, and a downloaded picture is kept on the record, so paging
 * back needs no second download. Tapping a cell stores the choice with the player, then refreshes
 * the top bar and the visible cells.
 */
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
    // The callback has to run before Close, which empties it. Cancelling goes straight to Close,
    // so nothing runs.
    Tools::Run(m_callback);
    Close();
}

void ConfirmAvatar::Close()
{
    m_callback = {};
    SetActive(false);
}

namespace {

bool HasSignInPicture()
{
    const GoogleSignInManager* google = GoogleSignInManager::Instance();
    return FacebookMngr::IsLoggedIn() || (google && google->IsLoggedIn());
}

} // namespace

void AvatarItem::BindData(std::shared_ptr<AvatarModel> p_model, AvatarType p_type)
{
    m_model = std::move(p_model);
    m_avatarType = p_type;
    // A reused cell would otherwise show the previous avatar's picture while the new one loads.
    m_avatarImage.SetSprite(placeholder);
    CheckIfCurrentSelected();
    ApplyOutputByType();
}

void AvatarItem::ApplyOutputByType() const
{
    // Both steps read the record without a null test, so a cell must have been bound first.
    UpdateTitle();
    ApplyPicture();
}

void AvatarItem::CheckIfCurrentSelected() const
{
    // The choice is kept in lower case, whatever the case of the title.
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
    // A fetch without an address shows its fallback and supersedes one that is still under way.
    if (m_model->AvatarSprite)
        Tools::FetchPicture(m_avatarImage, {}, m_model->AvatarSprite);
    else
        BindPicture(m_model->AvatarString);
}

void AvatarItem::BindPicture(const std::string& p_url) const
{
    static constexpr double TOO_FEW_PIXELS = 10;

    const std::string url = m_model->Title == AvatarModel::DEFAULT ? p_url : AvatarModel::CatalogueUrl(p_url);
    Tools::FetchPicture(m_avatarImage, url, {}, Guard([this](bool arrived) {
                            const engine::Sprite picture = m_avatarImage.GetSprite();
                            // The shorter side must exceed 10 pixels: a 10 by 200 picture is
                            // rejected and the placeholder returns. A rejected picture isn't
                            // stored on the record, so the next binding tries the download again.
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
    // The title marks the selected cell, while the address set next is what the top bar shows.
    // Both are set before the refreshes below, which read them back.
    player->SetCurrentAvatar(engine::Strings::ToLower(m_model->Title));
    player->SetAvatar(m_model->Url());
    TopBarHUD::Instance()->UpdateAvatar(player->Avatar(), true);
    AvatarOverlay::Instance()->UpdateItems();
}

void FaceAvatar::Open()
{
    m_canvas.ResetPage(AvatarType::FACES);
    GetFaceAvatar();
}

void FaceAvatar::GetFaceAvatar()
{
    AddFBAvatar();
    m_canvas.BindToItem(m_canvas.m_faceItem);
}

void FaceAvatar::AddFBAvatar()
{
    // Starting from a fresh copy of the catalogue's list keeps the sign-in picture from piling up
    // with each opening, and keeps it out of the catalogue itself. The copy still shares the
    // records, so their downloaded pictures are reused.
    m_canvas.m_faceItem = AvatarManager::Instance()->m_faceItem;
    // Made anew each time, as the sign-in can have changed.
    if (HasSignInPicture()) {
        m_canvas.m_faceItem.insert(m_canvas.m_faceItem.begin(),
                                   std::make_shared<AvatarModel>("", "0.00", "free",
                                                                 PlayerDataManager::Instance()->DefaultAvatar(),
                                                                 AvatarModel::DEFAULT, "FB Connected"));
    }
}

void FlagAvatar::Open()
{
    m_canvas.ResetPage(AvatarType::FLAGS);
    Loaded(true);
    OpenTab();
}

void FlagAvatar::Loaded(bool p_isloaded) const
{
    for (const engine::Button& tab : m_pageTabs)
        tab.SetInteractable(p_isloaded);
}

void FlagAvatar::OpenTab()
{
    // A negative index means that no page tab is selected, and then nothing is bound.
    if (const int page = m_pages.SelectedIndex(); page >= 0)
        m_canvas.BindToItem(AvatarManager::Instance()->m_flagPages.at(static_cast<std::size_t>(page)));
}

void FlagAvatar::GetFlagAvatar()
{
    AudioManager::Instance()->PlayDefaultTapSound();
    // The tabs differ in length, so a start index left from the last one could skip flags in the
    // next.
    m_canvas.ResetPage(AvatarType::FLAGS);
    OpenTab();
}

void CuteAvatar::Open()
{
    m_canvas.ResetPage(AvatarType::CUTE);
    GetCuteAvatar();
}

void CuteAvatar::GetCuteAvatar() const
{
    m_canvas.BindToItem(AvatarManager::Instance()->m_cuteItem);
}

void AvatarOverlay::Awake()
{
    m_faceAvatar = Root().Add<FaceAvatar>(*this);
    m_cuteAvatar = Root().Add<CuteAvatar>(*this);
}

ConfirmAvatar& AvatarOverlay::Confirmation()
{
    if (!m_confirmWindow) {
        // The new window is hidden at once, and ShowConfirmation is what reveals it.
        m_confirmWindow = engine::Instantiate<ConfirmAvatar>(m_confirmPlace);
        m_confirmWindow->SetActive(false);
    }
    return *m_confirmWindow;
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
    loading.SetActive(true);
    // The tab index is compared with the enum's values, so the order of AvatarType must match the
    // order of the buttons given to m_groupTabs.
    switch (m_groupTabs.SelectedIndex()) {
    case static_cast<int>(AvatarType::FACES):
        return m_faceAvatar->Open();
    case static_cast<int>(AvatarType::FLAGS):
        // Its page tabs are made as the flags are first chosen.
        if (!m_flagAvatar)
            m_flagAvatar = Root().Add<FlagAvatar>(*this);
        return m_flagAvatar->Open();
    case static_cast<int>(AvatarType::CUTE):
        return m_cuteAvatar->Open();
    default:
        return;
    }
}

void AvatarOverlay::ResetPage(AvatarType type)
{
    // The start index and the page number describe the same position, so they are reset together.
    startIndex = 0;
    m_currentPanel = 1;
    itemType = type;
}

// Taking the list by value lets the paging methods pass m_avatarModel itself, since the copy
// exists before the member is overwritten.
void AvatarOverlay::BindToItem(AvatarGroup p_avatar)
{
    HideItems();
    loading.SetActive(false);
    m_avatarModel = std::move(p_avatar);
    // Rounds up to whole pages: with 9 cells, 19 avatars give (19 + 8) / 9 = 3. An empty list
    // still has one page.
    m_maxPanel = std::max(1, (static_cast<int>(m_avatarModel.size()) + m_maxItem - 1) / m_maxItem);

    // The picture of a sign-in shows only while the player is signed in with it.
    const bool hasSignInPicture = HasSignInPicture();
    int number = 0;
    auto cell = m_avatarItem.begin();
    for (const std::shared_ptr<AvatarModel>& avatar : m_avatarModel) {
        if (avatar->Title == AvatarModel::DEFAULT && !hasSignInPicture)
            continue;
        // Only avatars that may be shown are counted, so a hidden sign-in picture leaves no gap.
        // With a start index of 9, numbers 0 to 8 are passed over and the tenth fills the first
        // cell.
        if (number++ < startIndex)
            continue;
        if (cell == m_avatarItem.end())
            break;
        (*cell)->SetActive(true);
        (*cell++)->BindData(avatar, itemType);
    }
    PlusMinusToggle();
}

void AvatarOverlay::IncrementPanel()
{
    if (m_currentPanel >= m_maxPanel)
        return;
    // The old page number is used before it goes up: with 9 cells, leaving page 1 gives a start of
    // 1 * 9 = 9 and page 2.
    startIndex = m_currentPanel++ * m_maxItem;
    BindToItem(m_avatarModel);
}

void AvatarOverlay::DecrementPanel()
{
    if (m_currentPanel <= 1)
        return;
    // Pages count from 1 and the target is one back, hence the 2: with 9 cells, leaving page 3
    // gives (3 - 2) * 9 = 9 and page 2.
    startIndex = (m_currentPanel-- - 2) * m_maxItem;
    BindToItem(m_avatarModel);
}

void AvatarOverlay::HideItems() const
{
    for (AvatarItem* cell : m_avatarItem)
        cell->SetActive(false);
}

void AvatarOverlay::PlusMinusToggle() const
{
    // Each button disappears at its end of the list, so a single page shows neither.
    m_incrementButton.SetActive(m_currentPanel < m_maxPanel);
    m_decrementButton.SetActive(m_currentPanel > 1);
}

void AvatarOverlay::UpdateItems() const
{
    for (AvatarItem* cell : m_avatarItem) {
        // Hidden cells are skipped because they may never have been given a record, which binding
        // would dereference.
        if (cell->IsActive())
            cell->UpdateData();
    }
}

} // namespace game
