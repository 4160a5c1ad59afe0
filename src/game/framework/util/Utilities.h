#pragma once

#include "engine/core/Strings.h"

namespace game::Utilities {

inline std::string Base64Encode(std::string_view plainText)
{
    return engine::Strings::ToBase64(plainText);
}

/// Nothing for text that is not Base64.
inline std::optional<std::string> Base64Decode(std::string_view base64EncodedData)
{
    return engine::Strings::FromBase64(base64EncodedData);
}

/// As 64 lower-case hexadecimal digits.
inline std::string Sha256(std::string_view p_string)
{
    return engine::Strings::ToHex(engine::Strings::Sha256(p_string));
}

/// Every device plays at the one quality there is.
inline void SetPreferredQuality() {}

} // namespace game::Utilities
