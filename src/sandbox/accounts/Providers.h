#pragma once

#include "sandbox/core/Call.h"

namespace sandbox {

/// One of the people as whom a player can sign in, with any provider.
struct TestAccount {
    std::string id;
    std::string firstName;
    std::string lastName;
    std::string email;
    /// A path on the picture host.
    std::string picture;
    /// Has an account already, at level 30.
    bool veteran = false;
    JSON_FIELDS(id, firstName, lastName, email, picture, veteran)
};

const std::vector<TestAccount>& TestAccounts(World& world);

/// Whom "facebook", "google" or "apple" issued the token to; null for any other token.
const TestAccount* OwnerOfToken(World& world, const std::string& provider, std::string_view token);

/// The Facebook user who calls a "graph/" route.
const TestAccount& GraphCaller(Call& call);

} // namespace sandbox
