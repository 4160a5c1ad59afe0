/*
 * Draws the pay lines and fades them in and out. The controller keeps each line at the index of
 * its number and draws them all again at every Init from LinePatterns, which has to hold the
 * machine's lines by then. A line is hidden by its alpha and stays active; its two flags tell
 * which way m_fade is running.
 */
#include "game/slots/lines/SlotsLine.h"

#include "game/slots/machine/SlotsConstants.h"

#include <numbers>

namespace game {

namespace {

constexpr Seconds FADE_TIME = 0.2s;
constexpr double END_MARGIN = 8;

/// From "#rrggbb".
engine::Color ParseColor(std::string_view html)
{
    // The offsets step over the "#": "#ff8000" gives 255, 128 and 0.
    const auto channel = [html](std::size_t at) {
        return static_cast<std::uint8_t>(std::stoi(std::string(html.substr(at, 2)), nullptr, 16));
    };
    return {channel(1), channel(3), channel(5)};
}

} // namespace

void SlotsLine::Init(int p_lineNumber)
{
    m_lineNumber = p_lineNumber;
    Root().SetName(std::to_string(p_lineNumber));
    Root().SetSortingOrder(p_lineNumber);
    for (const engine::Image stroke : m_lineGlow)
        stroke.SetTint(ParseColor(SlotsConstants::LINE_COLORS.at(p_lineNumber)));
    FadeLine(0);
}

void SlotsLine::Draw() const
{
    using namespace SlotsConstants;
    // The tables have units of their own, in which the outer reels and the outer rows give the scale.
    const Vec2 window = Root().Size();
    // The centres of the outer reels lie four fifths of the window apart, 800 in a width of 1000,
    // and the table's distance is scaled to that.
    const double across = window.x * (REEL_COUNT - 1) / REEL_COUNT / (LINE_X_POSITION[REEL_COUNT] - LINE_X_POSITION[1]);
    const double down = window.y * (ROW_COUNT - 1) / ROW_COUNT / (LINE_Y_POSITION.back() - LINE_Y_POSITION.front());

    const auto point = [&](int index) {
        // A point before the first reel or after the last takes the row of the nearest reel, so
        // the line's ends run level.
        const int row = LinePatterns.at(m_lineNumber)[std::clamp(index - 1, 0, REEL_COUNT - 1)];
        return Vec2{std::clamp(window.x / 2 + LINE_X_POSITION.at(index) * across, END_MARGIN, window.x - END_MARGIN),
                    window.y / 2 + (LINE_Y_POSITION.at(row) - LINE_Y_POSITION[1]) * down};
    };
    for (int index = 0; index < std::ssize(m_line); ++index) {
        const Vec2 run = point(index + 1) - point(index);
        for (const engine::Node& stroke : {m_lineGlow[index], m_line[index]}) {
            // Half the thickness is added so that strokes overlap at the bends. The width is set
            // first, as the position is worked out from the new size.
            stroke.SetWidth(run.Length() + stroke.Size().y / 2);
            stroke.SetPosition(point(index) + (run - stroke.Size()) * 0.5);
            stroke.SetRotation(std::atan2(run.y, run.x) * 180 / std::numbers::pi);
        }
    }
}

void SlotsLine::Activate()
{
    SetActive(true);
    // Stopped here and not just in Fade, because a line still at full alpha returns before it gets
    // there.
    if (std::exchange(m_fadingOut, false))
        m_fade.Stop();
    if (Root().Alpha() == 1)
        return;
    m_fadingIn = true;
    Fade(0, 1, [this] { FadeInComplete(); });
}

void SlotsLine::Deactivate()
{
    if (std::exchange(m_fadingIn, false))
        m_fade.Stop();
    if (Root().Alpha() == 0 || m_fadingOut)
        return;
    m_fadingOut = true;
    Fade(1, 0, [this] { FadeOutComplete(); });
}

void SlotsLine::Fade(double from, double to, Action onComplete)
{
    m_fade.Stop();
    m_fade = TweenValue(from, to, {.duration = FADE_TIME, .onComplete = std::move(onComplete)},
                        [this](double value) { FadeLine(value); });
}

void SlotsLine::FadeInComplete()
{
    FadeLine(1);
    m_fadingIn = false;
}

void SlotsLine::FadeOutComplete()
{
    FadeLine(0);
    m_fadingOut = false;
}

void SlotsLineController::Init(int p_lineCount)
{
    if (std::ssize(m_slotLines) != p_lineCount) {
        Root().DestroyChildren();
        // The pointers are of no use once their objects are destroyed.
        m_slotLines.clear();
        for (int line = 0; line < p_lineCount; ++line)
            m_slotLines.emplace_back(engine::Instantiate<SlotsLine>(Root()))->Init(line);
    }
    // Two machines with as many lines need not have the same ones.
    for (SlotsLine* line : m_slotLines)
        line->Draw();
    ResetAll();
}

void SlotsLineController::ResetAll() const
{
    for (SlotsLine* line : m_slotLines)
        line->Deactivate();
}

} // namespace game
