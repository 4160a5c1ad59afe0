/*
 * Runs a panel for viewing, editing and saving the symbol probabilities of each reel. Awake wires
 * the buttons and starts ReadReels, which parses the reels' JSON and then lets AssignProbabilities
 * pair each value with a symbol. From then on the buttons work on those pairs, and prevReel tells
 * which reel the text fields show. Edits stay in memory until one of the save buttons writes them
 * to a file.
 */
#include "game/slots/dormant/tables/TestValues.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"

namespace game {

namespace {

bool IsPlainName(std::string_view name)
{
    // The parameter is unsigned because std::isalnum is undefined for negative values other than
    // EOF, which a plain char can hold.
    const auto isPlain = [](unsigned char character) {
        return std::isalnum(character) || character == ' ' || character == '_' || character == '-' || character == '.';
    };
    // "reels-2" passes, while an empty name, ".." and "a/b" are refused.
    return !name.empty() && !name.starts_with('.') && std::ranges::all_of(name, isPlain);
}

} // namespace

void TestValues::Awake()
{
    instance = this;
    // Each handler captures its own copy of the number, as the counter moves on with every tab.
    for (int reel = 0; const engine::Node& tab : Children("reelTab"))
        tab.OnClick(this, [this, index = reel++] { OnToggleDisplayReel(index); });
    for (int symbol = 0; const auto& slotSymbolPosition : Children<engine::Text>("slotSymbolPosition"))
        slotSymbolPosition.SetText(ToString(SlotSymbol(symbol++)));
    Child("m_btnSet").OnClick(this, &TestValues::OnSetProbability);
    Child("m_btnSave").OnClick(this, &TestValues::OnSaveProbabilityData);
    Child("m_btnSaveAs").OnClick(this, &TestValues::OnSaveAsProbabilityData);
    Child("m_btnClose").OnClick(this, [this] { Root().Destroy(); });
    StartRoutine(ReadReels());
}

Routine TestValues::ReadReels()
{
    for (int reel = 0; reel < REEL_COUNT; ++reel) {
        co_await NextFrame();
        // Text that cannot be parsed leaves the reel without values, and AssignProbabilities later
        // fills it with zeros.
        reels[reel] = engine::json::ReadText<ReelProbability>(reelJson[reel]).value_or(ReelProbability());
        co_await Wait(0.3s);
        for (int index = 0; const double value : reels[reel].probabilities) {
            engine::Log::Error(fmt::format("reels[{}].probabilites[{}]: {}", reel, index++, value));
            co_await NextFrame();
        }
    }
    co_await AssignProbabilities();
}

Routine TestValues::AssignProbabilities()
{
    for (int reel = 0; reel < REEL_COUNT; ++reel) {
        std::vector<double> values = reels[reel].probabilities;
        // Makes one value per text field, dropping extra ones and adding zeros for those that
        // lack. ShowReel and OnSetProbability index the fields by entry and rely on this.
        values.resize(probabilityValuesTxt.size());
        // Values are rounded to two decimals: 0.256 becomes 25.6, then 26, then 0.26.
        for (int symbol = 0; const double value : values)
            m_slotsSymbolsProbability[reel].push_back(
                {SlotSymbol(symbol++), static_cast<float>(std::round(value * 100) / 100)});
        LogReel("", reel);
        co_await NextFrame();
    }
    ShowReel();
}

void TestValues::LogReel(std::string_view prefix, int reel) const
{
    for (int index = 0; const auto& [symbol, probability] : m_slotsSymbolsProbability[reel])
        engine::Log::Error(
            fmt::format("{}reels[{}].probabilites[{}]: {} {}", prefix, reel, index++, ToString(symbol), probability));
}

void TestValues::ShowReel() const
{
    Root().Set("reel", prevReel);
    for (int index = 0; const SymbolProbability& entry : m_slotsSymbolsProbability[prevReel])
        probabilityValuesTxt[index++].SetText(fmt::format("{:.2f}", entry.Probabilty));
}

void TestValues::OnToggleDisplayReel(int reel)
{
    // The bounds check keeps prevReel a valid index for the methods that use it unchecked.
    if (reel == prevReel || reel < 0 || reel >= REEL_COUNT)
        return;
    prevReel = reel;
    LogReel("", reel);
    ShowReel();
}

void TestValues::OnSetProbability()
{
    // Only the reel on show is read from the fields, and text that is no number keeps the old
    // value. Typed text that has not been set is lost on a change of reel, since ShowReel
    // overwrites the fields.
    for (int index = 0; SymbolProbability & entry : m_slotsSymbolsProbability[prevReel])
        entry.Probabilty =
            engine::Strings::ToNumber<float>(probabilityValuesTxt[index++].GetText()).value_or(entry.Probabilty);
    for (int reel = 0; reel < REEL_COUNT; ++reel)
        LogReel("", reel);
    ShowReel();
}

void TestValues::OnSaveProbabilityData() const
{
    // The last reel is filled last, so while it is empty the loading has not finished and nothing
    // is written.
    if (m_slotsSymbolsProbability.back().empty())
        return;
    for (int reel = 0; reel < REEL_COUNT; ++reel) {
        ReelProbability saved;
        for (const SymbolProbability& entry : m_slotsSymbolsProbability[reel])
            saved.probabilities.push_back(entry.Probabilty);
        LogReel("Save ", reel);
        Save(fmt::format("testdata {}.json", reel), engine::json::Dump(engine::json::Write(saved)));
    }
}

void TestValues::OnSaveAsProbabilityData() const
{
    const std::string name = fileName.GetText();
    // The name becomes part of a path in Save, so it is checked before any text is built.
    if (!IsPlainName(name))
        return m_status.SetText("Give a plain file name, without a folder.");
    std::string jsonString;
    for (int reel = 0; reel < REEL_COUNT; ++reel) {
        // The doubled braces print as single ones. The result is a plain listing with a line such
        // as "Apple:0.26" per symbol, not JSON.
        jsonString += fmt::format("reel {}\n{{\n", reel);
        for (const auto& [symbol, probability] : m_slotsSymbolsProbability[reel])
            jsonString += fmt::format("{}:{}\n", ToString(symbol), probability);
        jsonString += "}\n";
    }
    engine::Log::Error(jsonString);
    engine::Log::Error(name);
    Save(name + ".txt", jsonString);
}

void TestValues::Save(const std::string& file, const std::string& text) const
{
    // The status line reports the outcome of the write, so a failure is shown to the user.
    const bool saved = engine::Files::Write(engine::Files::DataFolder() / "Resources" / file, text);
    m_status.SetText(fmt::format("{} {}", saved ? "Saved" : "Could not save", file));
}

} // namespace game
