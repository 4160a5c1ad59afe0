/*
 * Gives the game's buttons one way into the help desk. The click handlers share MakeRequest, which
 * collects tags and custom fields anew each time, and the section lists decide which parts of the
 * help centre open. Awake has to run before a click, since it initializes the service.
 */
#pragma once

#include "game/framework/objects/Managers.h"
#include "services/HelpDesk.h"

namespace game {

/// Opens the help desk, always with the same tags and facts about the device and the player.
class ZendeskManager final : public SingletonBehaviour<ZendeskManager> {
public:
    // Section ids need 64 bits, like the custom field ids.
    static constexpr std::int64_t SECTION_ANNOUNCEMENTS = 360008203192;
    static constexpr std::int64_t SECTION_FAQ = 360008203252;
    static constexpr std::int64_t SECTION_LEGAL = 360008203292;

    void OnClickHelp() const;
    void OnClickTermsAndPrivacy() const;
    void OnClickFeedback() const;
    void OnZendeskCallback(const std::string& results) const;

    std::vector<std::string> ReturnTagsForTicket() const;
    std::map<std::int64_t, std::string> ReturnCustomFieldsForTicket() const;
    std::map<std::string, std::string> ReturnUserFields() const;
    std::vector<std::int64_t> ReturnSectionIdsForHelpCenter() const { return {SECTION_ANNOUNCEMENTS, SECTION_FAQ}; }
    std::vector<std::int64_t> ReturnSectionIdsForLegal() const { return {SECTION_LEGAL}; }

private:
    void Awake() override;
    services::HelpDesk::Request MakeRequest(std::string subject) const;
};

} // namespace game
