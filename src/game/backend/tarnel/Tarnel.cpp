#include "game/backend/tarnel/Tarnel.h"

namespace game {

namespace {
std::string userToken;
}

void Tarnel::CreateCurrentUser(TarnelCurrentUserType type)
{
    CurrentUser.emplace(type).Login();
}

void Tarnel::DestroyCurrentUser()
{
    CurrentUser.reset();
}

void Tarnel::SetUserToken(std::string token)
{
    userToken = std::move(token);
}

const std::string& Tarnel::GetUserToken()
{
    return userToken;
}

void Tarnel::LoadRows(const std::string& controllerUrl, TarnelCallback callback)
{
    LoadRows(controllerUrl, {}, std::move(callback));
}

void Tarnel::LoadRows(const std::string& controllerUrl, const TarnelForm& dict, TarnelCallback callback)
{
    GetRequest(controllerUrl + "/fetch", dict).Send(std::move(callback));
}

void Tarnel::SaveRow(const std::string& controllerUrl, const TarnelForm& dict, TarnelCallback callback)
{
    PostRequest(controllerUrl + "/edit", dict).Send(std::move(callback));
}

void Tarnel::SaveUserRow(const std::string& controllerUrl, const TarnelForm& dict, TarnelCallback callback)
{
    PostRequest(controllerUrl + "/edit", dict).SendAsUser(std::move(callback));
}

} // namespace game
