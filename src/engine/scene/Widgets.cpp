/*
 * Puts text, sprites and scroll positions into the kit's controls by setting properties on their
 * nodes, and reads some of them back. The main work is `ToHtml`, which turns the game's markup
 * into the HTML that Qt's rich text understands. `SetMarkup` switches a control to rich text and
 * `SetText` switches it back, so the control's `textFormat` decides how `GetText` reads it.
 * Outside text goes through `EscapeMarkup` first, whose placeholder `ToHtml` turns back into a
 * visible bracket.
 */
#include "engine/scene/Widgets.h"

#include "engine/host/Qt.h"
#include "engine/scene/NodeState.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace engine {

namespace {

constexpr int PLAIN_TEXT = Qt::PlainText;
constexpr int RICH_TEXT = Qt::RichText;
/// Stands for a '<' that must not open a tag. It is a non-character, so no real text holds it.
constexpr QChar ESCAPED_BRACKET(0xFDD0);

QString OpeningTag(const QString& tag, QString value, double fontSize)
{
    if (tag == "color") {
        // The markup puts alpha last and Qt puts it first.
        if (value.startsWith('#') && value.size() == 9)
            value = '#' + value.right(2) + value.mid(1, 6);
        return QString("<span style='color:%1'>").arg(QColor(value).name(QColor::HexArgb));
    }
    if (tag == "size") {
        // With a font size of 40, "50%" gives 20, "+10" gives 50, "-10" gives 30 and "24" gives
        // 24. A value that is no number counts as 0, so alone it ends up at the minimum of 8.
        const double size = value.endsWith('%') ? fontSize * value.chopped(1).toDouble() / 100
                            : value.startsWith('+') || value.startsWith('-') ? fontSize + value.toDouble()
                                                                             : value.toDouble();
        return QString("<span style='font-size:%1px'>").arg(qRound(std::clamp(size, 8.0, 600.0)));
    }
    if (tag == "link")
        return QString("<a href=\"%1\" style='text-decoration:none'>").arg(value.toHtmlEscaped());
    // The game names one other face, its heavy one.
    return tag == "font" ? "<span style='font-weight:800'>" : '<' + tag + '>';
}

QString ClosingTag(const QString& tag)
{
    // `b`, `i` and `u` keep their own names; the other tags apart from links were opened as spans.
    return tag == "link" ? "</a>" : tag.size() == 1 ? "</" + tag + '>' : "</span>";
}

QString ToHtml(const QString& markup, double fontSize)
{
    // Captures the slash, the name and the value, with or without quotes. A tag that is not
    // listed, such as `<br>`, does not match and is shown as text.
    static const QRegularExpression tags(R"re(<(/?)(color|size|font|link|b|i|u)(?:="?([^<>"]*)"?[^<>]*)?>)re");
    const auto escaped = [](QString text) {
        // The order matters: the bracket comes back before the escaping, so that it becomes an
        // entity, and the line breaks go in after it, or their own tags would be escaped.
        return text.replace(ESCAPED_BRACKET, '<').toHtmlEscaped().replace('\n', "<br>");
    };

    QString html, color, linkEnd;
    bool underlined = false;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : tags.globalMatch(markup)) {
        html += escaped(markup.mid(done, match.capturedStart() - done));
        const QString tag = match.captured(2);
        const bool closes = match.capturedLength(1) > 0;
        const QString part = closes ? ClosingTag(tag) : OpeningTag(tag, match.captured(3), fontSize);
        if (tag == "color")
            color = closes ? QString() : part;
        underlined = tag == "u" ? !closes : underlined;
        // Qt gives a link a look of its own, so the look around it is repeated inside.
        if (tag == "link" && closes)
            html += std::exchange(linkEnd, {});
        html += part;
        if (tag == "link" && !closes) {
            // A link inside red, underlined text becomes an anchor that holds its own red span and
            // underline. `linkEnd` closes these in reverse order before the anchor itself closes.
            html += color + (underlined ? "<u>" : "");
            linkEnd = QString(underlined ? "</u>" : "") + (color.isEmpty() ? "" : "</span>");
        }
        done = match.capturedEnd();
    }
    return html + escaped(markup.mid(done));
}

} // namespace

void Text::SetText(std::string_view text) const
{
    if (HasProperty("textFormat") && GetNumber("textFormat") != PLAIN_TEXT)
        Set("textFormat", PLAIN_TEXT);
    Set("text", text);
}

void Text::SetMarkup(std::string_view markup) const
{
    // Emptied first, so that the old plain text is not parsed as rich text when the format
    // changes. Relative sizes are worked out from the size at this moment; a later `SetFontSize`
    // does not rescale them.
    Set("text", "");
    Set("textFormat", RICH_TEXT);
    Set("text", ToHtml(ToQt(markup), GetNumber("size")).toStdString());
}

std::string Text::GetText() const
{
    std::string text = Node::GetText("text");
    if (HasProperty("textFormat") && GetNumber("textFormat") == RICH_TEXT)
        return QTextDocumentFragment::fromHtml(ToQt(text)).toPlainText().toStdString();
    return text;
}

std::string InputField::GetText() const
{
    const QQuickItem* item = NodeState::ItemOf(*this);
    QString text = item ? item->property("text").toString() : QString();
    if (!text.isEmpty() && text.back().isHighSurrogate())
        text.chop(1);
    return text.toStdString();
}

std::string EscapeMarkup(std::string_view text)
{
    return ToQt(text).replace('<', ESCAPED_BRACKET).toStdString();
}

Sprite Image::GetSprite() const
{
    return *this ? Sprite(GetText("source"), State()->assets["source"]) : Sprite();
}

void ScrollList::Clear() const
{
    Content().DestroyChildren();
    SetScrollPosition(0);
}

void ScrollList::SetScrollPosition(double position) const
{
    // The layout is brought up to date before scrolling, so that rows added or destroyed just
    // before count. `scrollTo` is looked up by name at run time, so renaming it in the control
    // gives no compile error here.
    UpdateLayout();
    if (*this)
        QMetaObject::invokeMethod(NodeState::ItemOf(*this), "scrollTo", Q_ARG(double, position));
}

} // namespace engine
