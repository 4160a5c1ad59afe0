#pragma once

#include "services/FacebookPhotos.h"

namespace services::local {

/// Saves each upload in the folder "shared-photos" and notes it in the journal "shares".
class LocalFacebookPhotos final : public FacebookPhotos {
public:
    void Post(const std::string& path, const FormFile& file, std::function<void(const GraphResult&)> onResult) override;
};

} // namespace services::local
