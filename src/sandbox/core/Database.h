#pragma once

#include "sandbox/core/Types.h"

namespace sandbox {

/// JSON documents by kind and key, in SQLite. It belongs to the thread that made it. Failures throw.
class Database {
public:
    explicit Database(const std::filesystem::path& file);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    void Begin() { Run("BEGIN IMMEDIATE"); }
    void Commit() { Run("COMMIT"); }
    void Rollback() noexcept;

    /// Null when there is none.
    Json Get(const std::string& kind, const std::string& key);
    /// Null erases it.
    void Put(const std::string& kind, const std::string& key, const Json& document);
    std::vector<std::string> Keys(const std::string& kind);

private:
    /// Gives the first column of every row.
    std::vector<std::string> Run(const char* statement, const std::vector<std::string>& parameters = {});

    std::string m_connection;
};

} // namespace sandbox
