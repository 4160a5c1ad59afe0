/*
 * Stamps a record with the UTC time and appends it as one JSON line, after a size check that sets
 * a journal aside once it has passed 16 MiB.
 */
#include "services/local/Journal.h"

#include "engine/core/Time.h"
#include "engine/platform/Files.h"

#include <fmt/format.h>

namespace services::local {

bool AppendToJournal(std::string_view name, engine::Json record)
{
    constexpr std::uintmax_t LARGEST_JOURNAL = 16 << 20;
    const auto file = engine::Files::DataFolder() / fmt::format("{}.jsonl", name);
    std::error_code error;
    // For a missing file, file_size returns the largest uintmax_t and sets the error, so without
    // the second test a first write would try a rename.
    if (std::filesystem::file_size(file, error) > LARGEST_JOURNAL && !error)
        std::filesystem::rename(file, engine::Files::DataFolder() / fmt::format("{}.old.jsonl", name), error);

    record["time"] = engine::Time::Format(engine::Time::UtcNow(), "%Y-%m-%dT%H:%M:%SZ");
    return engine::Files::AppendLine(file, engine::json::Dump(record));
}

} // namespace services::local
