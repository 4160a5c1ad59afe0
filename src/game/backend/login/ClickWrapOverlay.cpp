#include "game/backend/login/ClickWrapOverlay.h"

#include "game/framework/startup/LoadingIndicatorOverlay.h"
#include "game/framework/util/Extension.h"
#include "game/player/data/PlayerDataManager.h"

#include <regex>

namespace game {

void ClickWrapOverlay::Awake()
{
    bodyTextMesh.Add<TextMeshLinkHandler>();
    Child("m_btnAccept").OnClick(this, &ClickWrapOverlay::AcceptTerms);
}

void ClickWrapOverlay::Open(Action cb)
{
    bodyTextMesh.SetMarkup(ProcessText());
    callback = std::move(cb);
    Open();
}

std::string ClickWrapOverlay::ProcessText() const
{
    static const std::regex linkRegex(R"re(<link="(.+?)">(.+?)</link>)re");
    static const std::regex boldRegex("<b>(.+?)</b>");
    const std::string link = fmt::format(R"(<font="{}"><u><color={}><link="$1">$2</link></color></u></font>)", boldFont,
                                         Extension::ToHex(linkColor));
    return std::regex_replace(std::regex_replace(boxText, linkRegex, link), boldRegex,
                              fmt::format(R"(<font="{}">$1</font>)", boldFont));
}

void ClickWrapOverlay::HandleLink(std::string_view id)
{
    PlayerDataManager::Instance()->OpenURL(id);
}

void ClickWrapOverlay::AcceptTerms()
{
    LoadingIndicatorOverlay::Instance()->OpenWithAction(
        PlayerDataManager::Instance()->UpdatePlayer({{"clickwrapLicenseTime", true}}, Guard([this](bool) {
                                                        Close();
                                                        Tools::Run(std::exchange(callback, {}));
                                                    })));
}

} // namespace game
