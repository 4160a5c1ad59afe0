#pragma once

#include "sandbox/core/Call.h"

namespace sandbox {

/// Where the game API lies on the sandbox's host.
inline const std::string API_PATH = "execute-api/prod/";

/// Everything that the areas add to the sandbox.
///
///     routes.Post("gifts/claim/{player}/{gift}", [](Call& call) -> Json {
///         call.Me().AddCoins(TakeGift(call, call.Text("gift")));
///         return {{"coins", call.Me().coins}};
///     });
///
/// A pattern's `{name}` matches one segment. It may end in the fields that the query must have, as in
/// "settings?category=slots". Of several routes that match, the most exact is taken.
class Routes {
public:
    /// The reply gets `"status": true` unless it has a status. `engine::json::Write` makes one of a record.
    using Handler = std::function<Json(Call&)>;
    using PlainHandler = std::function<Response(Call&)>;
    using Furnisher = std::function<void(World&, Player&)>;
    using Describer = std::function<void(World&, Player&, Json& record)>;

    /// Signed routes of the game API. A segment or a field called `player` must be the caller's own id.
    void Get(std::string_view pattern, Handler handler) { AddSigned("GET", pattern, std::move(handler)); }
    void Post(std::string_view pattern, Handler handler) { AddSigned("POST", pattern, std::move(handler)); }
    /// A route that needs no signature, by its path from the host's root. The method "*" matches any.
    void Plain(std::string method, std::string_view pattern, PlainHandler handler);

    /// Sets up every new account.
    void OnNewPlayer(Furnisher furnish) { newPlayer.push_back(std::move(furnish)); }
    /// Gives the veteran, who is at level 30 by then, a past in this area.
    void OnVeteran(Furnisher furnish) { veteran.push_back(std::move(furnish)); }
    /// Adds this area's keys to the record that a log-in downloads.
    void OnDownload(Describer describe) { download.push_back(std::move(describe)); }
    /// A key of the configuration that leads a game to this sandbox. "{host}" stands for its host and port.
    void ClientKey(const std::string& key, std::string value) { clientKeys[key] = std::move(value); }
    /// A key of that configuration that is a secret of this sandbox's own: `World::ClientSecret(purpose)`.
    void ClientSecret(const std::string& key, std::string purpose) { clientSecrets[key] = std::move(purpose); }

    /// Never throws: a failure is a response too.
    Response Answer(Site& site, const Request& request) const;

    std::vector<Furnisher> newPlayer;
    std::vector<Furnisher> veteran;
    std::vector<Describer> download;
    Fields clientKeys;
    /// By key, the purposes of the secrets.
    Fields clientSecrets;

private:
    struct Route {
        /// The values of its `{name}`s; nothing when the request is not for it.
        std::optional<Fields> Match(const Request& request) const;
        std::size_t Exactness() const;

        std::string method;
        std::vector<std::string> segments;
        Fields query;
        PlainHandler handler;
    };

    void AddSigned(std::string method, std::string_view pattern, Handler handler);
    Response Dispatch(Site& site, const Request& request) const;

    std::vector<Route> m_routes;
};

} // namespace sandbox
