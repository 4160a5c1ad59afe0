#pragma once

#include "services/Adverts.h"

namespace services::local {

/// Shows a short house advert, and reports a finished watch to the sandbox as an advert network would.
class LocalAdverts final : public Adverts {
public:
    void Initialize(const std::string& sdkKey) override;
    void SetUserId(const std::string& userId) override { m_userId = userId; }
    void Load(Format format, const std::string& adUnitId) override;
    bool IsReady(Format format) const override { return m_loaded.contains(format); }
    void Show(Format format, const std::string& placement) override;

private:
    void Raise(Format format, const AdEvent& event);

    std::string m_userId;
    std::set<Format> m_loaded;
};

} // namespace services::local
