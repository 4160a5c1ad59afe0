#pragma once

#include "game/framework/Framework.h"

/// The two answers to a prize that a spin has won. `onDone` runs once, when the player is back in the game.
namespace game::PrizeClaim {

/// Opens the prize's claim page.
void Open(const std::string& prizeId, const std::string& title, const Action& onDone);
/// Tells the player where the prize waits.
void Postpone(const Action& onDone);

/// Shows the claim page until it answers with a status, such as "complete" or "cancelled", or the player closes it.
void ShowPage(const std::string& prizeId, const std::function<void(const std::string&)>& onStatus,
              const Action& onClosed);
/// Tells the player that the claim is complete, and records it.
void AnnouncePending(const std::string& title, const Action& onDone);

} // namespace game::PrizeClaim
