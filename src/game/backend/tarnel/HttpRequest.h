#pragma once

#include "engine/platform/Web.h"
#include "game/backend/tarnel/TarnelCallbackReturn.h"
#include "game/framework/Framework.h"

namespace game::inline TarnelClient {

namespace TarnelConstants {

/// What every relative path is appended to.
std::string BaseUrl();
inline constexpr bool AllowSaveGameSettings = false;
inline constexpr std::chrono::milliseconds RequestTimeout{20000};
inline constexpr bool EnableLog = false;

} // namespace TarnelConstants

enum class RequestType { GET = 1, POST = 2 };

/// Parameters in the order of the wire.
using TarnelForm = std::vector<std::pair<std::string, engine::Json>>;

/// The address, form, headers and callback of a request: what all the transports have in common.
class FormRequest {
public:
    static constexpr auto TIMESTAMP_HEADER = "X-Tarnel-Timestamp";
    static constexpr auto TOKEN_HEADER = "X-Tarnel-Token";

    /// The key is sent as it is.
    void AddData(std::string_view key, const engine::Json& value);
    void RequireUser() { m_isUserRequired = true; }
    void SetCallback(TarnelCallback callback) { m_callback = std::move(callback); }
    void SetReturn(std::string reply) { m_return = std::move(reply); }
    /// The timestamp, and the current user's token when the request needs one.
    void SetHeaders();

    RequestType GetRequestType() const { return m_requestType; }
    const std::string& GetBaseURL() const { return m_baseURL; }
    std::string GetCompleteURL() const;
    const std::string& GetFormData() const { return m_formData; }
    const std::string& GetFormDataBytes() const { return m_formData; }
    const std::map<std::string, std::string>& GetHeaders() const { return m_headers; }
    /// When it was made, not when it is sent.
    const std::string& GetTimestamp() const { return m_timestamp; }
    bool IsUserRequired() const { return m_isUserRequired; }
    const std::string& GetReturn() const { return m_return; }
    const TarnelCallback& GetCallback() const { return m_callback; }

    engine::WebRequest ToWebRequest(Seconds timeout) const;
    /// Keeps the response as the raw reply, and tells how the request has ended.
    CallbackType Accept(const engine::WebResponse& response);

    static std::string Escape(std::string_view text);
    static std::string TimestampNow();

protected:
    FormRequest(RequestType type, std::string address) : m_requestType(type), m_baseURL(std::move(address)) {}

    std::map<std::string, std::string> m_headers;

private:
    RequestType m_requestType;
    std::string m_baseURL;
    std::string m_formData;
    std::string m_timestamp = TimestampNow();
    std::string m_return = "{}";
    TarnelCallback m_callback;
    bool m_isUserRequired = false;
};

/// A request to the Tarnel backend by its path, or to the cloud game API by its full address.
class HttpRequest : public FormRequest {
public:
    HttpRequest(RequestType type, const std::string& url, const TarnelForm& form = {});

    void Send();
    void Send(TarnelCallback callback);
    /// Sends it as a request that needs the user.
    void SendAsUser(TarnelCallback callback);
};

struct GetRequest : HttpRequest {
    explicit GetRequest(const std::string& url, const TarnelForm& form = {}) : HttpRequest(RequestType::GET, url, form)
    {}
};

struct PostRequest : HttpRequest {
    explicit PostRequest(const std::string& url, const TarnelForm& form = {})
        : HttpRequest(RequestType::POST, url, form)
    {}
};

/// The sender. It belongs to the scene: a request in flight at a reload ends without its callback.
class TarnelRequestHandler final : public engine::Behaviour {
public:
    static TarnelRequestHandler* Instance();

    void SendRequest(HttpRequest request);
    static void InvokeMethodWithJson(const FormRequest& request, CallbackType cbType);

private:
    static inline engine::Ref<TarnelRequestHandler> instance;
};

} // namespace game::inline TarnelClient
