/*
 * Declares the backend's broadcast replies, the list cell and the overlay that uses them. The list
 * reply fills the cells, a tapped cell passes its Stellon's short name to the overlay, and the
 * token reply supplies what the video client needs to join. The overlay's children are bound by
 * name as its members are initialised, so the template has to contain them.
 */
#pragma once

#include "game/framework/screens/BaseOverlay.h"
#include "game/slots/machine/Theme.h"

namespace game {

// One entry of the GET_ALL reply. FillList matches stelId against a theme's short name and takes
// isOnline as the sign of being live.
struct BroadcastDataModel {
    std::string channel;
    std::string stelId;
    bool isOnline = false;
    std::int64_t expirationTime = 0;
    std::string token;
    JSON_FIELDS(channel, stelId, isOnline, expirationTime, token)
};

struct BroadcastInfoDataModel {
    // Holds whole broadcast entries, not just token strings.
    std::vector<BroadcastDataModel> tokens;
    JSON_FIELDS(tokens)
};

struct BroadcastInfoResponseModel {
    bool status = false;
    BroadcastInfoDataModel data;
    JSON_FIELDS(status, data)
};

// The answer to GET_TOKEN for one Stellon. Watch passes channelName and token on to the video
// client.
struct BroadcastTokenDataModel {
    std::string appId;
    std::string channelName;
    std::string token;
    bool isOnline = false;
    std::int64_t expirationTime = 0;
    JSON_FIELDS(appId, channelName, token, isOnline, expirationTime)
};

struct BroadcastTokenResponseModel {
    bool status = false;
    BroadcastTokenDataModel data;
    JSON_FIELDS(status, data)
};

/// A Stellon in the list of broadcasts.
class BroadcastCell final : public engine::Behaviour {
public:
    BroadcastCell(Theme machine, bool isLive);

    void OnJoin() const;

private:
    engine::Button joinButton = Child("joinButton").OnClick(this, &BroadcastCell::OnJoin);
    Theme stel;
};

/// Lists the Stellons who are live, and plays the broadcast that the player joins.
class BroadcastOverlay final : public BaseOverlay<BroadcastOverlay> {
public:
    void Open() override;
    /// Also ends a join that is under way.
    void Close() override;
    void ShowList() { SlideList(true); }
    void HideList() { SlideList(false); }
    /// By the Stellon's short name.
    void OnJoin(const std::string& id);
    void OnLeave();

private:
    void InitList();
    // Replaces the whole list, with live Stellons first.
    void FillList(const std::vector<BroadcastDataModel>& broadcasts) const;
    void Watch(const std::string& id, const BroadcastTokenDataModel& channel);
    void SuccessResponse();
    void FailureResponse(int error);
    /// Takes the video away, gives the sound back and says why.
    void ShowMessage(std::string_view message);
    void SlideList(bool open);

    engine::Image broadcastTexture = Child("broadcastTexture");
    engine::Node noBroadcastGroup = Child("noBroadcastGroup");
    engine::Text noBroadcastText = Child("noBroadcastText");
    engine::Button broadcastListButton = Child("broadcastListButton").OnClick(this, &BroadcastOverlay::ShowList);
    engine::Node broadcastListGroup = Child("broadcastListGroup");
    engine::ScrollList broadcastListParent = Child("broadcastListParent");
    engine::Button m_btnLeave = Child("m_btnLeave").OnClick(this, &BroadcastOverlay::OnLeave);
    engine::Button m_btnClose = Child("m_btnClose").OnClick(this, &BroadcastOverlay::Close);
    // Keeps the template's own text, to be shown again after leaving a channel. It must stay
    // declared below noBroadcastText, as members are initialised in order of declaration.
    std::string m_idleMessage = noBroadcastText.GetText();
    // True from the token request until the video starts, a message is shown or the screen closes.
    // The loading indicator polls it, so each way out of a join has to lower it.
    bool m_isJoining = false;
};

} // namespace game
