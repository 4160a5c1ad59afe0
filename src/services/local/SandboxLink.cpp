#include "services/local/SandboxLink.h"

#include "engine/platform/Web.h"
#include "services/Configuration.h"

namespace services::local {

void CallSandbox(std::string method, std::string_view path, const engine::Json& body,
                 std::function<void(const engine::Json&)> onReply, const std::string& token)
{
    static const engine::Owner process;
    const std::string& host = Config().standInHost;
    engine::WebRequest request{.method = std::move(method),
                               .url = host.empty() ? "" : fmt::format("https://{}/{}", host, path),
                               .headers = {{"Content-Type", "application/json"}},
                               .body = body.is_null() ? "" : engine::json::Dump(body)};
    if (!token.empty())
        request.headers["Authorization"] = "Bearer " + token;
    engine::Web::Send(std::move(request), &process,
                      [onReply = std::move(onReply)](const engine::WebResponse& response) {
                          onReply(response.Succeeded() ? engine::json::Parse(response.body) : engine::Json());
                      });
}

} // namespace services::local
