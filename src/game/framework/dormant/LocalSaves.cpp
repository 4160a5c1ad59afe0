/*
 * Keeps typed preferences in memory and in a one-line text file, and checks whether a player save
 * exists. The constructor splits the file into entries and puts each through `Set`; `Flush` does
 * the reverse, escaping keys and values so that they cannot be mistaken for separators.
 * `hashTableChanged` links the two: edits raise it, and only loading or a successful write lowers
 * it. Edits reach the disk only through `Flush`.
 */
#include "game/framework/dormant/LocalSaves.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"

namespace game {

namespace Strings = engine::Strings;

namespace {

// Both separators need a bare mark between spaces. A value holding " ; " is written as " \; ", so
// splitting never cuts through it.
constexpr std::string_view PARAMETERS_SEPERATOR = " ; ";
constexpr std::string_view KEY_VALUE_SEPERATOR = " : ";
/// In the order of the value's alternatives.
constexpr std::array<std::string_view, 4> TYPE_NAMES{"System.String", "System.Int32", "System.Boolean",
                                                     "System.Single"};

// A line break is written as a semicolon and a letter. Files have always escaped every other semicolon in a key or a
// value, so nothing in an older one reads differently, whatever backslashes it holds.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> ESCAPES{
    {{":", "\\:"}, {";", "\\;"}, {"\n", "_;n"}, {"\r", "_;r"}}};

// Converts in one pass, replacing what matches an escape and copying the rest one character at a
// time. "a:b" is written as "a\:b" and read back as "a:b".
std::string Translate(std::string_view text, bool escaping)
{
    std::string result;
    while (!text.empty()) {
        const auto* match = std::ranges::find_if(
            ESCAPES, [&](const auto& pair) { return text.starts_with(escaping ? pair.first : pair.second); });
        const bool isPlain = match == ESCAPES.end();
        result += isPlain ? text.substr(0, 1) : escaping ? match->second : match->first;
        // Each unescaped form is one character long, but reading must skip the whole escape: two
        // characters for "\:", three for "_;n".
        text.remove_prefix(isPlain || escaping ? 1 : match->second.size());
    }
    return result;
}

} // namespace

MyLocalPrefs& MyLocalPrefs::Shared()
{
    static MyLocalPrefs shared(engine::Files::DataFolder() / "local-prefs.txt");
    return shared;
}

MyLocalPrefs::MyLocalPrefs(std::filesystem::path file) : fileName(std::move(file))
{
    // An older file can have more lines, where a value's line break was written as it is.
    std::string serializedInput = engine::Files::Read(fileName).value_or("");
    // If the text is empty or holds only line breaks, the search gives `npos`, and adding 1 wraps
    // it to 0, so everything is erased.
    serializedInput.erase(serializedInput.find_last_not_of("\r\n") + 1);
    for (const std::string& entry : Strings::Split(serializedInput, PARAMETERS_SEPERATOR)) {
        if (!entry.empty())
            ReadEntry(entry);
    }
    // Loading goes through `Set`, which raises the flag; without this reset the first `Flush`
    // would rewrite an unchanged file.
    hashTableChanged = false;
}

void MyLocalPrefs::ReadEntry(std::string_view entry)
{
    const std::vector<std::string> parts = Strings::Split(entry, KEY_VALUE_SEPERATOR);
    if (parts.size() != 3)
        return engine::Log::Warning(fmt::format("MyLocalPrefs: an entry has {} parts", parts.size()));

    const std::string key = Translate(parts[0], false);
    const std::string text = Translate(parts[1], false);
    const std::string& type = parts[2];
    // The type name and the text must both fit. "abc" marked System.Int32 matches no branch, so it
    // ends in the error log and the key stays unset.
    if (type == TYPE_NAMES[0])
        Set(key, text);
    else if (const auto whole = Strings::ToNumber<int>(text); type == TYPE_NAMES[1] && whole)
        Set(key, *whole);
    else if (const std::string flag = Strings::ToLower(text);
             type == TYPE_NAMES[2] && (flag == "true" || flag == "false"))
        Set(key, flag == "true");
    else if (const auto real = Strings::ToNumber<float>(text); type == TYPE_NAMES[3] && real)
        Set(key, *real);
    else
        engine::Log::Error("Unsupported type: " + type);
}

void MyLocalPrefs::Set(const std::string& key, Value value)
{
    localPrefsHashtable[key] = std::move(value);
    hashTableChanged = true;
}

void MyLocalPrefs::DeleteKey(const std::string& key)
{
    // The erase stands first because `||` would skip it if the flag were tested first and already
    // raised.
    hashTableChanged = localPrefsHashtable.erase(key) > 0 || hashTableChanged;
}

void MyLocalPrefs::DeleteAll()
{
    localPrefsHashtable.clear();
    hashTableChanged = true;
}

void MyLocalPrefs::Flush()
{
    if (!hashTableChanged)
        return;
    std::vector<std::string> entries;
    for (const auto& [key, value] : localPrefsHashtable) {
        const bool* flag = std::get_if<bool>(&value);
        // Flags are spelled out because fmt would write them in lower case, unlike the capitalised
        // form used in the file.
        const std::string text = flag ? (*flag ? "True" : "False")
                                      : std::visit([](const auto& plain) { return fmt::to_string(plain); }, value);
        // The variant's index picks the type name, so `TYPE_NAMES` and `Value` must keep the same
        // order. The int 5 under "n" becomes "n : 5 : System.Int32".
        entries.push_back(
            Strings::Join({Translate(key, true), Translate(text, true), std::string(TYPE_NAMES.at(value.index()))},
                          KEY_VALUE_SEPERATOR));
    }
    // A failed write leaves the flag raised, so the next `Flush` tries again.
    hashTableChanged = !engine::Files::Write(fileName, Strings::Join(entries, PARAMETERS_SEPERATOR) + '\n');
    if (hashTableChanged)
        engine::Log::Warning("MyLocalPrefs cannot write " + fileName.string());
}

void SaveMngr::Awake()
{
    SAVE_PATH = engine::Files::DataFolder().string();
}

bool SaveMngr::LoadPlayerData() const
{
    // With an error code the check does not throw for a file system error; it returns false, as
    // for an absent file.
    std::error_code error;
    return std::filesystem::exists(SAVE_PATH + SAVE_PLAYER_DATA, error);
}

} // namespace game
