#pragma once

#include "game/backend/login/FacebookMngr.h"

/// What the older Facebook screens share.
namespace game::FacebookFriends {

/// The side of the square pictures that the Graph queries ask for, in pixels.
inline constexpr int PROFILE_PIC_SIZE = 128;

struct Person {
    std::string id;
    std::string name;
    engine::Json picture;
    JSON_FIELDS(id, name, picture)

    std::string PictureUrl() const;
};

struct AppRequest {
    std::string id;
    Person from;
    engine::Json object;
    JSON_FIELDS(id, from, object)
};

/// The people in a Graph reply's "data"; none when it cannot be read.
std::vector<Person> ReadPeople(const services::FacebookResult& result);
/// The requests in a Graph reply that carry chips.
std::vector<AppRequest> ReadChipRequests(const services::FacebookResult& result);

/// Tells the player how sending chips went. Says nothing when it was cancelled.
void ReportGiftRequest(const services::FacebookResult& result);
void ReportRequest(const services::FacebookResult& result, std::string_view success, std::string_view failure);

} // namespace game::FacebookFriends
