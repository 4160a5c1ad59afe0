/*
 * Registers the recipes that bake the machines' pictures, QML templates and sounds. For each data
 * file AddMachines reads a Machine and adds two recipes, one for the machine's bundle and one for
 * its lobby pictures; a last recipe makes the prize pictures. The bundle recipe runs a Bundler,
 * whose Common part is the same for nearly every kind and whose Feature part depends on the kind,
 * and then bakes the audio. Sprites go to an atlas folder, and the templates refer to them by
 * relative path.
 */
#include "bake/Recipes.h"
#include "bake/machines/Machine.h"

#include <fmt/format.h>

namespace bake {

namespace machines {
namespace {

constexpr auto CODE = "tools/bake/machines";
constexpr auto DATA = "content/machines";
// These names serve both as PaintSymbol's keys and as file names, so a name added here needs a
// picture there.
constexpr std::array SYMBOLS{"diamond", "seven", "star", "lemon",   "apple",      "a",    "k",     "q",    "j",
                             "ten",     "bonus", "wild", "scatter", "cumulative", "mega", "major", "minor"};

/// Fills one machine's bundle.
class Bundler {
public:
    // Keeps references only, so the machine and the output must outlive the bundler.
    Bundler(const Machine& machine, const Output& output) : m_machine(machine), m_output(output) {}

    void Common() const
    {
        Sprite("mainmachineframe", PaintFrame(m_machine, false));
        Sprite("freespinborder", PaintFrame(m_machine, true));
        Sprite("mainslotreelbackground", PaintReels(m_machine), "jpg");
        Sprite("bonusbackground", PaintScene(m_machine.scene, {1600, 900}), "jpg");
        // The copy into a std::string is what lets the suffix be added with + below.
        for (const std::string symbol : SYMBOLS) {
            const QImage picture = PaintSymbol(m_machine, symbol);
            Sprite(symbol, picture);
            Sprite(symbol + "_blurred", PaintMotionBlur(picture));
        }
        // Only the first four of the five symbols become tokens, numbered from 01 to 04.
        for (int i = 0; i < 4; ++i)
            Sprite(fmt::format("minigame_symbol_{:02}", i + 1), PaintToken(m_machine, m_machine.symbols[i]));

        Icon("Symbols/Bonus/", "bonus_icon", "bonus");
        Effect("Symbols/Bonus/", "bonus_effects", "#5aff7a");
        Icon("Symbols/Scatter/", "scatter_icon", "scatter");
        Effect("Symbols/Scatter/", "scatter_effects", "#5ac8ff");
        // The tall picture replaces the ordinary one in the wild's template, which keeps the name
        // wild_icon either way. "cells: 3" matches a picture painted as three thirds.
        if (m_machine.kind == "ExpandedWild") {
            Sprite("wild_tall", PaintTallWild(m_machine));
            Icon("Symbols/Wild/", "wild_icon", "wild_tall", "cells: 3");
        } else {
            Icon("Symbols/Wild/", "wild_icon", "wild");
        }
    }

    // Adds what a single kind needs. The templates written here point at sprites that Common
    // saves, such as "wild" and "mega", so the two belong together.
    void Feature() const
    {
        const std::string& kind = m_machine.kind;
        if (kind == "ProgressiveJackpot") {
            Progressive();
        } else if (kind == "Cumulative") {
            Cumulative();
        } else if (kind == "ExpandedWild") {
            Message("WILDS TOWER OVER THE REELS!");
        } else if (kind == "WildConverter") {
            Effect("Symbols/Wild/", "wildconverter_effects", "#ff5ac0");
            Message("A MIDDLE WILD TURNS SYMBOLS WILD!");
        } else if (kind == "WildMultiplier") {
            Message("WILDS MULTIPLY YOUR WINS!");
        } else if (kind == "StickyWild") {
            Icon("Symbols/Wild/", "wild_sticky", "wild", "framed: true");
            Message("WILDS STICK DURING FREE SPINS!");
        } else if (kind != "Normal") {
            // Reading the data accepts any kind, and this is where an unknown one is refused.
            // "Normal" passes through with nothing added.
            throw std::runtime_error("there is no kind '" + kind + "'");
        }
    }

private:
    void Progressive() const
    {
        Sprite("progressive_background", PaintPlate({900, 90}, Dark()));
        Icon("Progressive/", "progressive_background", "progressive_background", "animated: false");
        // For "mega" this writes progressivemega_icon and progressivemega_effects, and the icon
        // shows the plain "mega" sprite from Common.
        for (const std::string prize : {"mega", "major", "minor"}) {
            Icon("Progressive/", "progressive" + prize + "_icon", prize);
            Effect("Progressive/", "progressive" + prize + "_effects", "#ffc933");
        }
    }

    void Cumulative() const
    {
        Sprite("cumulative_progressbar", PaintPlate({900, 80}, Dark()));
        // The same size as the bar above, so that the two line up when one lies over the other.
        Sprite("cumulative_progressbar_fill", PaintPlate({900, 80}, {"#b8ff7a", "#2fbf3a", "#14801f"}));
        Sprite("cumulative_container", PaintPlate({300, 100}, Dark()));
        // The first entry spells out its type because the bare braces after it give the compiler
        // nothing to deduce one from.
        for (const auto& [name, emoji] : {std::pair<std::string, QString>{"cumulative_head", m_machine.host},
                                          {"cumulative_goal", "💰"},
                                          {"cumulative_symbol", m_machine.token}}) {
            Sprite(name, PaintToken(m_machine, emoji));
            Icon("Cumulative/", name, name);
        }
    }

    // Two shades of the frame's dark colour, the first much darker than the second.
    QList<QColor> Dark() const { return {m_machine.Ink(), m_machine.frame[1].darker(120)}; }

    // The folder is either empty or ends in a slash, since none is added here. With the name "Foo"
    // and the prefix "foo", the folder "Symbols/Bonus/" and "bonus_icon" give
    // .../VideoSlots/Foo/Symbols/Bonus/foo_bonus_icon, still without an ending.
    std::string Path(const std::string& folder, const std::string& name) const
    {
        return fmt::format("Assets/_Casino/Art/VideoSlots/{}/{}{}_{}", m_machine.name, folder, m_machine.prefix, name);
    }

    /// The atlas is a folder of pictures.
    std::string Atlas() const { return m_machine.prefix + "_atlas/"; }

    void Sprite(const std::string& name, const QImage& picture, const std::string& ending = "png") const
    {
        m_output.Save(Path(Atlas(), name) + "." + ending, picture);
    }

    /// The source of a sprite, as a template in `folder` writes it.
    std::string SourceFrom(const std::string& folder, const std::string& sprite) const
    {
        // One step up for each slash in the folder leads back to the machine's own folder, where
        // the atlas lies. With the prefix "foo", "Symbols/Bonus/" gives
        // ../../foo_atlas/foo_bonus.png, and an empty folder gives foo_atlas/foo_bonus.png. The
        // ending is fixed, so sprites saved as jpg can't be named this way.
        std::string up;
        for (auto depth = std::ranges::count(folder, '/'); depth > 0; --depth)
            up += "../";
        return fmt::format(R"(source: Qt.resolvedUrl("{}{}{}_{}.png"))", up, Atlas(), m_machine.prefix, sprite);
    }

    void Template(const std::string& folder, const std::string& name, const std::string& object) const
    {
        m_output.SaveText(Path(folder, name) + ".qml", "import QtQuick\nimport Kit\n\n" + object + "\n");
    }

    // `more` is pasted in as further QML properties; left empty, it adds just a blank line.
    void Icon(const std::string& folder, const std::string& name, const std::string& sprite,
              const std::string& more = {}) const
    {
        Template(folder, name, fmt::format("LiveSymbol {{\n{}\n{}\n}}", SourceFrom(folder, sprite), more));
    }

    void Effect(const std::string& folder, const std::string& name, const std::string& color) const
    {
        Template(folder, name, fmt::format(R"(ReelGlow {{ tint: "{}" }})", color));
    }

    // The text goes between quotes in the QML as it is, so it must not contain a double quote.
    // Every kind's message has the same file name, which works because a machine has one kind.
    void Message(const std::string& text) const
    {
        Template("", "messagebox",
                 fmt::format(R"(FeatureMessage {{ text: "{}"; tint: "{}"; {} }})", text,
                             m_machine.frame[1].name().toStdString(), SourceFrom("", "wild")));
    }

    const Machine& m_machine;
    const Output& m_output;
};

void BakePrizeSymbols(const Output& output)
{
    output.Save("Sprites/prize_giftcard.png", PaintPrize("💳", "GIFT CARD", "#f07a14"));
    output.Save("Sprites/prize_shoutout.png", PaintPrize("📣", "SHOUT-OUT", "#9a3ae8"));
    output.Save("Sprites/prize_none.png", PaintPrize("⭐", "STELLON", "#5a1ab8"));
}

} // namespace
} // namespace machines

void AddMachines(Recipes& recipes)
{
    using namespace machines;
    // The data is read while the recipes are being registered, so a faulty file throws here and
    // not during its bake.
    for (const auto& file : ListSources(DATA)) {
        const Machine machine = Machine::Read(file);
        // The lambda keeps its own copy of the machine, because the loop's variable is gone by the
        // time a stored recipe runs.
        recipes.push_back({file.stem(),
                           machine.shipsInApp ? Destination::BaseBundle : Destination::Bundle,
                           {CODE, file},
                           [machine](const Output& output) {
                               const Bundler bundler(machine, output);
                               bundler.Common();
                               bundler.Feature();
                               BakeAudio(machine, output);
                           }});
        // The lobby pictures go to the app whatever shipsInApp says; that flag decides only where
        // the bundle goes.
        recipes.push_back({"lobby-" + machine.prefix, Destination::App, {CODE, file}, [machine](const Output& output) {
                               output.Save("Sprites/stellons/" + machine.prefix + ".png", PaintPortrait(machine));
                               output.Save("Sprites/tiles/" + machine.prefix + ".png", PaintTile(machine));
                           }});
    }
    // Added once, outside the loop, since these pictures use no machine's data.
    recipes.push_back({"prize-symbols", Destination::App, {CODE}, BakePrizeSymbols});
}

} // namespace bake
