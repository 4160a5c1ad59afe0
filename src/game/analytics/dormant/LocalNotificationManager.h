#pragma once

#include "game/framework/objects/Managers.h"

namespace game {

enum class NotificationType { Normal, FreeCoins, FreeSpin, Returnee };

/// Local notifications, of which this platform schedules none.
class LocalNotificationManager final : public NonMonoManager<LocalNotificationManager> {
public:
    void RegisterNotification() {}
    void ScheduleNormalGuest() {}
    void ScheduleNormalFB() {}
    void ScheduleFreeCoins(engine::UtcTime /*fireDate*/) {}
    void ScheduleFreeSpin(engine::UtcTime /*fireDate*/) {}
    void ScheduleReturnee() {}
    void CancelNotificationByType(NotificationType /*type*/) {}
    void CancelAllNotifications() {}
};

} // namespace game
