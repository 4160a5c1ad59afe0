/*
 * Tracks and logs the state of a request by its tag. `TimeoutRequest` sets the time-out tag and
 * `ResetRequestTag` clears it.
 */
#include "game/backend/dormant/TarnelServer.h"

#include "game/framework/util/Debug.h"

namespace game {

namespace {

std::string Name(TarnelServer::REQUEST_TAG tag)
{
    // The names must stay in the order of the enumerators; `at` throws for a tag beyond them.
    return std::array{"NO_REQUEST", "TIMEOUT_REQUEST", "FACEBOOK_LOGIN_REQUEST"}.at(static_cast<std::size_t>(tag));
}

} // namespace

void TarnelServer::SendRequest(REQUEST_TAG tag) const
{
    DUtil::Log("SEND REQUEST: " + Name(tag));
    // The check logs an error of its own first when a tag is set.
    DUtil::Log(fmt::format("Is Request Empty?{}", IsRequestEmpty()));
}

bool TarnelServer::IsRequestEmpty() const
{
    if (m_currentRequest != REQUEST_TAG::NO_REQUEST)
        DUtil::LogError("Current Request processing:" + Name(m_currentRequest));
    return m_currentRequest == REQUEST_TAG::NO_REQUEST;
}

void TarnelServer::TimeoutRequest()
{
    // Logged before the assignment, so that the line names the tag being replaced.
    DUtil::LogError("Current Request TIMEOUT" + Name(m_currentRequest));
    m_currentRequest = REQUEST_TAG::TIMEOUT_REQUEST;
}

void TarnelServer::ResetRequestTag()
{
    DUtil::Log("Current Request is " + Name(m_currentRequest) + " will RESET");
    m_currentRequest = REQUEST_TAG::NO_REQUEST;
}

} // namespace game
