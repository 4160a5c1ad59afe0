#pragma once

#include "game/backend/tarnel/TarnelCallbackReturn.h"
#include "game/framework/screens/BaseOverlay.h"
#include "game/slots/spin/SlotsGameController.h"

namespace game {

/// Celebrates a progressive jackpot.
template <class T>
class JackpotWinOverlay : public BaseGameBundleOverlay<T> {
public:
    void jackpotshare() const { SlotsGameController::AskForRatingLater(); }

private:
    void FadeIn() override { this->ShowAtOnce(); }
    void Awake() override
    {
        this->Child("m_btnOkay").OnClick(this, [this] {
            jackpotshare();
            this->Close();
        });
    }
};

class MinorJackpotOverlay final : public JackpotWinOverlay<MinorJackpotOverlay> {};
class MajorJackpotOverlay final : public JackpotWinOverlay<MajorJackpotOverlay> {};
class MegaJackpotOverlay final : public JackpotWinOverlay<MegaJackpotOverlay> {};

/// A banner that slides in now and then with a jackpot's winner. The winners are made up by the backend.
class JackpotSideOverlay final : public BaseGameBundleOverlay<JackpotSideOverlay> {
public:
    using BaseGameBundleOverlay::Open;
    void Open(int type);
    void OpenPanel();
    /// Also fetches the next winner, and plans the next opening.
    void ClosePanel();

private:
    static constexpr Seconds minTime = 900s;
    static constexpr Seconds maxTime = 1800s;

    void Slide(Vec2 to);
    void ShowWinner(const TarnelClient::TarnelCallbackReturn& reply) const;

    engine::Node m_panel = Child("m_panel");
    engine::Image m_avatarImage = Child("m_avatarImage");
    engine::Text m_name = Child("m_name");
    engine::Sprite defaultAvatar = m_avatarImage.GetSprite();
    Vec2 m_closePosition = m_panel.Position();
    Vec2 m_openPosition{m_panel.GetNumber("openX"), m_closePosition.y};
};

} // namespace game
