#include "game/backend/tarnel/ServerTools.h"

#include "game/backend/tarnel/HttpRequest.h"
#include "game/framework/util/Utilities.h"
#include "services/Configuration.h"

namespace game::inline TarnelClient {

std::string ServerTools::EncryptSHA256(std::string_view text)
{
    return Utilities::Sha256(text);
}

std::string ServerTools::TarnelEncrypt(std::string_view text, std::string_view key)
{
    return EncryptSHA256(EncryptSHA256(Reverse(key)) + EncryptSHA256(text) + EncryptSHA256(key));
}

std::string ServerTools::TarnelEncrypt(std::string_view text)
{
    return TarnelEncrypt(text, services::Config().tarnelLoginKey);
}

std::string ServerTools::Reverse(std::string_view s)
{
    std::string reversed;
    while (!s.empty()) {
        const std::string character = engine::Strings::Left(s, 1);
        reversed.insert(0, character);
        s.remove_prefix(character.size());
    }
    return reversed;
}

std::string ServerTools::GetCompleteURL(std::string_view relativeFile)
{
    return TarnelConstants::BaseUrl().append(relativeFile);
}

std::string ServerTools::BoolsToFlagString(const std::vector<bool>& booleans)
{
    std::string flags;
    for (const bool flag : booleans)
        flags += flag ? '1' : '0';
    return flags;
}

std::vector<bool> ServerTools::FlagStringToBools(std::string_view flags)
{
    std::vector<bool> booleans;
    for (const char flag : flags)
        booleans.push_back(flag == '1');
    return booleans;
}

std::string ServerTools::ExpandFlags(std::string flags, std::size_t targetLength)
{
    flags.resize(std::max(flags.size(), targetLength), '0');
    return flags;
}

std::string ServerTools::SetFlag(std::string flags, std::size_t index, char value)
{
    flags = ExpandFlags(std::move(flags), index + 1);
    flags[index] = value;
    return flags;
}

std::string ServerTools::GetFlag(std::string_view flags, std::size_t index)
{
    return index < flags.size() ? std::string(1, flags[index]) : std::string();
}

} // namespace game::inline TarnelClient
