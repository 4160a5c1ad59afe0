#include "game/backend/tarnel/TarnelOperations.h"

#include "game/backend/tarnel/OperationSupport.h"
#include "game/framework/util/Extension.h"

namespace game::inline TarnelClient {

void TarnelAchievement::Load(TarnelCallback callback)
{
    const Trace trace("TarnelAchievement", __func__);
    GetRequest("achievement/fetch").Send(std::move(callback));
}

void TarnelBanner::Load(TarnelCallback callback)
{
    const Trace trace("TarnelBanner", __func__);
    GetRequest(Cloud("banner"), {{"category", "news"}}).Send(std::move(callback));
}

void TarnelBanner::FetchFinalSession(TextArg MTag, TarnelCallback callback)
{
    const Trace trace("TarnelBanner", __func__);
    GetRequest("banner/get_lastSession_new", {{"MTag", MTag}}).Send(std::move(callback));
}

void TarnelBanner::Load(TextArg MTag, TextArg BTag, int session, TarnelCallback callback)
{
    const Trace trace("TarnelBanner", __func__);
    GetRequest("banner/get_WSbanners", {{"MTag", MTag}, {"BTag", BTag}, {"session", session}})
        .Send(std::move(callback));
}

void TarnelJackpot::GetAllJackpot(TarnelCallback callback)
{
    const Trace trace("TarnelJackpot", __func__);
    GetRequest("jackpot/fetch_all_jackpot").Send(std::move(callback));
}

void TarnelJackpot::GetJackpot(TextArg p_gamemode, TextArg p_submode, TextArg p_prizetype, TarnelCallback callback)
{
    const Trace trace("TarnelJackpot", __func__);
    GetRequest("jackpot/new_fetch_jackpot",
               {{"gamemode", p_gamemode}, {"submode", p_submode}, {"prizetype", p_prizetype}})
        .Send(std::move(callback));
}

void TarnelJackpot::GetJackpotSubMode(TextArg p_gamemode, TextArg p_submode, TarnelCallback callback)
{
    const Trace trace("TarnelJackpot", __func__);
    GetRequest("jackpot/new_fetch_jackpot", {{"gamemode", p_gamemode}, {"submode", p_submode}})
        .Send(std::move(callback));
}

void TarnelJackpot::GetJackpotGameMode(TextArg p_gamemode, TarnelCallback callback)
{
    const Trace trace("TarnelJackpot", __func__);
    GetRequest("jackpot/new_fetch_jackpot", {{"gamemode", p_gamemode}}).Send(std::move(callback));
}

void TarnelJackpot::UpdateWinner(TextArg p_name, TextArg p_gamemode, TextArg p_submode, TextArg p_prizetype,
                                 TarnelCallback callback)
{
    const Trace trace("TarnelJackpot", __func__);
    PostRequest("jackpot/update_winner",
                {{"name", p_name}, {"gamemode", p_gamemode}, {"submode", p_submode}, {"prizetype", p_prizetype}})
        .Send(std::move(callback));
}

void TarnelJackpot::UpdateWinnerByTier(TextArg p_name, TextArg p_gamemode, TextArg p_submode, TextArg p_tier,
                                       TarnelCallback callback)
{
    const Trace trace("TarnelJackpot", __func__);
    PostRequest("jackpot/update_winner",
                {{"name", p_name}, {"gamemode", p_gamemode}, {"submode", p_submode}, {"tier", p_tier}})
        .Send(std::move(callback));
}

void TarnelJackpot::GetRandomAvatar(TarnelCallback callback)
{
    const Trace trace("TarnelJackpot", __func__);
    GetRequest("usersettings/fetch_Aimg").Send(std::move(callback));
}

void TarnelQuests::Load(TarnelCallback callback)
{
    const Trace trace("TarnelQuests", __func__);
    GetRequest("quests/fetch_daily_quests").Send(std::move(callback));
}

void TarnelQuests::GetQuestbyId(int id, TarnelCallback callback)
{
    const Trace trace("TarnelQuests", __func__);
    GetRequest("quests/fetch_id_quests", {{"id", id}}).Send(std::move(callback));
}

void TarnelQuests::GetDailyQuests(TarnelCallback callback)
{
    const Trace trace("TarnelQuests", __func__);
    GetRequest("setting/get_3dq").Send(std::move(callback));
}

void TarnelQuests::GetWeeklyQuests(TarnelCallback callback)
{
    const Trace trace("TarnelQuests", __func__);
    GetRequest("setting/get_3wq").Send(std::move(callback));
}

void TarnelQuests::GetMansionQuests(TarnelCallback callback)
{
    const Trace trace("TarnelQuests", __func__);
    GetRequest("quests/fetch_mansion_quests").Send(std::move(callback));
}

void TarnelSetting::Load(TarnelCallback callback)
{
    const Trace trace("TarnelSetting", __func__);
    GetRequest("setting/fetch").Send(std::move(callback));
}

void TarnelSetting::Load(OptionalText category, OptionalText subcategory, OptionalText key, TarnelCallback callback)
{
    const Trace trace("TarnelSetting", __func__);
    GetRequest request("setting/fetch");
    if (key)
        request.AddData("setting_key", *key);
    if (!key && category)
        request.AddData("category", *category);
    if (!key && category && subcategory)
        request.AddData("subcategory", *subcategory);
    request.Send(std::move(callback));
}

void TarnelSetting::LoadByKey(TextArg key, TarnelCallback callback)
{
    const Trace trace("TarnelSetting", __func__);
    Load(std::nullopt, std::nullopt, key, std::move(callback));
}

void TarnelSetting::LoadBySubcategory(TextArg category, TextArg subcategory, TarnelCallback callback)
{
    const Trace trace("TarnelSetting", __func__);
    Load(category, subcategory, std::nullopt, std::move(callback));
}

void TarnelSetting::LoadByCategory(TextArg category, TarnelCallback callback)
{
    const Trace trace("TarnelSetting", __func__);
    const bool isInCloud = Extension::Contains(std::array{"slots", "shoptier", "holdem-tables", ""}, category);
    if (!isInCloud)
        Tarnel::Log("TarnelSetting Exception: LoadByCategory, category: <b>" + category + "</b>");
    GetRequest(isInCloud ? Cloud("settings") : "setting/fetch_by_category", {{"category", category}})
        .Send(std::move(callback));
}

void TarnelSetting::Save(TextArg key, const engine::Json& value, TarnelCallback callback)
{
    const Trace trace("TarnelSetting", __func__);
    Save(std::nullopt, std::nullopt, key, value, std::move(callback));
}

void TarnelSetting::Save(OptionalText /*category*/, OptionalText /*subcategory*/, TextArg /*key*/,
                         const engine::Json& /*value*/, TarnelCallback /*callback*/)
{
    const Trace trace("TarnelSetting", __func__);
    static_assert(!TarnelConstants::AllowSaveGameSettings);
    Tarnel::Log("TarnelSetting.Save - Setting save NOT ALLOWED");
}

void TarnelSetting::LoadServerTime(TarnelCallback callback)
{
    const Trace trace("TarnelSetting", __func__);
    GetRequest(Cloud("util"), {{"param", "servertime"}}).Send(std::move(callback));
}

void TarnelSetting::LoadWelcomeResetTimer(TarnelCallback callback)
{
    const Trace trace("TarnelSetting", __func__);
    GetRequest("setting/fetch_reset_timer").Send(std::move(callback));
}

void TarnelSlotBanner::Load(TarnelCallback callback)
{
    const Trace trace("TarnelSlotBanner", __func__);
    GetRequest(Cloud("settings"), {{"category", "hero"}}).Send(std::move(callback));
}

void TarnelSlotBanner::FetchFinalSession(TextArg MTag, TarnelCallback callback)
{
    const Trace trace("TarnelSlotBanner", __func__);
    GetRequest("banner/get_lastSession_new", {{"MTag", MTag}}).Send(std::move(callback));
}

void TarnelSlotBanner::Load(TextArg MTag, TextArg BTag, int session, TarnelCallback callback)
{
    const Trace trace("TarnelSlotBanner", __func__);
    GetRequest(Cloud("settings"), {{"category", "hero"}, {"MTag", MTag}, {"BTag", BTag}, {"session", session}})
        .Send(std::move(callback));
}

} // namespace game::inline TarnelClient
