/*
 * Keeps JSON as text in one SQLite table, reached through a Qt connection that is registered under
 * the file's path. The object holds only that name and looks the connection up for each use.
 * Statements go through `Run`, which binds their values and turns a failure into an exception;
 * only the rollback goes round it, since it must not throw.
 */
#include "sandbox/core/Database.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace sandbox {

namespace {

QSqlDatabase Connection(const std::string& name)
{
    // False keeps Qt from opening a closed connection again, which its default would do during the
    // lookup in the destructor.
    return QSqlDatabase::database(QString::fromStdString(name), false);
}

} // namespace

Database::Database(const std::filesystem::path& file) : m_connection(file.string())
{
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", QString::fromStdString(m_connection));
    database.setDatabaseName(QString::fromStdString(file.string()));
    if (!database.open())
        throw std::runtime_error(fmt::format("{}: {}", m_connection, database.lastError().text().toStdString()));
    Run("PRAGMA journal_mode = WAL");
    // Together with the write-ahead log, this syncs less often: a power cut may lose the latest
    // commits but leaves the file consistent.
    Run("PRAGMA synchronous = NORMAL");
    Run("CREATE TABLE IF NOT EXISTS documents (kind TEXT, key TEXT, body TEXT NOT NULL, PRIMARY KEY (kind, key))");
    // A statement that writes, even nothing: SQLite opens a database that it may only read (a read-only file, or a
    // journal that cannot be written) without a word, and each request would then fail as if the network were down.
    Run("DELETE FROM documents WHERE 0");
}

Database::~Database()
{
    // The temporary handle is gone by the end of this statement; Qt wants none in use when the
    // connection is removed.
    Connection(m_connection).close();
    QSqlDatabase::removeDatabase(QString::fromStdString(m_connection));
}

void Database::Rollback() noexcept
{
    Connection(m_connection).rollback();
}

Json Database::Get(const std::string& kind, const std::string& key)
{
    const auto rows = Run("SELECT body FROM documents WHERE kind = ? AND key = ?", {kind, key});
    if (rows.empty())
        return {};
    Json document = engine::json::Parse(rows.front());
    // `Put` never stores null, so a null here means that the stored text could not be parsed, not
    // that the document is absent.
    if (document.is_null())
        throw std::runtime_error(fmt::format("{}: a document of the kind \"{}\" is damaged", m_connection, kind));
    return document;
}

void Database::Put(const std::string& kind, const std::string& key, const Json& document)
{
    if (document.is_null())
        Run("DELETE FROM documents WHERE kind = ? AND key = ?", {kind, key});
    else
        Run("INSERT OR REPLACE INTO documents VALUES (?, ?, ?)", {kind, key, engine::json::Dump(document)});
}

std::vector<std::string> Database::Keys(const std::string& kind)
{
    return Run("SELECT key FROM documents WHERE kind = ? ORDER BY key", {kind});
}

std::vector<std::string> Database::Run(const char* statement, const std::vector<std::string>& parameters)
{
    QSqlQuery query(Connection(m_connection));
    query.setForwardOnly(true);
    const bool prepared = query.prepare(statement);
    // The length is passed along, so a zero byte inside a value does not cut it short.
    for (const std::string& parameter : parameters)
        query.addBindValue(QString::fromUtf8(parameter.c_str(), std::ssize(parameter)));
    if (!prepared || !query.exec())
        throw std::runtime_error(fmt::format("{}: {}", m_connection, query.lastError().text().toStdString()));

    std::vector<std::string> rows;
    while (query.next())
        rows.push_back(query.value(0).toString().toStdString());
    return rows;
}

} // namespace sandbox
