#pragma once

#include "services/SocialGraph.h"

namespace game {

/// Links the player's account to the device's user on the social graph. Failures are only logged.
namespace GetSocialManager {

/// The provider of the game's own identity, whose user id is the player id.
inline constexpr const char* GAME_PROVIDER = "zadarezidevu";

/// The type is "facebook", "google", "apple" or `GAME_PROVIDER`.
void AddAuthIdentity(const std::string& authIdentityType, const std::string& authIdentityId);
std::string GetGetSocialAuthToken(const std::string& userId);
void SetDisplayName(const std::string& p_strDisplayName);

} // namespace GetSocialManager

namespace GetSocialUtils {

/// The player behind a user of the graph; empty when there is none.
std::string PlayerIdOf(const services::SocialUser& user);
/// Whether that user plays the game and has signed in to it.
bool IsSignedInPlayer(const services::SocialUser& user);
/// The topic that a player's inbox shows.
std::string FeedOf(const std::string& playerId);
/// The first page of a topic. One that does not exist is empty.
void GetActivitiesInFeed(const std::string& feedId,
                         services::SocialGraph::Callback<std::vector<services::SocialActivity>> callback);

} // namespace GetSocialUtils

} // namespace game
