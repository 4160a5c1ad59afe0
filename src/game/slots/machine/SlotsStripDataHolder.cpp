/*
 * Turns a server definition into a machine record that is fit for play in one bet category, and
 * regroups its pay lines. `Read` first respells the keys, then parses, then checks the lines and
 * the bets, and gives nothing if parsing or a check fails. `Patterns` does no checks of its own
 * and relies on those of `Read`.
 */
#include "game/slots/machine/SlotsStripDataHolder.h"

#include "engine/core/Strings.h"
#include "game/framework/Profile.h"

namespace game {

namespace {

using engine::Json;

/// The same value with every key spelled as the field that it stands for.
Json Respelled(const Json& value, const std::vector<std::string_view>& fields)
{
    if (!value.is_structured())
        return value;
    Json result = value.is_array() ? Json::array() : Json::object();
    for (const auto& [key, part] : value.items()) {
        // Array elements have no names to match, so all are kept, in order.
        if (value.is_array()) {
            result.push_back(Respelled(part, fields));
            continue;
        }
        // One flat list of names serves every depth, so a key is kept if it is a field of any
        // listed record, wherever it stands.
        const auto field =
            std::ranges::find_if(fields, [&](auto name) { return engine::Strings::EqualsIgnoringCase(name, key); });
        // Other keys are dropped. If two keys differ only in letter case, the one visited later
        // wins.
        if (field != fields.end())
            result[std::string(*field)] = Respelled(part, fields);
    }
    return result;
}

// Visiting default records gathers the names, so a field added to their `JSON_FIELDS` is picked up
// without a change here.
template <class... Records>
std::vector<std::string_view> FieldNames(Records... records)
{
    std::vector<std::string_view> names;
    auto note = [&](std::string_view name, const auto&) { names.push_back(name); };
    (Records::VisitFields(records, note), ...);
    return names;
}

bool HasSoundLines(const SlotsStripDataHolder& machine)
{
    const int lines = machine.LineCount();
    const auto isSound = [lines](const std::vector<int>& rows) {
        return std::ssize(rows) == lines &&
               std::ranges::all_of(rows, [](int row) { return row >= 0 && row < ROW_COUNT; });
    };
    // Every reel must have as many entries as the first, so that one line number is valid on all
    // of them: with 20 lines, a reel of 19 entries fails.
    return machine.m_paylines.size() == REEL_COUNT && lines >= 1 && lines <= SlotsConstants::MAX_LINES &&
           std::ranges::all_of(machine.m_paylines, isSound);
}

// Zeros are filler, so the steps {0, 0} are refused and {0, 500} pass. The tournament category
// needs no entry in `slotCategoryIds`.
bool TakesBets(const SlotsStripDataHolder& machine, int category)
{
    return category >= 0 && category < std::ssize(machine.slotsBetValues) &&
           std::ranges::any_of(
               machine.slotsBetValues[category], [](auto bet) { return bet > 0; }) &&
           (category == TOURNAMENT_BET_CATEGORY || category < std::ssize(machine.slotCategoryIds));
}

} // namespace

std::optional<SlotsStripDataHolder> SlotsStripDataHolder::Read(const Json& definition, int betCategory)
{
    const auto fields = FieldNames(SlotsStripDataHolder(), PayoutTable(), SymbolPayout(), FreeSpinData());
    auto machine = engine::json::Read<SlotsStripDataHolder>(Respelled(definition, fields));
    return machine && HasSoundLines(*machine) && TakesBets(*machine, betCategory) ? machine : std::nullopt;
}

std::vector<SlotsConstants::LinePattern> SlotsStripDataHolder::Patterns() const
{
    std::vector<SlotsConstants::LinePattern> patterns(LineCount());
    for (int line = 0; line < LineCount(); ++line) {
        for (int reel = 0; reel < REEL_COUNT; ++reel)
            patterns[line][reel] = m_paylines[reel][line];
    }
    return patterns;
}

} // namespace game
