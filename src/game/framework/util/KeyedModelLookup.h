#pragma once

#include <map>
#include <string>
#include <vector>

namespace game {

/// Reply records by one of their text fields.
template <class Model>
class KeyedModelLookup {
public:
    explicit KeyedModelLookup(std::string Model::* key) : keyField(key) {}

    /// A record without a key is skipped, and a later one replaces an earlier one of the same key.
    void AddModels(const std::vector<Model>& models)
    {
        for (const Model& model : models) {
            if (!(model.*keyField).empty())
                lookup.insert_or_assign(model.*keyField, model);
        }
    }

    /// Null when there is none.
    const Model* operator[](std::string_view key) const
    {
        const auto entry = lookup.find(key);
        return entry == lookup.end() ? nullptr : &entry->second;
    }

    bool ContainsKey(std::string_view key) const { return lookup.contains(key); }
    void Clear() { lookup.clear(); }

private:
    std::string Model::* keyField;
    std::map<std::string, Model, std::less<>> lookup;
};

} // namespace game
