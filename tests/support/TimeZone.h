#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace engine {

/// While it lives, the process keeps its local time in `zone`, such as "Asia/Tokyo"; then the zone it had comes back.
class LocalTimeZone {
public:
    explicit LocalTimeZone(const char* zone)
    {
        if (const char* before = std::getenv("TZ"))
            m_before = before;
        setenv("TZ", zone, 1);
        tzset();
    }
    LocalTimeZone(const LocalTimeZone&) = delete;
    LocalTimeZone& operator=(const LocalTimeZone&) = delete;
    ~LocalTimeZone()
    {
        if (m_before)
            setenv("TZ", m_before->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> m_before;
};

} // namespace engine
