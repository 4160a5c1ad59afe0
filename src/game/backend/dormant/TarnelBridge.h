#pragma once

#include "game/backend/tarnel/HttpRequest.h"

namespace game::inline TarnelClient {

/// A request of the older sender. Unlike the others, it escapes its keys too.
class HttpRequestOld final : public FormRequest {
public:
    HttpRequestOld(RequestType type, const std::string& url) : FormRequest(type, TarnelConstants::BaseUrl() + url) {}

    void AddData(std::string_view key, const engine::Json& value) { FormRequest::AddData(Escape(key), value); }
    void SetHeader(const std::string& key, const engine::Json& value) { m_headers[key] = TarnelText(value); }

    /// The id, and whether it runs or is cancelled, are the caller's own notes.
    void SetRequestID(int id) { m_requestID = id; }
    int GetRequestID() const { return m_requestID; }
    void SetRunning() { m_isRunning = true; }
    bool IsRunning() const { return m_isRunning; }
    void Cancel() { m_isCanceled = true; }
    bool IsCanceled() const { return m_isCanceled; }
    void Finish();
    bool IsDone() const { return m_isDoneRunning; }

private:
    int m_requestID = 0;
    bool m_isRunning = false;
    bool m_isDoneRunning = false;
    bool m_isCanceled = false;
};

/// The older sender, with a time-out of its own and the static user token.
class TarnelBridge final : public engine::Behaviour {
public:
    static TarnelBridge* Instance();

    void SendRequest(std::shared_ptr<HttpRequestOld> request);
    static void InvokeMethodWithJson(HttpRequestOld& request, CallbackType cbType);

private:
    static inline engine::Ref<TarnelBridge> instance;
};

} // namespace game::inline TarnelClient
