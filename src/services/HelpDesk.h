#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace services {

/// The help desk: a help centre of articles, and a form for requests.
class HelpDesk {
public:
    /// What goes along with the player's own words.
    struct Request {
        std::string subject;
        std::vector<std::string> tags;
        std::map<std::int64_t, std::string> customFields;
    };

    virtual ~HelpDesk() = default;

    virtual void Initialize(const std::string& siteUrl, const std::string& appId, const std::string& clientId) = 0;
    virtual void SetAnonymousIdentity() = 0;
    /// Lists the articles of those sections, uncollapsed, with a contact button on the list only.
    virtual void ShowHelpCenter(std::vector<std::int64_t> sectionIds, Request contact) = 0;
    virtual void ShowRequestForm(Request request) = 0;
    /// Takes a result from the service's native side.
    virtual void HandleCallback(const std::string& results) = 0;
};

} // namespace services
