/*
 * Holds all values in one JSON object in memory, which the getters read and the setters and
 * deletions change. A change only sets a flag; Save writes the whole object when the flag is set.
 * Loading replaces the object, so it has to come before the first use: values set earlier would be
 * lost.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/Log.h"
#include "engine/host/Frame.h"
#include "engine/platform/Files.h"

#include <fmt/format.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

Json g_values = Json::object();
bool g_changed = false;

fs::path File()
{
    return Files::DataFolder() / "preferences.json";
}

void Set(std::string_view key, Json value)
{
    // A new key starts as null here, so its first value counts as a change. Setting an equal value
    // again leaves the flag alone and causes no write.
    Json& stored = g_values[std::string(key)];
    g_changed = g_changed || stored != value;
    stored = std::move(value);
}

} // namespace

bool Preferences::HasKey(std::string_view key)
{
    return g_values.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback)
{
    return json::ValueOr(g_values, key, fallback);
}

double Preferences::GetFloat(std::string_view key, double fallback)
{
    return json::ValueOr(g_values, key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback)
{
    return json::ValueOr(g_values, key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value)
{
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, double value)
{
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    Set(key, value);
}

void Preferences::DeleteKey(std::string_view key)
{
    // The erasure stands first because a flag that is already set would otherwise short-circuit
    // it, and the key would stay.
    g_changed = g_values.erase(std::string(key)) > 0 || g_changed;
}

void Preferences::DeleteAll()
{
    g_values = Json::object();
    g_changed = true;
}

void Preferences::Save()
{
    // What could not be written is tried again at the end of the next frame, and told once.
    static bool failing = false;
    if (!g_changed)
        return;
    g_changed = !Files::Write(File(), json::Dump(g_values));
    if (g_changed && !failing)
        Log::Error(fmt::format("{} cannot be written", File().string()));
    // Cleared by a write that succeeds, so a later run of failures is logged anew.
    failing = g_changed;
}

void frame::LoadPreferences()
{
    std::error_code error;
    // A missing file is the normal first run and gives an empty object; only a file that exists
    // but does not yield an object, such as "[1, 2]", is set aside below.
    g_values = fs::exists(File(), error) ? json::Parse(Files::Read(File()).value_or("")) : Json::object();
    if (!g_values.is_object()) {
        Files::SetAside(File());
        g_values = Json::object();
    }
}

} // namespace engine
