#pragma once

#include <string>
#include <vector>

namespace game::inline TarnelClient {
namespace ServerTools {

/// As 64 lower-case hexadecimal digits.
std::string EncryptSHA256(std::string_view text);
/// The keyed digest by which the backend vouches for a token; without a key, under the configured login key.
std::string TarnelEncrypt(std::string_view text, std::string_view key);
std::string TarnelEncrypt(std::string_view text);
std::string Reverse(std::string_view s);
std::string GetCompleteURL(std::string_view relativeFile);

/// A flag string has one character for each flag: '1' when it is set and '0' when it is clear.
std::string BoolsToFlagString(const std::vector<bool>& booleans);
std::vector<bool> FlagStringToBools(std::string_view flags);
std::string ExpandFlags(std::string flags, std::size_t targetLength);
std::string SetFlag(std::string flags, std::size_t index, char value);
/// Empty beyond the end.
std::string GetFlag(std::string_view flags, std::size_t index);

} // namespace ServerTools
} // namespace game::inline TarnelClient
