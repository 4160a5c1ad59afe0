#pragma once

#include "game/backend/api/AWSController.h"
#include "game/backend/tarnel/TarnelLog.h"

/// What the operations are written with.
namespace game::inline TarnelClient {

/// Brackets an operation in the log.
class Trace {
public:
    Trace(const char* family, const char* operation) : m_family(family), m_operation(operation) { Write("Start"); }
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;
    ~Trace() { Write("End"); }

private:
    void Write(const char* edge) const { Tarnel::Log(fmt::format("{} {}: {}", m_family, edge, m_operation)); }

    const char* m_family;
    const char* m_operation;
};

/// The address of an endpoint of the cloud game API.
inline std::string Cloud(const std::string& endpoint)
{
    return AWSController::GetApiMethodUrl(endpoint);
}

} // namespace game::inline TarnelClient
