/*
 * Turns reports into journal records, adding the current user id to crash and analytics entries.
 * App events carry no user id, and their readiness is that of the Facebook login.
 */
#include "services/local/LocalReporting.h"

#include "services/FacebookLogin.h"
#include "services/Services.h"
#include "services/local/Journal.h"
#include "services/local/Later.h"

namespace services::local {

bool LocalAppEvents::IsInitialized() const
{
    // The login is looked up at the time of the call, so it must have been provided by then, but
    // not before this object is made.
    return Get<FacebookLogin>().IsInitialized();
}

void LocalAppEvents::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                 const engine::Json& parameters)
{
    AppendToJournal("app-events",
                    {{"name", name}, {"valueToSum", engine::json::Write(valueToSum)}, {"parameters", parameters}});
}

void LocalCrashReports::CheckDependencies(std::function<void(bool)> onAnswer)
{
    Later([onAnswer = std::move(onAnswer)] { onAnswer(true); });
}

void LocalCrashReports::Log(const std::string& line)
{
    AppendToJournal("crash-reports", {{"userId", m_userId}, {"log", line}});
}

void LocalCrashReports::LogException(const std::exception& exception)
{
    AppendToJournal("crash-reports", {{"userId", m_userId}, {"exception", exception.what()}});
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters)
{
    if (!m_collecting)
        return;
    // Starting from an object makes an event without parameters write {} and not null.
    engine::Json values = engine::Json::object();
    // The visit stores a value under its own type, so numbers stay numbers in the journal. When a
    // name occurs twice, the later value wins.
    for (const Parameter& parameter : parameters)
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    AppendToJournal("analytics", {{"userId", m_userId}, {"name", name}, {"parameters", values}});
}

} // namespace services::local
