#pragma once

#include "engine/core/Json.h"

namespace services::local {

/// Appends a record, with the time added, as one line of `<name>.jsonl` in the data folder. A journal that has grown
/// large is moved to `<name>.old.jsonl` first. False when it cannot be written.
bool AppendToJournal(std::string_view name, engine::Json record);

} // namespace services::local
