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
    return names.contains(status) ? names.at(status) : std::to_string(status);
}

} // namespace

TarnelWebRequest::TarnelWebRequest(RequestType type, const std::string& url, Seconds timeout)
    : FormRequest(type, TarnelConstants::BaseUrl() + url), m_responseTag(url), m_timeout(timeout)
{}

void TarnelWebRequest::SendThread()
{
    SetHeaders();
    RequestCallback(engine::Web::SendBlocking(ToWebRequest(m_timeout)));
}

void TarnelWebRequest::RequestCallback(const engine::WebResponse& result)
{
    m_responseCode = result.status;
    if (result.Succeeded())
        SuccessCallback(result.body);
    else if (result.timedOut)
        TimeoutCallback();
    else if (result.IsNetworkError())
        FailureCallback(GetRequestType() == RequestType::POST ? "Request error" : "Response error");
    else
        FailureCallback(StatusName(result.status) + " tag=" + m_responseTag + " response=server_error");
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
    if (!GetCallback())
        return;
    TarnelCallbackReturn reply = TarnelCallbackReturn::Parse(GetReturn(), cbType);
    reply.SetURL(GetBaseURL());
    GetCallback()(reply);
}

} // namespace game::inline TarnelClient
