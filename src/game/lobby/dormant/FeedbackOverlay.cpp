/*
 * Builds the feedback mail from the text field, the player id and the device facts, hands it to
 * SettingsOverlay and closes the overlay.
 */
#include "game/lobby/dormant/FeedbackOverlay.h"

#include "engine/platform/Device.h"
#include "game/lobby/settings/SettingsOverlay.h"
#include "game/player/data/PlayerDataManager.h"
#include "services/Configuration.h"

namespace game {

void FeedbackOverlay::OnClickSend()
{
    namespace Device = engine::Device;
    // An empty message is not held back: the mail then carries just the diagnostics block.
    const std::string body = fmt::format(
        "{}\n\n\n-------------------\n"
        "Please do not delete the diagnostics information below; this data helps our engineers improve the app.\n"
        "User ID: {}\nApp Version: {}\nDevice: {}\nOS Version: {}\n------------------",
        m_txtMessage.GetText(), PlayerDataManager::Instance()->PlayerId(), Device::AppVersion(), Device::Model(),
        Device::OperatingSystem());
    SettingsOverlay::SendEmail(services::Config().feedbackEmail, "Tessaly Casino Feedback", body);
    Close();
}

} // namespace game
