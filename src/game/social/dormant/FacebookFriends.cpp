/*
 * Turns raw Graph replies into people and chip requests for the older Facebook screens, and tells
 * the player how a sent request went.
 */
#include "game/social/dormant/FacebookFriends.h"

#include "game/framework/dialogs/PromptOverlay.h"

namespace game::FacebookFriends {

using engine::json::ValueOr;

std::string Person::PictureUrl() const
{
    // The address sits at picture.data.url; when either level is missing the result is an empty
    // string.
    return ValueOr<std::string>(ValueOr(picture, "data", engine::Json()), "url", "");
}

std::vector<Person> ReadPeople(const services::FacebookResult& result)
{
    return ValueOr<std::vector<Person>>(engine::json::Parse(result.rawResult), "data", {});
}

std::vector<AppRequest> ReadChipRequests(const services::FacebookResult& result)
{
    auto requests = ValueOr<std::vector<AppRequest>>(engine::json::Parse(result.rawResult), "data", {});
    std::erase_if(requests, [](const AppRequest& request) {
        // A request without an object id compares as null, so it is dropped like those for other
        // objects.
        return ValueOr(request.object, "id", engine::Json()) != FacebookMngr::GIFT_OBJECT();
    });
    return requests;
}

void ReportGiftRequest(const services::FacebookResult& result)
{
    ReportRequest(result, "Gifts have been sent to your friends.", "There's a problem sending your gifts\n{[PARAM]}");
}

void ReportRequest(const services::FacebookResult& result, std::string_view success, std::string_view failure)
{
    PromptOverlay* prompt = PromptOverlay::Instance();
    if (!result.error.empty()) {
        // Set before the prompt opens, so that the error can fill the {[PARAM]} in the failure
        // text.
        prompt->UpdateMessageParams(result.error, "");
        prompt->Open("Error", failure);
    } else if (!result.cancelled) {
        prompt->Open("SUCCESS", success);
    }
}

} // namespace game::FacebookFriends
