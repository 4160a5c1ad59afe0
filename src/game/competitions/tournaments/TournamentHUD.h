#pragma once

#include "game/competitions/tournaments/TournamentModels.h"
#include "game/framework/Framework.h"

namespace game {

class CountdownLabel;

/// One row of the ranking beside the reels.
class SlotsTournamentRanking final : public engine::Behaviour {
public:
    void UpdateData(const TournamentPlayerData& row);
    void InitializeEmpty();
    void UpdatePoints(const TournamentPlayerData& row) const;
    void UpdatePointsAndRank(const TournamentPlayerData& row) const;

private:
    void ShowPicture(const std::string& url);

    engine::Image m_avatar = Child("m_avatar");
    engine::Text m_pointsText = Child("m_pointsText");
    engine::Text m_rankingText = Child("m_rankingText");
    engine::Text m_name = Child("m_name");
    engine::Sprite defaultAvatar = m_avatar.GetSprite();
    std::string m_pictureUrl;
};

/// The tournament beside the reels: its clock, prize and ranking. It holds the tournament's coins.
class TournamentHUD final : public engine::Behaviour {
public:
    TournamentHUD();

    void Init(ActiveTournamentDataModel tournament, TournamentData standing);
    /// Takes the balance and the ranking of a spin's reply.
    void UpdateData(std::uint64_t balance, int numParticipants, std::vector<TournamentPlayerData> topPlayersList);
    std::uint64_t Coins() const { return coins; }
    void MinusCoins(std::uint64_t amount);
    /// Gives back the bet of a spin that failed.
    void AddCoins(std::uint64_t amount);
    /// For "time", or for "coins".
    void EndTournament(const std::string& reason);

    /// How far the machine shrinks so that the panels have room beside it: 1 where they have it already.
    double MachineScale() const { return Root().GetNumber("machineScale"); }

    void OpenLeftPanel();
    void CloseLeftPanel();
    void OpenCloseRightPanel();

private:
    void OnEnable() override;
    /// The clock's label counts only while it shows, and the player may slide its panel away.
    Routine WatchTheEnd();
    void ShowRanking() const;
    void Slide(const engine::Node& panel, bool open);

    engine::Button tournamentBtn = Child("tournamentBtn").OnClick(this, &TournamentHUD::OpenLeftPanel);
    engine::Button m_btnHide = Child("m_btnHide").OnClick(this, &TournamentHUD::CloseLeftPanel);
    engine::Button infoBtn = Child("infoBtn").OnClick(this, &TournamentHUD::OpenCloseRightPanel);
    engine::Node leftPanel = Child("leftPanel");
    engine::Node rightPanel = Child("rightPanel");
    engine::Text m_prizePoolText = Child("m_prizePoolText");
    engine::Text m_activePlayerText = Child("m_activePlayerText");
    std::vector<SlotsTournamentRanking*> topPlayers = AttachAll<SlotsTournamentRanking>("topPlayers");
    CountdownLabel* m_timerText;
    engine::RoutineHandle m_endWatch;

    ActiveTournamentDataModel details;
    TournamentData data;
    /// The end of its time has been told.
    bool m_outOfTime = false;
    std::uint64_t coins = 0;
};

} // namespace game
