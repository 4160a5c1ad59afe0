/*
 * Sends requests of the older kind through one shared node. `SendRequest` adds the headers, awaits
 * the transfer and passes the outcome to `InvokeMethodWithJson`, which runs the common handler and
 * then marks the request finished.
 */
#include "game/backend/dormant/TarnelBridge.h"

#include "game/backend/tarnel/Tarnel.h"

namespace game::inline TarnelClient {

void HttpRequestOld::Finish()
{
    m_isRunning = false;
    m_isDoneRunning = true;
}

TarnelBridge* TarnelBridge::Instance()
{
    // The node is made on first use.
    if (!instance)
        instance = engine::Node::Create("TarnelBridge").Add<TarnelBridge>();
    return instance;
}

void TarnelBridge::SendRequest(std::shared_ptr<HttpRequestOld> request)
{
    request->SetHeader(FormRequest::TIMESTAMP_HEADER, FormRequest::TimestampNow());
    if (request->IsUserRequired())
        request->SetHeader(FormRequest::TOKEN_HEADER, Tarnel::GetUserToken());

    StartRoutine([request = std::move(request)]() -> Routine {
        const auto response = co_await engine::Web::Send(request->ToWebRequest(TarnelConstants::RequestTimeout + 1ms));
        // The error text must be in place before the handler runs; `Accept` is skipped after a
        // time-out and would not set it.
        if (response.timedOut)
            request->SetReturn(TarnelCallbackReturn::ErrorText("timeout"));
        InvokeMethodWithJson(*request, response.timedOut ? CallbackType::TIMEOUT : request->Accept(response));
    });
}

void TarnelBridge::InvokeMethodWithJson(HttpRequestOld& request, CallbackType cbType)
{
    TarnelRequestHandler::InvokeMethodWithJson(request, cbType);
    // Comes last, so `IsDone` is not yet set by this call while the handler runs.
    request.Finish();
}

} // namespace game::inline TarnelClient
