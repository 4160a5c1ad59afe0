#pragma once

#include "game/framework/screens/BaseOverlay.h"
#include "game/player/store/IAPManager.h"

namespace game {

class BoosterShop;
class GachaShop;
class VIPShop;

/// One coin pack of the store. Until it is filled it is empty, and cannot be bought.
class IAPItem final : public engine::Behaviour {
public:
    void Initialize(const IAPManager::IAPDataModel& product);
    void OnTapPurchase() const;
    void SetInteractable(bool status) const { claimBtn.SetInteractable(status && !m_productId.empty()); }
    void AlternateColor() {}
    const std::string& ProductId() const { return m_productId; }

private:
    std::string m_productId;
    engine::Text chipsText = Child("chipsText");
    engine::Text mulText = Child("mulText");
    engine::Text totalText = Child("totalText");
    engine::Image tagImage = Child("tagImage");
    engine::Button claimBtn = Child("buyBtn").OnClick(this, &IAPItem::OnTapPurchase);
};

/// The store: coins, briefcases, boosters and VIP passes, each on a tab.
class ShopOverlay final : public BaseGameBundleOverlay<ShopOverlay> {
public:
    ShopOverlay();

    void Open() override { OpenTab("default"); }
    void Open(std::string_view activationLocation);
    /// "briefcase", "booster" or "vip"; anything else is the coins.
    void OpenTab(std::string_view target);
    void AdjustToggles();
    void OnClickClose();
    /// Without the tap sound, as a link closes it on its way home.
    void Close() override;
    void OnTapFreeCoinsAdvertisement();

    /// Takes the purchase lock; false when it is taken already. Every outcome of a purchase releases it.
    bool BeginPurchase() { return !std::exchange(IsPurchasing, true); }
    void DonePurchase() { IsPurchasing = false; }

    void ShowWarning(std::string_view message) const;
    void HideWarning() const { warningText.SetActive(false); }
    void SetInteractable(bool status);
    void DisableDiamondBoosters() const;

    void CheckExpirationDate(bool /*isFirst*/) {}
    void XPButtonInteractble(bool /*on*/) {}
    void DropButtonInteractble(bool /*on*/) {}
    void DiamondButtonInteractble(bool /*on*/) {}

    bool IsPurchasing = false;

private:
    enum class Tab { Coins, Briefcases, Boosters, Vip };

    void Initialize();
    /// The coins' page is always there; the others are made when their tab is first chosen.
    void MakePage(Tab tab);

    /// Both in the order of `Tab`.
    std::array<engine::Button, 4> m_toggles{Child("m_defaultToggle"), Child("m_briefCaseToggle"),
                                            Child("m_boosterToggle"), Child("m_vipToggle")};
    std::array<engine::Node, 4> m_pages{Child("buyCoinsParent"), Child("briefcaseParent"), Child("boosterParent"),
                                        Child("vipParent")};
    Tab m_tab = Tab::Coins;

    std::vector<IAPItem*> iapItems = AttachAll<IAPItem>("iapItems");
    GachaShop* m_gachaShop = nullptr;
    BoosterShop* m_boosterShop = nullptr;
    VIPShop* m_vipShop = nullptr;
    engine::Button claimBtn = Child("claimBtn").OnClick(this, &ShopOverlay::OnTapFreeCoinsAdvertisement);
    engine::Button closeBtn = Child("closeBtn").OnClick(this, &ShopOverlay::OnClickClose);
    engine::Text warningText = Child("warningText");
    bool isIAPInit = false;
    bool m_interactable = true;
};

} // namespace game
