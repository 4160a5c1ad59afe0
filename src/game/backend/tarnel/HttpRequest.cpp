#include "game/backend/tarnel/HttpRequest.h"

#include "game/backend/tarnel/Tarnel.h"
#include "services/Configuration.h"

namespace game::inline TarnelClient {

std::string TarnelConstants::BaseUrl()
{
    return "https://" + services::Config().tarnelHost + "/tessaly_casino/";
}

void FormRequest::AddData(std::string_view key, const engine::Json& value)
{
    m_formData += fmt::format("{}={}&", key, Escape(TarnelText(value)));
}

void FormRequest::SetHeaders()
{
    m_headers = {{TIMESTAMP_HEADER, m_timestamp}};
    if (m_isUserRequired && Tarnel::CurrentUser)
        m_headers[TOKEN_HEADER] = Tarnel::CurrentUser->GetToken();
    else if (m_isUserRequired)
        Tarnel::Log("HttpRequest::SetHeaders -- Tarnel.CurrentUser IS NULL", "ERR");
}

std::string FormRequest::GetCompleteURL() const
{
    return m_requestType == RequestType::GET && !m_formData.empty() ? m_baseURL + '?' + m_formData : m_baseURL;
}

engine::WebRequest FormRequest::ToWebRequest(Seconds timeout) const
{
    engine::WebRequest request{.url = GetCompleteURL(), .headers = m_headers, .timeout = timeout};
    if (m_requestType == RequestType::POST) {
        request.method = "POST";
        request.headers["Content-Type"] = "application/x-www-form-urlencoded";
        request.body = m_formData;
    }
    return request;
}

CallbackType FormRequest::Accept(const engine::WebResponse& response)
{
    m_return = response.Succeeded() ? response.body : TarnelCallbackReturn::ErrorText(response.error);
    return response.Succeeded() ? CallbackType::SUCCESS : CallbackType::FAIL;
}

std::string FormRequest::Escape(std::string_view text)
{
    constexpr std::string_view RESERVED = R"(@&;:<>=?'/\!#%+$,{}|^[]"`)";
    std::string escaped;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte < ' ' || byte > '~' || RESERVED.find(character) != std::string_view::npos)
            escaped += fmt::format("%{:02x}", byte);
        else
            escaped += character == ' ' ? '+' : character;
    }
    return escaped;
}

std::string FormRequest::TimestampNow()
{
    return engine::Time::Format(engine::Time::UtcNow(), "%Y-%m-%d %H:%M:%S");
}

namespace {

/// An address of the cloud game API is whole already, whatever its host is called.
bool IsWholeAddress(const std::string& url)
{
    return engine::Strings::Contains(url, "execute-api") || url.starts_with("https://");
}

} // namespace

HttpRequest::HttpRequest(RequestType type, const std::string& url, const TarnelForm& form)
    : FormRequest(type, IsWholeAddress(url) ? url : TarnelConstants::BaseUrl() + url)
{
    for (const auto& [key, value] : form)
        AddData(key, value);
}

void HttpRequest::Send()
{
    SetHeaders();
    TarnelRequestHandler::Instance()->SendRequest(*this);
}

void HttpRequest::Send(TarnelCallback callback)
{
    SetCallback(std::move(callback));
    Send();
}

void HttpRequest::SendAsUser(TarnelCallback callback)
{
    RequireUser();
    Send(std::move(callback));
}

TarnelRequestHandler* TarnelRequestHandler::Instance()
{
    if (!instance)
        instance = engine::Node::Create("TarnelRequestHandler").Add<TarnelRequestHandler>();
    return instance;
}

void TarnelRequestHandler::SendRequest(HttpRequest request)
{
    Tarnel::Log(request.GetCompleteURL());
    StartRoutine([request = std::move(request)]() mutable -> Routine {
        const engine::WebResponse response =
            co_await engine::Web::Send(request.ToWebRequest(engine::WebRequest().timeout));
        InvokeMethodWithJson(request, request.Accept(response));
        Tarnel::Log("Sending...");
    });
}

void TarnelRequestHandler::InvokeMethodWithJson(const FormRequest& request, CallbackType cbType)
{
    // The raw reply is not logged: that of a log-in holds the user's token.
    if (request.GetCallback())
        request.GetCallback()(TarnelCallbackReturn::Parse(request.GetReturn(), cbType));
}

} // namespace game::inline TarnelClient
