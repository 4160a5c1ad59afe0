/*
 * Writes an uploaded photo to the data folder and answers 0.4 seconds later, with a generated id
 * or with an error.
 */
#include "services/local/LocalFacebookPhotos.h"

#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "services/local/Journal.h"
#include "services/local/Later.h"

#include <fmt/format.h>

namespace services::local {

void LocalFacebookPhotos::Post(const std::string& path, const FormFile& file,
                               std::function<void(const GraphResult&)> onResult)
{
    // The time in milliseconds serves as the id and as the file name's prefix, which keeps apart
    // photos of the same name.
    const std::string id = std::to_string(engine::Time::ToUnixMilliseconds(engine::Time::UtcNow()));
    const std::string saved = fmt::format("shared-photos/{}-{}", id, file.fileName);
    // Failure is the starting value; a successful write replaces the whole result, error included.
    GraphResult result{.error = "The photo cannot be saved"};
    if (engine::Files::Write(engine::Files::DataFolder() / saved, file.bytes)) {
        AppendToJournal("shares", {{"path", path}, {file.field, saved}});
        result = {.rawResult = engine::json::Dump({{"id", id}})};
    }
    Later([onResult = std::move(onResult), result] { onResult(result); }, engine::Seconds(0.4));
}

} // namespace services::local
