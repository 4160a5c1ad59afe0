/*
 * Registers a click handler that reads `UrlId` at each tap, so changing the field later changes
 * the page that opens.
 */
#include "game/framework/dormant/OpenPlayerURL.h"

#include "engine/core/Log.h"
#include "game/player/data/PlayerDataManager.h"

namespace game {

OpenPlayerURL::OpenPlayerURL(std::string urlId) : UrlId(std::move(urlId))
{
    Root().OnClick(this, [this] {
        engine::Log::Info("Opening player url: " + UrlId);
        PlayerDataManager::Instance()->OpenURL(UrlId);
    });
}

} // namespace game
