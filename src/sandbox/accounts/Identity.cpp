// The sign-in providers and the identity pool.

#include "sandbox/Areas.h"
#include "sandbox/accounts/Providers.h"
#include "sandbox/core/Signature.h"

namespace sandbox {

namespace {

const std::string POOL_ID = std::string(REGION) + ":5a7d0b0c-10ca-4157-8e11-0a5107500001";
const Fields PROVIDER_OF_LOGIN{{"graph.facebook.com", "facebook"}, {"accounts.google.com", "google"}};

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

struct PoolArguments {
    std::string IdentityPoolId;
    std::string IdentityId;
    Fields Logins;
    JSON_FIELDS(IdentityPoolId, IdentityId, Logins)
};

Json CallPool(Call& call)
{
    const auto arguments = call.Body<PoolArguments>();
    for (const auto& [login, token] : arguments.Logins) {
        if (!PROVIDER_OF_LOGIN.contains(login) || !OwnerOfToken(call, PROVIDER_OF_LOGIN.at(login), token))
            throw Rejection(400, "NotAuthorizedException", "Invalid login token.");
    }

    const std::string target = call.Header("x-amz-target");
    if (target == "AWSCognitoIdentityService.GetId") {
        if (arguments.IdentityPoolId != POOL_ID)
            throw Rejection(400, "ResourceNotFoundException", "IdentityPool not found.");
        return {{"IdentityId", call.Seal("identity", UnguessableHex(12))}};
    }
    if (target == "AWSCognitoIdentityService.GetCredentialsForIdentity") {
        const std::optional<std::string> identity = call.Unseal("identity", arguments.IdentityId);
        if (!identity)
            throw Rejection(400, "ResourceNotFoundException", "Identity not found.");
        return {{"IdentityId", arguments.IdentityId}, {"Credentials", IssueCredentials(call, *identity)}};
    }
    throw Rejection(400, "UnknownOperationException", "The pool has no such operation.");
}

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

const TestAccount* OwnerOfToken(World& world, const std::string& provider, std::string_view token)
{
    return FindTestAccount(world, world.Unseal("sign-in " + provider, token).value_or(""));
}

const TestAccount& GraphCaller(Call& call)
{
    const std::string token = engine::Strings::Replace(call.Header("authorization"), "Bearer ", "");
    if (const TestAccount* user = OwnerOfToken(call, "facebook", token))
        return *user;
    throw Forbidden("The access token is not valid");
}

void AddIdentityRoutes(Routes& routes)
{
    routes.ClientKey("region", REGION);
    routes.ClientKey("cognitoIdentityPoolId", POOL_ID);
    routes.ClientKey("cognitoIdentityEndpoint", "{host}/identity");
    routes.ClientKey("standInHost", "{host}");

    routes.Plain("POST", "identity", AnswerAsPool);
    routes.Plain("POST", "sign-in/{provider}/{user}", SignIn);
    routes.Plain("GET", "graph/me", FacebookProfile);
}

} // namespace sandbox
