#pragma once

#include "game/framework/Framework.h"

namespace game {

/// A dot that shows while chips, invitations, gifts or news wait on Facebook or on the Tarnel backend.
class InvokeAppRequest final : public engine::Behaviour {
public:
    static inline engine::Ref<InvokeAppRequest> s_instance;

    void QueryAppRequest();
    int NotifCounter() const { return counter; }
    void Init() const {}
    void InvokeApprequestData() const {}

private:
    void Awake() override;
    void OnEnable() override { counter = 0; }
    Routine Count();

    engine::Text m_notifObj = Child("m_notifObj");
    int counter = 0;
};

} // namespace game
