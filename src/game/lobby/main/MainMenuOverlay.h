#pragma once

#include "game/framework/Profile.h"
#include "game/framework/screens/BaseOverlay.h"

namespace game {

class BannerSideScroll;

/// The main lobby: the four areas of the game and the hero banners. Closing only hides it.
class MainMenuOverlay final : public BaseGameBundleOverlay<MainMenuOverlay> {
public:
    /// A banner to show.
    struct RedirectionNews {
        std::string name;
        std::string redirection;
        std::string arg1;
        std::string imageURL;
        engine::Sprite image;
        engine::UtcTime startDate;
        engine::UtcTime endDate;
    };

    void OpenFromLaunch() { Open(); }
    void Open() override;
    void Close() override;

    // `silent` leaves out the tap sound.
    void OnClickSlots(bool silent = false);
    void OnClickSweepstakesLobby(bool silent = false, std::string tab = "sweepstakes");
    void OnClickTournament(bool silent = false, std::string tab = "lobby");
    void OnClickDesignHome();

    void RedirectSlots() { OnClickSlots(); }
    void RedirectTournament() { OnClickTournament(); }
    void RedirectMansion() { OnClickDesignHome(); }
    void SlotsThemeRedirect(std::string_view name);
    /// Runs the one of the three plain redirections that has this name.
    void NewsRedirection(std::string_view link);

    /// Whether it is about to give way to another lobby.
    bool IsLeaving() const { return m_leaving.IsRunning(); }
    int Hours() const { return 0; }
    int Minutes() const { return 0; }
    int Seconds() const { return 0; }

    /// Asks for this player's banners again.
    void LoadBanners();
    /// Asks for them again when the player has signed in or out since they were last asked for.
    void UpdateBanners();

    std::vector<RedirectionNews> news;

private:
    void Awake() override;
    void ListBanners(const engine::Json& reply);
    void OnBannerImage(const std::string& name, const engine::Sprite& image);
    void ShowRandomStellon();
    Routine RotateStellons();
    void GoTo(GameMode mode, Action openLobby);

    BannerSideScroll* sideBannerScroll = nullptr;
    engine::Button sweepsButton = Child("sweepsButton");
    engine::Image stelImage = Child("stelImage");
    engine::RoutineHandle currentRotateStel;
    engine::RoutineHandle m_leaving;
    /// For whom the banners were loaded; nothing before the first opening.
    std::optional<bool> m_bannersForGuest;
};

} // namespace game
