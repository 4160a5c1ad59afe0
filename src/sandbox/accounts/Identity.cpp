// The sign-in providers and the identity pool.

#include "sandbox/Areas.h"
#include "sandbox/accounts/Providers.h"
#include "sandbox/core/Signature.h"

namespace sandbox {

namespace {

// The client learns this id through AddIdentityRoutes, and GetId refuses any other.
const std::string POOL_ID = std::string(REGION) + ":5a7d0b0c-10ca-4157-8e11-0a5107500001";
// Maps the login names of the pool's protocol to the provider names used in sign-in tokens.
// CallPool refuses a login that is not listed here.
const Fields PROVIDER_OF_LOGIN{{"graph.facebook.com", "facebook"}, {"accounts.google.com", "google"}};

// The pointer leads into the list that TestAccounts returns, so the caller does not own it. It is
// null when no account has the id.
const TestAccount* FindTestAccount(World& world, const std::string& id)
{
    const std::vector<TestAccount>& accounts = TestAccounts(world);
    const auto account = std::ranges::find(accounts, id, &TestAccount::id);
    return account == accounts.end() ? nullptr : &*account;
}

Response SignIn(Call& call)
{
    const TestAccount* account = FindTestAccount(call, call.Text("user"));
    if (!account)
        throw Forbidden("There is no such test account");
    Json user = engine::json::Write(*account);
    // The token is the sealed account id, under a label that names the provider. OwnerOfToken
    // unseals with the same label, so the two spellings must change together.
    user["token"] = call.Seal("sign-in " + call.Text("provider"), account->id);
    user["picture"] = call.PictureUrl(account->picture);
    return Response::FromJson(user);
}

Response FacebookProfile(Call& call)
{
    const TestAccount& user = GraphCaller(call);
    return Response::FromJson({{"id", user.id},
                               {"name", user.firstName + " " + user.lastName},
                               {"first_name", user.firstName},
                               {"last_name", user.lastName},
                               {"email", user.email},
                               {"picture", {{"data", {{"url", call.PictureUrl(user.picture)}}}}}});
}

/// What an identity id holds: the identity, and whom the providers vouched for when it was made. An identity that
/// a provider's user signed in with gets credentials only with that user's log-in again.
struct PoolIdentity {
    std::string identity;
    Fields users;
    JSON_FIELDS(identity, users)
};

// The fields carry the names of the JSON body, so renaming one changes what is read. GetId uses
// the pool id, GetCredentialsForIdentity the identity id, and both use the logins.
struct PoolArguments {
    std::string IdentityPoolId;
    std::string IdentityId;
    Fields Logins;
    JSON_FIELDS(IdentityPoolId, IdentityId, Logins)
};

Json CallPool(Call& call)
{
    const auto arguments = call.Body<PoolArguments>();
    Fields users;
    // The tokens are checked before the operation is chosen, and one bad login refuses the whole
    // request. Keeping user ids instead of tokens lets a renewed token of the same user still
    // match.
    for (const auto& [login, token] : arguments.Logins) {
        const TestAccount* user =
            PROVIDER_OF_LOGIN.contains(login) ? OwnerOfToken(call, PROVIDER_OF_LOGIN.at(login), token) : nullptr;
        if (!user)
            throw Rejection(400, "NotAuthorizedException", "Invalid login token.");
        users[login] = user->id;
    }

    const std::string target = call.Header("x-amz-target");
    if (target == "AWSCognitoIdentityService.GetId") {
        if (arguments.IdentityPoolId != POOL_ID)
            throw Rejection(400, "ResourceNotFoundException", "IdentityPool not found.");
        // The random part makes each GetId a new identity, even for the same users. The sealed id
        // carries the whole record, so nothing is saved here.
        const PoolIdentity made{UnguessableHex(12), users};
        return {{"IdentityId", call.Seal("identity", engine::json::Dump(engine::json::Write(made)))}};
    }
    if (target == "AWSCognitoIdentityService.GetCredentialsForIdentity") {
        const auto held =
            engine::json::ReadText<PoolIdentity>(call.Unseal("identity", arguments.IdentityId).value_or(""));
        if (!held)
            throw Rejection(400, "ResourceNotFoundException", "Identity not found.");
        // The two sets must be equal, not just overlap. An identity made by a guest has no users,
        // so asking for its credentials with a Google login is refused, and the client needs a new
        // GetId.
        if (held->users != users)
            throw Rejection(400, "NotAuthorizedException", "Logins don't match the identity's.");
        return {{"IdentityId", arguments.IdentityId}, {"Credentials", IssueCredentials(call, held->identity)}};
    }
    throw Rejection(400, "UnknownOperationException", "The pool has no such operation.");
}

// Refusals leave in the protocol's own form, with the error code in `__type`. The status is 400
// whatever the rejection carries, and exceptions other than Rejection pass through.
Response AnswerAsPool(Call& call)
{
    constexpr const char* TYPE = "application/x-amz-json-1.1";
    try {
        return {QByteArray::fromStdString(engine::json::Dump(CallPool(call))), TYPE};
    } catch (const Rejection& rejection) {
        const Json refusal{{"__type", rejection.errorCode}, {"message", rejection.what()}};
        return {QByteArray::fromStdString(engine::json::Dump(refusal)), TYPE, 400};
    }
}

} // namespace

const std::vector<TestAccount>& TestAccounts(World& world)
{
    return world.Content<std::vector<TestAccount>>("accounts/test-accounts.json");
}

// Null when the token does not open under this provider's label or names no test account.
const TestAccount* OwnerOfToken(World& world, const std::string& provider, std::string_view token)
{
    return FindTestAccount(world, world.Unseal("sign-in " + provider, token).value_or(""));
}

const TestAccount& GraphCaller(Call& call)
{
    // A header without the "Bearer " prefix is taken as the token itself.
    const std::string token = engine::Strings::Replace(call.Header("authorization"), "Bearer ", "");
    if (const TestAccount* user = OwnerOfToken(call, "facebook", token))
        return *user;
    throw Forbidden("The access token is not valid");
}

void AddIdentityRoutes(Routes& routes)
{
    routes.ClientKey("region", REGION);
    routes.ClientKey("cognitoIdentityPoolId", POOL_ID);
    // The path must match the "identity" route below, which answers both pool operations.
    routes.ClientKey("cognitoIdentityEndpoint", "{host}/identity");
    routes.ClientKey("standInHost", "{host}");

    routes.Plain("POST", "identity", AnswerAsPool);
    routes.Plain("POST", "sign-in/{provider}/{user}", SignIn);
    routes.Plain("GET", "graph/me", FacebookProfile);
}

} // namespace sandbox
