/*
 * Fills a sheet with one row for each test account read from the accounts file and reports the
 * choice through a callback. Show puts the sheet under the persistent root; a row, the cancel
 * button and the back key then all end in Finish, with the account's id or with empty text.
 */
#include "services/local/signin/SignInSheet.h"

#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scene.h"

namespace services::local {

std::vector<TestUser> TestUsers()
{
    std::vector<TestUser> users;
    engine::json::ReadInto(engine::Files::Content("accounts/test-accounts.json"), users);
    return users;
}

void SignInSheet::Show(std::string_view provider, std::function<void(const std::string&)> onChosen)
{
    // An earlier sheet is destroyed without passing through Finish, so its callback is not called
    // from here.
    for (SignInSheet* earlier : engine::FindAll<SignInSheet>())
        earlier->Root().Destroy();
    engine::Instantiate<SignInSheet>(engine::Scene::PersistentRoot(), provider, std::move(onChosen));
}

SignInSheet::SignInSheet(std::string_view provider, std::function<void(const std::string&)> onChosen)
    : m_onChosen(std::move(onChosen))
{
    Root().Set("title", fmt::format("{} sign-in", provider));
    Child("cancel").OnClick(this, [this] { Finish({}); });
    for (const TestUser& user : TestUsers()) {
        const engine::Node row = engine::Template::Named("SignInAccountRow").Instantiate(Child("accounts"));
        row.Set("name", user.firstName + " " + user.lastName);
        row.Set("detail", user.veteran ? "A seasoned player, at level 30" : user.email);
        row.Set("sprite", "account_" + user.id);
        // The id is copied into the handler because `user` belongs to a temporary list that ends
        // with the loop.
        row.OnClick(this, [this, id = user.id] { Finish(id); });
    }
}

void SignInSheet::Update()
{
    if (engine::Input::BackPressed(Root()))
        Finish({});
}

void SignInSheet::Finish(const std::string& id)
{
    Root().Destroy();
    m_onChosen(id);
}

} // namespace services::local
