#pragma once

#include "game/framework/screens/BaseOverlay.h"

namespace game {

enum class CollectiblesType;

/// Shows the prize of a completed collection. It holds the machine's pause flag until the prize is claimed.
class PopUpOverlay final : public BaseOverlay<PopUpOverlay> {
public:
    void OpenCollection(CollectiblesType type, std::uint64_t p_coins);
    /// Both show twice what they are given.
    void OpenSuccess(std::uint64_t p_coins);
    void OpenSuccess(std::uint64_t p_coins, int p_diamonds);
    /// The claim: credits the prize and lets it fly.
    void AnimateCoins();
    void OnClickClaim();
    void OnClickAd();

private:
    void ShowPrize(bool success, std::uint64_t p_coins, std::optional<int> p_diamonds);

    engine::Text titleTxt = Child("titleTxt");
    engine::Text coinTxt = Child("coinTxt");
    engine::Node diamondIcon = Child("diamondIcon");
    engine::Text diamondTxt = Child("diamondTxt");
    engine::Node collectionParent = Child("collectionParent");
    engine::Node successParent = Child("successParent");
    engine::Node multiplierRewardParent = Child("multiplierRewardParent").OnClick(this, &PopUpOverlay::OnClickAd);
    engine::Button claim = Child("claim").OnClick(this, &PopUpOverlay::AnimateCoins);
    bool withDiamonds = false;
    std::uint64_t coins = 0;
    int diamonds = 0;
    CollectiblesType collectible{};
};

} // namespace game
