/*
 * Gives the screens small helpers for number text, network checks, callbacks, pictures and
 * templates. The number formats hand grouped digits to Extension::Abbreviate. A picture goes
 * through a PictureFetcher on the image itself, which holds the count that tells a late reply from
 * the current one. InstantiateManager builds on InstantiateCanvas, and that on
 * InstantiateResource.
 */
#include "game/framework/util/Tools.h"

#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Web.h"
#include "game/analytics/events/EventManager.h"
#include "game/framework/util/Extension.h"

namespace game {

namespace Strings = engine::Strings;

namespace {

/// Owns the download of an image, so that it ends with the image.
class PictureFetcher final : public engine::Behaviour {
public:
    void Fetch(std::string url, engine::Sprite fallback, std::function<void(bool)> onDone)
    {
        // The number is taken when the fetch begins and kept in the callback. If a second fetch
        // starts before the first replies, the first holds 1 while m_fetches is 2, and its reply
        // is dropped without a call of onDone.
        const auto show = [this, fetch = ++m_fetches, fallback = std::move(fallback),
                           onDone = std::move(onDone)](const engine::WebResponse& response) {
            if (fetch != m_fetches)
                return;
            const auto picture = response.Succeeded() ? engine::Sprite::Decode(response.body) : engine::Sprite();
            // With neither a picture nor a fallback the image keeps what it shows.
            if (picture || fallback)
                engine::Image(Root()).SetSprite(picture ? picture : fallback);
            if (onDone)
                onDone(static_cast<bool>(picture));
        };
        // An empty address ends here at once, yet it has raised the count, so a download still
        // under way can no longer overwrite the fallback.
        if (url.empty())
            show({.error = "No address"});
        else
            engine::Web::Send({.url = std::move(url)}, this, show);
    }

private:
    int m_fetches = 0;
};

} // namespace

std::string Tools::ConvertChips(std::uint64_t chips)
{
    return Extension::Abbreviate(Strings::Grouped(chips), 2, {"K", "M", "B", "T"});
}

std::string Tools::NumberFormatMillions(std::uint64_t chips)
{
    // The empty first suffix makes Abbreviate return thousands in full: 999999 stays "999,999".
    return Extension::Abbreviate(Strings::Grouped(chips), 1, {"", " MILLION", " BILLION", " TRILLION"});
}

bool Tools::CheckForInternet()
{
    if (engine::Device::IsNetworkReachable())
        return true;
    EventManager::Instance()->Record_App_DroppedConnection();
    return false;
}

bool Tools::IsConnected(std::string URL)
{
    return engine::Web::SendBlocking({.url = std::move(URL), .timeout = 5s}).status == 200;
}

Routine Tools::WaitForRealTime(Seconds p_delay)
{
    co_await WaitRealTime(p_delay);
}

bool Tools::IsMultipleTouch()
{
    return engine::Input::TouchCount() > 1;
}

std::string Tools::RemoveSubstring(std::string_view p_mainStr, std::string_view p_subStr)
{
    return Strings::Trim(Strings::Replace(p_mainStr, p_subStr, ""));
}

std::string Tools::Translated(std::string_view prefix, std::string_view text,
                              const engine::Localization::Parameters& parameters)
{
    return engine::Localization::TryTranslate(fmt::format("{}{}", prefix, text), parameters)
        .value_or(std::string(text));
}

void Tools::Run(Action callback) // NOLINT(performance-unnecessary-value-param): the copy is the point
{
    if (callback)
        callback();
}

void Tools::FetchPicture(const engine::Image& image, std::string url, engine::Sprite fallback,
                         std::function<void(bool)> onDone)
{
    // The image's fetcher is reused, since a second one would count from zero and could not
    // outdate the first one's replies.
    auto* fetcher = image.Get<PictureFetcher>();
    fetcher = fetcher ? fetcher : image.Add<PictureFetcher>();
    if (fetcher)
        fetcher->Fetch(std::move(url), std::move(fallback), std::move(onDone));
}

engine::Node Tools::InstantiateResource(std::string_view p_path, const engine::Node& p_parent)
{
    return engine::Template::Find(p_path).Instantiate(p_parent);
}

engine::Node Tools::InstantiateCanvas(std::string_view p_name, const engine::Node& p_parent)
{
    return InstantiateResource(fmt::format("Templates/Canvas/{}", p_name), p_parent);
}

engine::Node Tools::InstantiateManager(std::string_view p_name, const engine::Node& p_parent)
{
    const engine::Node object = InstantiateCanvas(p_name, p_parent);
    return object ? object : engine::Node::Create(p_name, p_parent);
}

} // namespace game
