#pragma once

#include <string>
#include <string_view>

/// Small values that the device keeps between runs. A key of another type reads as missing.
namespace engine::Preferences {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
double GetFloat(std::string_view key, double fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, double value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Changes reach the disk at the end of the frame; this writes them now.
void Save();

} // namespace engine::Preferences
