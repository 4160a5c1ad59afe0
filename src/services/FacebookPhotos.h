#pragma once

#include <functional>
#include <string>

namespace services {

struct GraphResult {
    std::string error;
    bool cancelled = false;
    /// JSON text.
    std::string rawResult;
};

/// Uploads to Facebook's Graph.
class FacebookPhotos {
public:
    /// The one binary field of a multipart form.
    struct FormFile {
        std::string field;
        std::string fileName;
        std::string bytes;
    };

    virtual ~FacebookPhotos() = default;

    /// Posts the file to a Graph path. The result arrives in a later frame.
    virtual void Post(const std::string& path, const FormFile& file,
                      std::function<void(const GraphResult&)> onResult) = 0;
};

} // namespace services
