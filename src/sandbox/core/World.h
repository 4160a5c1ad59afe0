#pragma once

#include "sandbox/core/Player.h"

#include <any>
#include <random>

namespace sandbox {

class Database;
class Routes;

/// What lasts from one request to the next.
struct Site {
    Database& database;
    const Routes& routes;
    std::function<UtcTime()> clock;
    std::filesystem::path assetFolder;
    /// As in "127.0.0.1:40123".
    std::string host;
    /// Signs tokens, receipts and credentials.
    std::string secret;
    std::mt19937_64 random;
    std::map<std::string, std::any> content;
    std::map<std::string, Json> scratch;
};

/// The sandbox as one transaction sees it. Players and documents are handed out by reference and changed in place:
/// all changes are committed together before the reply leaves, or none when something is thrown.
class World {
public:
    explicit World(Site& site);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    void Commit();

    /// It stands still for the length of the transaction.
    UtcTime Now() const { return m_now; }

    /// Null when there is none.
    Player* FindPlayer(const std::string& id);
    std::vector<std::string> PlayerIds();
    /// An account that every area has set up for a beginner.
    Player& CreatePlayer();

    /// What belongs to no one player. It is null at first, and setting it to null erases it.
    Json& Document(const std::string& kind, const std::string& key = {});
    std::vector<std::string> DocumentKeys(const std::string& kind);
    /// As in "gift-17": never the same twice.
    std::string NextId(const std::string& prefix);
    /// Kept in memory only and never rolled back: the place for what a test has arranged.
    Json& Scratch(const std::string& name) { return m_site.scratch[name]; }

    /// A file of the content folder, as in "economy/catalogue.json", as JSON or as a record. It is read once.
    template <class T = Json>
    const T& Content(const std::string& path)
    {
        std::any& cached = m_site.content[fmt::format("{} {}", path, typeid(T).name())];
        if (!cached.has_value())
            cached = ReadOwn<T>(ReadContent(path));
        return std::any_cast<const T&>(cached);
    }
    /// From now on the content file reads as `content`: for a test that needs other banners, posts or prizes.
    void ReplaceContent(const std::string& path, Json content);

    /// All chance comes from one seed.
    std::mt19937_64& Random() { return m_site.random; }
    /// Both ends included.
    std::int64_t Between(std::int64_t least, std::int64_t most);
    bool Chance(double probability);
    template <class List>
    const auto& Pick(const List& list)
    {
        return list.at(static_cast<std::size_t>(Between(0, std::ssize(list) - 1)));
    }

    /// The port changes from run to run, so store paths and make addresses of them when answering.
    std::string Url(std::string_view path) const { return fmt::format("https://{}/{}", m_site.host, path); }
    /// The address of a baked file on the picture host, as in "avatars/fox.png"; empty for an empty path.
    std::string PictureUrl(std::string_view path) const
    {
        return path.empty() ? "" : Url(fmt::format("public/{}", path));
    }

    /// Text that only this sandbox can have made, and that is good for one purpose.
    std::string Seal(std::string_view purpose, std::string_view text) const;
    /// Nothing for a forgery.
    std::optional<std::string> Unseal(std::string_view purpose, std::string_view sealed) const;
    /// A secret that follows from the text, in hexadecimal.
    std::string Derive(std::string_view purpose, std::string_view text) const;
    /// A secret that this sandbox shares with the games that it configures, for that purpose.
    std::string ClientSecret(std::string_view purpose) const { return ClientSecretOf(m_site.secret, purpose); }
    static std::string ClientSecretOf(std::string_view siteSecret, std::string_view purpose);

    const Routes& Areas() const { return m_site.routes; }

private:
    struct Entry {
        Json stored;
        Json current;
    };

    Json ReadContent(const std::string& path) const;

    Site& m_site;
    UtcTime m_now;
    std::map<std::pair<std::string, std::string>, Entry> m_documents;
    std::map<std::string, Player> m_players;
    bool m_committed = false;
};

/// Takes as long whatever the texts hold.
bool EqualSecrets(std::string_view a, std::string_view b);
/// From the system's own source, not from the seed.
std::string UnguessableHex(std::size_t bytes);

} // namespace sandbox
