#pragma once

#include "game/player/vip/PlayerVipManager.h"

namespace game {

/// The page that shows the running pass.
class VIPActivePage final : public engine::Behaviour {
public:
    void ActivateVIP() const;

private:
    engine::Text vipTitle = Child("vipTitle");
    engine::Text dailyCoinsTxt = Child("dailyCoinsTxt");
    engine::Text briefcaseType = Child("briefcaseType");
    engine::Text daysLeft = Child("daysLeft");
    std::vector<engine::Text> boosters = Children<engine::Text>("boosters");
};

/// The window that tells what one tier's pass brings.
class VIPInfoPopUp final : public engine::Behaviour {
public:
    void OnClickInfo(VIPType vipType) const;
    void OnClickClose() const { SetActive(false); }

private:
    engine::Text infoTitle = Child("infoTitle");
    engine::Text initialCoinReward = Child("initialCoinReward");
    engine::Text dailyCoins = Child("dailyCoins");
    engine::Text briefCase = Child("briefCase");
    engine::Button infoBuyBtn = Child("infoBuyBtn");
    engine::Button m_close = Child("infoCloseBtn").OnClick(this, &VIPInfoPopUp::OnClickClose);
};

/// The store's VIP tab: the three passes, or the one that is running.
class VIPShop final : public engine::Behaviour {
public:
    /// Null while there is no store.
    static inline engine::Ref<VIPShop> instance;

    explicit VIPShop(const engine::Node& window);

    /// Buys a tier's pass, from the tab or from a link; the purchase manager starts it once it is granted. The
    /// manager listens for the outcome, so that the tab shows the pass and a failure is told also when the store
    /// closes before it is known.
    static void BuyPass(VIPType type);

    void OnClickBuyVIP(int index);
    void OnClickBuyVIPInfo();
    void OnClickVIPInfo(int index);
    void OnToggleVIP() const;

    /// The back key hides it while it shows.
    engine::Node infoWindow;

private:
    engine::Node m_offers = Child("offers");
    std::vector<engine::Text> totalCoins = Children<engine::Text>("totalCoins");
    std::vector<engine::Button> vipPrice = Children<engine::Button>("buyVip");
    VIPActivePage* vipActivePage = Attach<VIPActivePage>("vipActivePageGO");
    VIPInfoPopUp* vipInfoPopUp;
    int vipType = 0;
};

} // namespace game
