#pragma once

#include "game/framework/objects/Managers.h"

#include <filesystem>

namespace game {

/// Typed values in one line of a text file: `key : value : type` entries, joined by " ; ".
class MyLocalPrefs {
public:
    /// The store of the data folder, read when it is first used.
    static MyLocalPrefs& Shared();
    /// Reads the file when there is one. A damaged entry is skipped.
    explicit MyLocalPrefs(std::filesystem::path file);

    bool HasKey(const std::string& key) const { return localPrefsHashtable.contains(key); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetBool(const std::string& key, bool value) { Set(key, value); }

    std::optional<std::string> GetString(const std::string& key) const { return Find<std::string>(key); }
    int GetInt(const std::string& key) const { return Find<int>(key).value_or(0); }
    float GetFloat(const std::string& key) const { return Find<float>(key).value_or(0); }
    bool GetBool(const std::string& key) const { return Find<bool>(key).value_or(false); }

    /// These store the default under a key that is missing.
    std::string GetString(const std::string& key, std::string defaultValue)
    {
        return Get(key, std::move(defaultValue));
    }
    int GetInt(const std::string& key, int defaultValue) { return Get(key, defaultValue); }
    float GetFloat(const std::string& key, float defaultValue) { return Get(key, defaultValue); }
    bool GetBool(const std::string& key, bool defaultValue) { return Get(key, defaultValue); }

    void DeleteKey(const std::string& key);
    void DeleteAll();
    /// Replaces the file atomically, when something has changed.
    void Flush();

private:
    using Value = std::variant<std::string, int, bool, float>;

    void Set(const std::string& key, Value value);
    void ReadEntry(std::string_view entry);

    template <class T>
    std::optional<T> Find(const std::string& key) const
    {
        const T* value = HasKey(key) ? std::get_if<T>(&localPrefsHashtable.at(key)) : nullptr;
        return value ? std::optional(*value) : std::nullopt;
    }

    template <class T>
    T Get(const std::string& key, T defaultValue)
    {
        if (!HasKey(key))
            Set(key, defaultValue);
        return Find<T>(key).value_or(defaultValue);
    }

    std::filesystem::path fileName;
    std::map<std::string, Value> localPrefsHashtable;
    bool hashTableChanged = false;
};

/// The manager of a save file that is never written.
class SaveMngr final : public MonoManager<SaveMngr> {
public:
    static constexpr auto SAVE_PLAYER_DATA = "/PrrdXdzk/fLAhXlDcE12yiwIdHC==.dvu";
    /// The fields that the file was meant to hold.
    static constexpr auto FACEBOOK_ID_TAG = "facebookID";
    static constexpr auto COIN_TAG = "coins";
    static constexpr auto EXPERIENCE_TAG = "experience";
    static inline std::string SAVE_PATH;

    /// Whether the file exists.
    bool LoadPlayerData() const;
    void SavePlayerData() const {}

private:
    void Awake() override;
};

} // namespace game
