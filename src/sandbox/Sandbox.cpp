/*
 * Runs the local backend on a QThread and lets other threads reach into it. Construction opens the
 * keys and the listener and collects the routes on the caller's thread; `run` then builds the
 * database, site and server as locals and serves until `quit`. The `started` promise tells waiting
 * callers that `site` and `server` are set, or why they are not.
 */
#include "sandbox/Sandbox.h"

#include "sandbox/Areas.h"
#include "sandbox/core/Database.h"
#include "sandbox/host/HttpsServer.h"

#include <unistd.h>

#include <future>

namespace sandbox {

struct Sandbox::Parts final : QThread {
    explicit Parts(Options given)
        : options(std::move(given)), keys(Keys::Open(options.folder)), listener(Listener::Open(options.port))
    {
        AddAllAreas(routes);
    }

    std::string Host() const { return fmt::format("127.0.0.1:{}", listener.port); }

    void run() override
    {
        try {
            Database database(options.folder / "sandbox.sqlite");
            Site place{database,
                       routes,
                       options.clock,
                       options.assetFolder,
                       Host(),
                       keys.secret,
                       std::mt19937_64(options.seed)};
            HttpsServer https(listener, keys, [&](const Request& request) { return routes.Answer(place, request); });
            site = &place;
            server = &https;
            // Both pointers must be set before this, as Run uses them once `ready` is fulfilled.
            started.set_value();
            exec();
        } catch (const std::exception& error) {
            // The waiting requests fail at once; whoever waits for the start learns why.
            ::close(listener.descriptor);
            started.set_exception(std::make_exception_ptr(std::runtime_error(error.what())));
        }
    }

    // Members are initialised in the order of declaration, and `keys` and `listener` read
    // `options`, so it stays first.
    const Options options;
    const Keys keys;
    const Listener listener;
    Routes routes;
    std::promise<void> started;
    const std::shared_future<void> ready = started.get_future();
    Site* site = nullptr;
    QObject* server = nullptr;
};

Sandbox::Sandbox(Options options) : m_parts(std::make_unique<Parts>(std::move(options)))
{
    m_parts->start();
}

Sandbox::~Sandbox()
{
    m_parts->quit();
    // The thread uses the members of Parts, so it must have ended before they are destroyed.
    m_parts->wait();
}

void Sandbox::WaitUntilReady() const
{
    m_parts->ready.get();
}

Json Sandbox::ClientConfiguration() const
{
    Json keys{{"trustedCertificate", m_parts->keys.certificate}};
    for (const auto& [key, value] : m_parts->routes.clientKeys)
        keys[key] = engine::Strings::Replace(value, "{host}", m_parts->Host());
    for (const auto& [key, purpose] : m_parts->routes.clientSecrets)
        keys[key] = World::ClientSecretOf(m_parts->keys.secret, purpose);
    return keys;
}

void Sandbox::Run(const std::function<void(World&)>& action) const
{
    WaitUntilReady();
    // The task carries an exception from `action` or Commit to `outcome.get()` on the caller's
    // thread; if `action` throws, Commit is skipped.
    std::packaged_task<void()> transaction([&] {
        World world(*m_parts->site);
        action(world);
        world.Commit();
    });
    std::future<void> outcome = transaction.get_future();
    // The server was made on the sandbox's thread, so the task runs there. Calling Run from that
    // same thread would deadlock.
    QMetaObject::invokeMethod(m_parts->server, [&] { transaction(); }, Qt::BlockingQueuedConnection);
    outcome.get();
}

} // namespace sandbox
