#pragma once

#include "game/framework/Framework.h"

namespace services {
struct FacebookResult;
}

namespace game {

inline namespace TarnelClient {
class TarnelCallbackReturn;
}

/// A dot that shows while chips, invitations, gifts or news wait on Facebook or on the Tarnel backend.
class InvokeAppRequest final : public engine::Behaviour {
public:
    static inline engine::Ref<InvokeAppRequest> s_instance;

    /// Counts the chips on Facebook, then the invitations, gifts and news on the Tarnel backend, one after another.
    void QueryAppRequest();
    void QueryReceiveChipsCallback(const services::FacebookResult& result);
    void DeserializeChipsSent(const services::FacebookResult& result);
    void FriendInvitedCallback(const TarnelCallbackReturn& ret);
    void CountGiftsCallback(const TarnelCallbackReturn& ret);
    void CountNewsCallback(const TarnelCallbackReturn& ret);

    int NotifCounter() const { return counter; }
    void Init() const {}
    void InvokeApprequestData() const {}

private:
    void Awake() override;
    void OnEnable() override { counter = 0; }

    engine::Text m_notifObj = Child("m_notifObj");
    int counter = 0;
};

} // namespace game
