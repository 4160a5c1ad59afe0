#pragma once

#include "engine/core/Json.h"
#include "engine/core/Types.h"

#include <fmt/format.h>

#include <stdexcept>

namespace sandbox {

using namespace std::chrono_literals;
using engine::Json;
using engine::UtcTime;

/// Ends a request with this status and error code, and takes back everything that it changed. Most routes throw one
/// of the three kinds below; one whose callers know other statuses or codes, as the identity pool's do, throws its own.
struct Rejection : std::runtime_error {
    Rejection(int httpStatus, std::string code, const std::string& message)
        : std::runtime_error(message), status(httpStatus), errorCode(std::move(code))
    {}

    int status;
    std::string errorCode;
};

/// A sound request that the rules turn down: 200, with `status` false and the code in `data.errorCode`.
struct Refusal : Rejection {
    explicit Refusal(std::string code, const std::string& message = {}) : Rejection(200, std::move(code), message) {}
};

struct Malformed : Rejection {
    explicit Malformed(const std::string& message) : Rejection(400, "MALFORMED_REQUEST", message) {}
};

struct Forbidden : Rejection {
    explicit Forbidden(const std::string& message) : Rejection(403, "FORBIDDEN", message) {}
};

/// Times are stored as Unix milliseconds.
using Timestamp = std::int64_t;

constexpr Timestamp ToTimestamp(UtcTime time)
{
    return time.time_since_epoch().count();
}

constexpr UtcTime ToTime(Timestamp timestamp)
{
    return UtcTime(std::chrono::milliseconds(timestamp));
}

/// As in "2026-06-17T12:00:00Z".
std::string ToIso(UtcTime time);

/// Reads a record of our own, from the content or the database. One that does not fit is a fault of the server.
template <class T>
T ReadOwn(const Json& value)
{
    T record{};
    if (std::string key; !engine::json::ReadInto(value, record, &key))
        throw std::logic_error(fmt::format("{} has a bad value at \"{}\"", engine::TypeName<T>(), key));
    return record;
}

} // namespace sandbox
