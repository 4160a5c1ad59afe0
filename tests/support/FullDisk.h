#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstdint>

namespace engine {

/// While it lives, no file of this process can grow past `largestFile` bytes: a write that goes further stops part-way
/// and fails, as it does on a disk that has filled up.
class FullDisk {
public:
    explicit FullDisk(std::uintmax_t largestFile)
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{.rlim_cur = static_cast<rlim_t>(largestFile), .rlim_max = m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_before{};
    void (*m_signal)(int) = nullptr;
};

} // namespace engine
