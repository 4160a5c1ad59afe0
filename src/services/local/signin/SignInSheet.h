#pragma once

#include "engine/Engine.h"

namespace services::local {

/// One of the sandbox's test accounts, and once it is signed in, its token.
struct TestUser {
    std::string id;
    std::string firstName;
    std::string lastName;
    std::string email;
    std::string picture;
    bool veteran = false;
    std::string token;
    JSON_FIELDS(id, firstName, lastName, email, picture, veteran, token)
};

std::vector<TestUser> TestUsers();

/// Lets the player choose a test account, or cancel.
class SignInSheet final : public engine::Behaviour {
public:
    /// `onChosen` gets the account's id; empty text when the sheet is cancelled.
    static void Show(std::string_view provider, std::function<void(const std::string&)> onChosen);

    SignInSheet(std::string_view provider, std::function<void(const std::string&)> onChosen);

private:
    void Update() override;
    void Finish(const std::string& id);

    std::function<void(const std::string&)> m_onChosen;
};

} // namespace services::local
