#pragma once

#include "game/backend/login/FacebookMngr.h"

namespace game {

/// What a player can brag about. Only the first six have texts.
enum class ShareType {
    MegaJackpot,
    MajorJackpot,
    MinorJackpot,
    BigWin,
    Minigame,
    FreeSpin,
    RoyalFlush,
    StraightFlush,
    FourOfAKind,
    FullHouse,
    Flush,
    Straight,
    FourDeuces,
    WildRoyalFlush,
    FiveOfAKind,
    FourAcesTwoFour,
    FourTwoFourAce,
    FourAces,
    FourTwoFours,
    FourFiveKing
};

/// A post for the player's Facebook feed.
class FBSharing {
public:
    using Form = services::FacebookLogin::Parameters;

    explicit FBSharing(FacebookMngr::Handler callback = {}) : m_callback(std::move(callback)) {}
    FBSharing(Form form, FacebookMngr::Handler callback) : FormData(std::move(form)), m_callback(std::move(callback)) {}
    FBSharing(const std::string& link, const std::string& pictureUrl, const std::string& header,
              const std::string& footer, const std::string& content, FacebookMngr::Handler callback)
        : FBSharing({{LINK, link}, {PICTURE_URL, pictureUrl}, {HEADER, header}, {FOOTER, footer}, {CONTENT, content}},
                    std::move(callback))
    {}

    /// Empty when the form does not have it.
    std::string Field(const std::string& key) const { return FormData.contains(key) ? FormData.at(key) : ""; }
    /// Posts, after asking for the permission when the game does not have it.
    void checkPublishPermission() const;
    void FBAPI() const;

    // The keys of the form.
    static constexpr const char* LINK = "link";
    static constexpr const char* PICTURE_URL = "picture";
    static constexpr const char* HEADER = "name";
    static constexpr const char* FOOTER = "caption";
    static constexpr const char* CONTENT = "description";

    Form FormData;
    std::string InGameTitle;
    std::string InGameMessage;

private:
    FacebookMngr::Handler m_callback;
};

namespace FBShareConstants {

FBSharing GetShareData(ShareType p_type);
inline void ShareCallback(const services::FacebookResult& /*result*/) {}

} // namespace FBShareConstants

} // namespace game
