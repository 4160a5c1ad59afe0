#pragma once

#include "game/backend/api/AWSResponseModels.h"
#include "game/framework/Framework.h"

/// Signed calls to the game API whose replies arrive as records. Each ends exactly once, whatever the network does.
///
///     const auto reply = co_await Api::Get<SlotsResponseModel>("settings", "category=slots");
///     if (reply)
///         Show(reply->data);
///
///     Api::Post<GiftReply>("gifts/claim/" + Api::PlayerId(), body, Guard([this](const Api::Reply<GiftReply>& reply)
///     {...}));
namespace game::Api {

inline constexpr Seconds TIMEOUT = 29s;

/// What a failed call says. The parts that cannot be read are left empty.
AWSResponseModels::ErrorResponseModel ReadError(const engine::Json& reply);

/// The outcome of a call: true when its `status` is true and it fits `Model`.
template <class Model = AWSResponseModels::BaseResponseModel>
class Reply {
public:
    explicit Reply(engine::Json reply) : json(std::move(reply))
    {
        if (engine::json::ValueOr(json, "status", false))
            m_model = engine::json::Read<Model>(json);
        if (!m_model)
            error = ReadError(json);
    }

    explicit operator bool() const { return m_model.has_value(); }
    /// After a failure, a record of zero values.
    const Model& operator*() const
    {
        static const Model none{};
        return m_model ? *m_model : none;
    }
    const Model* operator->() const { return &**this; }

    /// As in "SLOTS_TOURNAMENT_ENDED"; empty when the server gave none.
    std::string ErrorCode() const { return error.data ? error.data->errorCode : ""; }

    /// Whether the server itself said no, as opposed to a reply that was lost or could not be read.
    bool WasRefused() const
    {
        const bool isOurOwnRecord = !error.data && json.contains("message") && json["message"].contains("code");
        return !engine::json::ValueOr(json, "status", true) && !isOurOwnRecord;
    }

    engine::Json json;
    AWSResponseModels::ErrorResponseModel error;

private:
    std::optional<Model> m_model;
};

template <class Model>
using Handler = std::type_identity_t<std::function<void(const Reply<Model>&)>>;

/// The remembered player id, encoded for a path or a query.
std::string PlayerId();

/// `extra` is the query of a GET and the body of a POST.
void Send(std::string method, std::string endpoint, std::string extra, std::function<void(const engine::Json&)> onReply,
          Seconds timeout);

/// The handler runs even when its screen has gone, so guard it.
template <class Model = AWSResponseModels::BaseResponseModel>
void Get(std::string endpoint, std::string query, Handler<Model> onReply, Seconds timeout = TIMEOUT)
{
    Send(
        "GET", std::move(endpoint), std::move(query),
        [onReply = std::move(onReply)](const engine::Json& reply) { onReply(Reply<Model>(reply)); }, timeout);
}

template <class Model = AWSResponseModels::BaseResponseModel>
void Post(std::string endpoint, std::string body, Handler<Model> onReply, Seconds timeout = TIMEOUT)
{
    Send(
        "POST", std::move(endpoint), std::move(body),
        [onReply = std::move(onReply)](const engine::Json& reply) { onReply(Reply<Model>(reply)); }, timeout);
}

/// The forms to await. The call is made at once.
template <class Model = AWSResponseModels::BaseResponseModel>
[[nodiscard]] engine::Future<Reply<Model>> Get(std::string endpoint, std::string query = {}, Seconds timeout = TIMEOUT)
{
    engine::Future<Reply<Model>> reply;
    Get<Model>(std::move(endpoint), std::move(query), reply.Resolver(), timeout);
    return reply;
}

template <class Model = AWSResponseModels::BaseResponseModel>
[[nodiscard]] engine::Future<Reply<Model>> Post(std::string endpoint, std::string body = {}, Seconds timeout = TIMEOUT)
{
    engine::Future<Reply<Model>> reply;
    Post<Model>(std::move(endpoint), std::move(body), reply.Resolver(), timeout);
    return reply;
}

/// The same under the busy indicator.
void SendBusy(std::string method, std::string endpoint, std::string extra,
              std::function<void(const engine::Json&)> onReply);

template <class Model = AWSResponseModels::BaseResponseModel>
void GetBusy(std::string endpoint, std::string query, Handler<Model> onReply)
{
    SendBusy("GET", std::move(endpoint), std::move(query),
             [onReply = std::move(onReply)](const engine::Json& reply) { onReply(Reply<Model>(reply)); });
}

template <class Model = AWSResponseModels::BaseResponseModel>
void PostBusy(std::string endpoint, std::string body, Handler<Model> onReply)
{
    SendBusy("POST", std::move(endpoint), std::move(body),
             [onReply = std::move(onReply)](const engine::Json& reply) { onReply(Reply<Model>(reply)); });
}

} // namespace game::Api
