/*
 * Builds signed game API calls and reads what a failed reply says. A plain call runs as a routine
 * of the `AWSController`, while a busy call hands the same kind of signed request to the loading
 * overlay. In both cases the raw JSON goes to `onReply`, where the header's templates turn it into
 * a `Reply`, which comes back to `ReadError` when no model could be made.
 */
#include "game/backend/api/Api.h"

#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "game/backend/api/AWSController.h"
#include "game/framework/startup/LoadingIndicatorOverlay.h"

namespace game::Api {

AWSResponseModels::ErrorResponseModel ReadError(const engine::Json& reply)
{
    using engine::json::ValueOr;

    // Field by field: one of an unexpected type must not hide the error code.
    AWSResponseModels::ErrorResponseModel error;
    // Without an object here `error.data` stays unset, which is what `ErrorCode` and `WasRefused`
    // test for.
    if (const engine::Json data = ValueOr(reply, "data", engine::Json()); data.is_object()) {
        error.data = {.status = ValueOr<std::string>(data, "status", ""),
                      .message = ValueOr<std::string>(data, "message", ""),
                      .errorCode = ValueOr<std::string>(data, "errorCode", "")};
    }
    error.message.message = ValueOr<std::string>(reply, "message", "");
    // The text read above serves as the fallback, so a plain `"message": "Closed"` survives when
    // it cannot be read as a record.
    error.message = ValueOr(reply, "message", error.message);
    return error;
}

std::string PlayerId()
{
    // Encoding keeps a slash or an ampersand in the id from splitting the path or query it is put
    // into.
    return engine::Strings::PercentEncode(engine::Preferences::GetString("playerId"));
}

void Send(std::string method, std::string endpoint, std::string extra, std::function<void(const engine::Json&)> onReply,
          Seconds timeout)
{
    if (AWSController* api = AWSController::Instance()) {
        api->StartRoutine(
            api->SignedRequest(std::move(method), std::move(endpoint), std::move(extra), std::move(onReply), timeout));
    }
}

// No time-out is passed on, so the default of `SignedRequest` applies.
void SendBusy(std::string method, std::string endpoint, std::string extra,
              std::function<void(const engine::Json&)> onReply)
{
    LoadingIndicatorOverlay::Instance()->OpenWithAction(AWSController::Instance()->SignedRequest(
        std::move(method), std::move(endpoint), std::move(extra), std::move(onReply)));
}

} // namespace game::Api
