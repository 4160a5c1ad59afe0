#include "game/backend/tarnel/TarnelLog.h"

#include "game/analytics/support/CrashlyticsManager.h"
#include "game/framework/util/Extension.h"

namespace game {

void Tarnel::Log(std::string_view message, std::string_view level, std::string_view /*color*/, bool notify)
{
    if (!notify)
        return;
    constexpr std::array<std::string_view, 5> EXCEPTION_LEVELS{"ERR", "ERROR", "EX", "E", "EXCEPTION"};
    if (Extension::Contains(EXCEPTION_LEVELS, level))
        CrashlyticsManager::Instance()->LogException(std::runtime_error(std::string(message)));
    else
        CrashlyticsManager::Instance()->Log(std::string(message));
}

} // namespace game
