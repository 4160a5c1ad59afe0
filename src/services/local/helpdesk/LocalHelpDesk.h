#pragma once

#include "services/HelpDesk.h"

namespace services::local {

/// Shows the articles of `content/help` and writes requests to the journal "tickets".
class LocalHelpDesk final : public HelpDesk {
public:
    void Initialize(const std::string&, const std::string&, const std::string&) override {}
    void SetAnonymousIdentity() override {}
    void ShowHelpCenter(std::vector<std::int64_t> sectionIds, Request contact) override;
    void ShowRequestForm(Request request) override;
    void HandleCallback(const std::string&) override {}
};

} // namespace services::local
