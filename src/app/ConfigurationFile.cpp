/*
 * Reads a configuration file and checks its keys and some of its values before they are used. The
 * keys are tried on a scratch `Configuration`, which leaves the shared one untouched, and the
 * first problem found is thrown.
 */
#include "app/ConfigurationFile.h"

#include "engine/platform/Files.h"
#include "engine/platform/Web.h"
#include "services/Configuration.h"

#include <fmt/format.h>

namespace app {

engine::Json ReadConfigurationFile(const std::filesystem::path& file)
{
    const auto problem = [&file](std::string_view what) {
        return std::runtime_error(fmt::format("{}: {}", file.string(), what));
    };

    const std::optional<std::string> text = engine::Files::Read(file);
    if (!text)
        throw problem("cannot be read");
    engine::Json keys = engine::json::Parse(*text);
    if (!keys.is_object())
        throw problem("is not a JSON object");

    services::Configuration configuration;
    // A default configuration written out serves as the list of known keys, so there is no second
    // list to keep in step.
    const engine::Json known = engine::json::Write(configuration);
    for (const auto& entry : keys.items()) {
        if (!known.contains(entry.key()))
            throw problem(fmt::format("unknown key {}", engine::json::Dump(entry.key())));
    }
    if (std::string key; !engine::json::ReadInto(keys, configuration, &key))
        throw problem(fmt::format("{} has the wrong type", engine::json::Dump(key)));
    // The comparison is exact: "Android" with a capital is refused.
    if (const std::string& platform = configuration.platform;
        platform != "android" && platform != "ios" && platform != "other")
        throw problem("\"platform\" must be android, ios or other");
    // One that does not read would leave every connection untrusted, which the game can only show as a network that
    // is down.
    if (!configuration.trustedCertificate.empty() &&
        !engine::Web::ReadsAsCertificates(configuration.trustedCertificate))
        throw problem("\"trustedCertificate\" is not a PEM certificate");
    // The keys go back as read, not as the filled-in struct, so the caller can tell what the file
    // leaves out.
    return keys;
}

} // namespace app
