#include "drive/Driver.h"

#include "drive/Inspector.h"
#include "engine/core/Time.h"
#include "engine/platform/Web.h"
#include "game/slots/spin/SlotsGameController.h"

namespace drive {

using namespace std::chrono_literals;

namespace {

/// The game counts as idle when nothing has been going on for this long.
constexpr engine::Seconds CALM = 2.5s;

/// How a player who wants to get on answers each popup. While one of these shows, the game is not idle.
constexpr std::array ANSWERS{
    // The way out of the tutorial, which the answer to other questions would turn down.
    "\"Continue\nas Guest\"",

    // Framework
    "NoInternetOverlay/m_btnOkay",
    "PromptOverlay/m_btnOkay",
    "PromptQuestionOverlay/m_btnClose",
    "ConfirmationOverlay/m_btnNo",

    // Log-in
    "ClickWrapOverlay/m_btnAccept",
    "SignInSheet/cancel",
    "GuestOverlay/m_btnClose",

    // Economy
    "PurchaseSheet/cancel",
    "AdvertSheet/done",
    "FreeSpinOverlay/m_speedUpBtn",
    "FreeSpinOverlay/m_claimBtn",
    "GachaOverlay/m_nextButton",
    "GachaOverlay/m_closeButton",
    "GachaConfirmOverlay/m_btnClose",
    "MysteryGiftUnlockPopupOverlay/m_collectButton",
    "SpecialOfferOverlay/freeBtn",
    "SpecialOfferOverlay/closeBtn",
    "PromptVIPOverlay/m_btnOkay",

    // Lobby
    "InAppMessageSheet/m_btnClose",
    "ThemePopupOverlay/m_btnClose",
    "RateOverlay/m_btnClose",
    "TutorialOverlay/continue",
    "TutorialOverlay/guestButton",
    "HelpRequestSheet/m_btnClose",
    "HelpCenterSheet/m_btnClose",

    // Slot machine
    "WebViewSheet/m_btnClose",
    "LevelUpOverlay/m_collectBtn",
    "RewardOverlay/claimBtn",
    "PopUpOverlay/claim",
    "BigWinOverlay/m_collect",
    "MinigameGameOverlay/m_minigameItems",

    // Vozida Reda
    "DesignHomeTutorialOverlay/m_tapAnywhere",
    "DesignHomeTutorialOverlay/m_decorate",
    "DesignHomeTutorialOverlay/m_marker",
    "DesignHomeTutorialOverlay/m_sofa",
    "DesignHomeTutorialOverlay/m_submit",
    "DesignHomeOverlay/m_tapAnywhere",
    "InviteSheet/m_btnCancel",
};

/// Screens that go away by themselves.
constexpr std::array PASSING_SCREENS{
    "SplashController",        "TutorialOverlay", "LoadingOverlay",          "ProgressLoadingOverlay",
    "LoadingIndicatorOverlay", "ResultOverlay",   "InterstitialBumpOverlay", "AdvertSheet",
    "FreeSpinOverlay",         "GachaOverlay",
};

bool IsSpinning()
{
    const auto* machine = game::SlotsGameController::Instance();
    return machine && machine->IsActive() && !machine->DoneSpinning();
}

bool IsBusy()
{
    const auto shows = [](const char* target) { return !Inspector::Find(target).empty(); };
    return engine::Time::Frame() == 0 || IsSpinning() || std::ranges::any_of(PASSING_SCREENS, Inspector::IsOpen) ||
           std::ranges::any_of(ANSWERS, shows);
}

} // namespace

bool Driver::AnswerPopup()
{
    for (const char* answer : ANSWERS) {
        for (const engine::Node& button : Inspector::Find(answer)) {
            if (const auto point = Inspector::TouchPoint(button)) {
                Touch(*point, {}, {});
                return true;
            }
        }
    }
    return false;
}

void Driver::Settle()
{
    engine::Seconds calmSince = engine::Time::RealNow();
    WaitUntil(
        [&] {
            if (AnswerPopup() || IsBusy())
                calmSince = engine::Time::RealNow();
            Wait(0.2s);
            return engine::Time::RealNow() - calmSince >= CALM && engine::Web::PendingCount() == 0 && !IsBusy();
        },
        "the game to be idle");
}

} // namespace drive
