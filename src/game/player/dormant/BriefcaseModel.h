#pragma once

#include <string>

namespace game {

/// A briefcase's catalogue record, all as text.
struct BriefcaseModel {
    std::string ProductId;
    std::string SortKey;
    std::string Price;
    std::string Currency;
    std::string Title;
    std::string Description;
};

} // namespace game
