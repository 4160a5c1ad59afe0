/*
 * Carries out one HTTP transfer on the calling thread and reports it through the request's
 * callback. `SendThread` blocks, then passes the state through `TimeoutTrigger` to
 * `RequestCallback`, which picks the success, failure or time-out path. Each path stores its text
 * as the return value before `InvokeCustomCallback` parses it.
 */
#include "game/backend/dormant/TarnelWebRequest.h"

namespace game::inline TarnelClient {

namespace {

std::string StatusName(int status)
{
    static const std::map<int, std::string> names{
        {400, "BadRequest"},          {401, "Unauthorized"},   {403, "Forbidden"},  {404, "NotFound"},
        {405, "MethodNotAllowed"},    {408, "RequestTimeout"}, {409, "Conflict"},   {429, "TooManyRequests"},
        {500, "InternalServerError"}, {501, "NotImplemented"}, {502, "BadGateway"}, {503, "ServiceUnavailable"},
        {504, "GatewayTimeout"}};
    // 404 gives `NotFound`, while an unlisted status such as 418 gives its number.
    return names.contains(status) ? names.at(status) : std::to_string(status);
}

} // namespace

// The tag keeps `url` without the base address, for use in failure texts.
TarnelWebRequest::TarnelWebRequest(RequestType type, const std::string& url, Seconds timeout)
    : FormRequest(type, TarnelConstants::BaseUrl() + url), m_responseTag(url), m_timeout(timeout)
{}

void TarnelWebRequest::SendThread()
{
    // The headers are the owner's to set; the timestamp alone is this request's own.
    if (GetHeaders().empty())
        m_headers = {{TIMESTAMP_HEADER, GetTimestamp()}};
    RequestState state{.tag = m_responseTag, .request = ToWebRequest(m_timeout)};
    state.response = engine::Web::SendBlocking(state.request);
    // Must come before `RequestCallback`, which relies on `aborted`. It may empty
    // `state.response`, so the response must not be read directly afterwards.
    TimeoutTrigger(state, state.response->timedOut);
    RequestCallback(state);
}

void TarnelWebRequest::TimeoutTrigger(RequestState& state, bool timedOut)
{
    if (!timedOut)
        return;
    // The blocking transfer has already let the connection go; what remains is to forget any partial reply.
    state.aborted = true;
    state.response.reset();
}

void TarnelWebRequest::RequestCallback(const RequestState& result)
{
    const engine::WebResponse* response = result.response ? &*result.response : nullptr;
    // A timed-out transfer has no response left and is recorded as 0.
    m_responseCode = response ? response->status : 0;
    // Time-outs are tested first, since their missing response would otherwise pass for a network
    // error. In the last branch, status 404 with tag `user` reads `NotFound tag=user
    // response=server_error`.
    if (result.aborted)
        TimeoutCallback();
    else if (response && response->Succeeded())
        SuccessCallback(response->body);
    else if (!response || response->IsNetworkError())
        // A POST that cannot reach the server fails while its body is written.
        FailureCallback(GetRequestType() == RequestType::POST ? "Request error" : "Response error");
    else
        FailureCallback(StatusName(response->status) + " tag=" + result.tag + " response=server_error");
}

void TarnelWebRequest::SuccessCallback(std::string response)
{
    SetReturn(std::move(response));
    InvokeCustomCallback(CallbackType::SUCCESS);
}

void TarnelWebRequest::FailureCallback(const std::string& response)
{
    SetReturn(TarnelCallbackReturn::ErrorText(response));
    InvokeCustomCallback(CallbackType::FAIL);
}

void TarnelWebRequest::TimeoutCallback()
{
    SetReturn(TarnelCallbackReturn::ErrorText("timeout"));
    InvokeCustomCallback(CallbackType::TIMEOUT);
}

void TarnelWebRequest::InvokeCustomCallback(CallbackType cbType) const
{
    // Without a callback the stored return value is still there to be read.
    if (!GetCallback())
        return;
    TarnelCallbackReturn reply = TarnelCallbackReturn::Parse(GetReturn(), cbType);
    reply.SetURL(GetBaseURL());
    GetCallback()(reply);
}

} // namespace game::inline TarnelClient
