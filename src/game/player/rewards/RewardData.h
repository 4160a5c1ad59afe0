#pragma once

#include "engine/core/Strings.h"

namespace game {

enum class ApplinkType;

/// A reward that an app link carries.
class RewardData {
public:
    RewardData(ApplinkType type, std::string value) : m_reward_type(type), m_reward_value(std::move(value)) {}

    ApplinkType GetApplinkType() const { return m_reward_type; }

    /// As text, a truth value or a number; nothing when it is no such thing.
    template <class T>
    std::optional<T> GetValue() const
    {
        namespace Strings = engine::Strings;
        if constexpr (std::is_same_v<T, std::string>) {
            return m_reward_value;
        } else if constexpr (std::is_same_v<T, bool>) {
            const std::string word = Strings::ToLower(Strings::Trim(m_reward_value));
            return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
        } else {
            return Strings::ToNumber<T>(Strings::Trim(m_reward_value));
        }
    }

private:
    ApplinkType m_reward_type;
    std::string m_reward_value;
};

} // namespace game
