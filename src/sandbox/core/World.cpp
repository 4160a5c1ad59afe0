/*
 * Carries out one request's work inside a database transaction, on copies in memory of the players
 * and documents that it touches. The constructor begins the transaction, `Commit` writes what has
 * changed, and the destructor rolls back unless `Commit` got to its end. A loaded player exists
 * twice, as a `Player` and as its JSON document, and `Commit` copies the first over the second.
 * Tokens and derived keys rest on the site's secret, through keyed hashes.
 */
#include "sandbox/core/World.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "sandbox/core/Database.h"
#include "sandbox/core/Routes.h"

#include <openssl/crypto.h>

namespace sandbox {

namespace Strings = engine::Strings;

namespace {

constexpr const char* PLAYERS = "player";

} // namespace

std::string ToIso(UtcTime time)
{
    return engine::Time::Format(time, "%Y-%m-%dT%H:%M:%SZ");
}

bool EqualSecrets(std::string_view a, std::string_view b)
{
    // The sizes come first because the comparison reads the same number of bytes from both. Its
    // time does not depend on where they differ, so it does not tell how much of a guess was
    // right.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string UnguessableHex(std::size_t bytes)
{
    std::string random(bytes, 0);
    std::ranges::generate(random, [] { return static_cast<char>(QRandomGenerator::system()->generate()); });
    return Strings::ToHex(random);
}

World::World(Site& site) : m_site(site), m_now(site.clock())
{
    // `Begin` takes SQLite's write lock at once, so no other connection can write between this
    // request's reads and its commit.
    m_site.database.Begin();
}

World::~World()
{
    if (!m_committed)
        m_site.database.Rollback();
}

void World::Commit()
{
    // Players go first: this puts their state into the documents, which the next loop compares and
    // writes. The other way round, their changes would be lost.
    for (const auto& [id, player] : m_players)
        Document(PLAYERS, id) = engine::json::Write(player);
    for (const auto& [name, entry] : m_documents) {
        if (entry.current != entry.stored)
            m_site.database.Put(name.first, name.second, entry.current);
    }
    m_site.database.Commit();
    m_committed = true;
}

Player* World::FindPlayer(const std::string& id)
{
    if (!m_players.contains(id)) {
        const Json& stored = Document(PLAYERS, id);
        if (stored.is_null())
            return nullptr;
        // From here on the `Player` is what counts: `Commit` overwrites its JSON document,
        // including changes made there directly.
        m_players[id] = ReadOwn<Player>(stored);
    }
    return &m_players[id];
}

std::vector<std::string> World::PlayerIds()
{
    return DocumentKeys(PLAYERS);
}

Player& World::CreatePlayer()
{
    const std::string id = NextId(PLAYERS);
    Player& player = m_players[id] = {.id = id, .created = ToTimestamp(m_now)};
    // Written at once so that `PlayerIds` lists the new player before the commit, even while the
    // furnishers run.
    Document(PLAYERS, id) = engine::json::Write(player);
    for (const Routes::Furnisher& furnish : Areas().newPlayer)
        furnish(*this, player);
    return player;
}

Json& World::Document(const std::string& kind, const std::string& key)
{
    if (!m_documents.contains({kind, key})) {
        const Json stored = m_site.database.Get(kind, key);
        // One copy is handed out for changing, the other stays as it was read, for `Commit` to
        // compare. An absent document is kept as null, which saves a second query.
        m_documents[{kind, key}] = {stored, stored};
    }
    return m_documents[{kind, key}].current;
}

std::vector<std::string> World::DocumentKeys(const std::string& kind)
{
    const std::vector<std::string> stored = m_site.database.Keys(kind);
    std::set<std::string> keys(stored.begin(), stored.end());
    for (const auto& [name, entry] : m_documents) {
        // A null entry was erased, or was looked up and not found; neither counts as a key.
        if (name.first == kind && entry.current.is_null())
            keys.erase(name.second);
        else if (name.first == kind)
            keys.insert(name.second);
    }
    return {keys.begin(), keys.end()};
}

std::string World::NextId(const std::string& prefix)
{
    Json& counter = Document("counter", prefix);
    // The counter is a document like others, so a request that is rolled back gives its number
    // back. After 7, the prefix "player" gives "player-8".
    counter = ReadOwn<std::int64_t>(counter) + 1;
    return fmt::format("{}-{}", prefix, counter.get<std::int64_t>());
}

void World::ReplaceContent(const std::string& path, Json content)
{
    // The space ends the path, so replacing "shop" leaves the entries of "shop2" alone. Both
    // changes are made to the site, not in the transaction: they outlast this request, whether or
    // not it commits.
    std::erase_if(m_site.content, [&](const auto& entry) { return entry.first.starts_with(path + " "); });
    m_site.scratch["content " + path] = std::move(content);
}

Json World::ReadContent(const std::string& path) const
{
    if (const auto replaced = m_site.scratch.find("content " + path); replaced != m_site.scratch.end())
        return replaced->second;
    Json content = engine::json::Parse(engine::Files::Read(m_site.assetFolder / "content" / path).value_or(""));
    if (content.is_null())
        throw std::logic_error(fmt::format("The content file {} is missing or not JSON", path));
    return content;
}

std::int64_t World::Between(std::int64_t least, std::int64_t most)
{
    // Both ends can be drawn. The distribution requires an ordered range, so a reversed one gives
    // `least`.
    return most <= least ? least : std::uniform_int_distribution(least, most)(m_site.random);
}

bool World::Chance(double probability)
{
    // The draw is at least 0 and below 1, so a probability of 0 never succeeds and 1 always does.
    return std::uniform_real_distribution()(m_site.random) < probability;
}

std::string World::Derive(std::string_view purpose, std::string_view text) const
{
    // The purpose is hashed into a key of its own first. Joining both texts instead would let "ab"
    // with "c" give the same result as "a" with "bc".
    return Strings::ToHex(Strings::HmacSha256(Strings::HmacSha256(m_site.secret, purpose), text));
}

std::string World::ClientSecretOf(std::string_view siteSecret, std::string_view purpose)
{
    // Static, so that it works from the secret alone, without a world and its transaction. It
    // gives what `Derive` gives for the purpose "client secret".
    return Strings::ToHex(Strings::HmacSha256(Strings::HmacSha256(siteSecret, "client secret"), purpose));
}

std::string World::Seal(std::string_view purpose, std::string_view text) const
{
    // The text is only encoded, not encrypted: whoever holds the result can read it, but cannot
    // change it without breaking the seal.
    return Strings::ToBase64(text) + "." + Derive(purpose, text);
}

std::optional<std::string> World::Unseal(std::string_view purpose, std::string_view sealed) const
{
    const std::optional<std::string> text = Strings::FromBase64(sealed.substr(0, sealed.find('.')));
    // Sealing the decoded text again and comparing the whole covers a missing dot, a changed text
    // and a seal made for another purpose alike.
    return text && EqualSecrets(Seal(purpose, *text), sealed) ? text : std::nullopt;
}

} // namespace sandbox
