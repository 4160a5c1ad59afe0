/*
 * Turns one machine's JSON data file into a filled Machine, or throws an error that names the
 * file. The helpers convert JSON strings to Qt types and check list lengths, and Read lays out the
 * fields, with the scene nested inside.
 */
#include "bake/machines/Machine.h"

namespace bake::machines {

namespace {

QString Text(const Json& value)
{
    return QString::fromStdString(value.get<std::string>());
}

// Each entry goes through Text, so T can be any type built from a QString, here QString or QColor.
// The count must match exactly, because the painters index these lists (frame[1], props[3])
// without checking.
template <class T>
QList<T> List(const Json& object, const char* key, std::size_t count)
{
    if (object.at(key).size() != count)
        throw std::runtime_error(std::string(key) + " must have " + std::to_string(count) + " entries");
    QList<T> list;
    for (const Json& entry : object.at(key))
        list << T(Text(entry));
    return list;
}

} // namespace

Machine Machine::Read(const std::filesystem::path& file)
{
    // The data names a role rather than a font; a role outside these three makes faces.at throw.
    const std::map<std::string, QString> faces{{"display", DISPLAY_FONT}, {"text", TEXT_FONT}, {"script", SCRIPT_FONT}};
    const Json data = ReadJsonSource(file);
    // A missing key, a wrong type and a wrong count all throw without knowing the file, so the
    // catch below puts its path in front.
    try {
        const Json& palette = data.at("palette");
        const Json& scene = data.at("scene");
        return {.name = data.at("name"),
                .prefix = data.at("prefix"),
                .kind = data.at("kind"),
                .shipsInApp = data.value("shipsInApp", false),
                .title = List<QString>(data, "title", 2),
                .face = faces.at(data.at("face")),
                .host = Text(data.at("host")),
                .symbols = List<QString>(data, "symbols", 5),
                .bonus = Text(data.at("bonus")),
                .scatter = Text(data.at("scatter")),
                .token = Text(data.at("token")),
                .frame = List<QColor>(palette, "frame", 2),
                .reels = List<QColor>(palette, "reels", 2),
                .logo = List<QColor>(palette, "logo", 2),
                .accent = QColor(Text(palette.at("accent"))),
                .scene = {.sky = List<QColor>(scene, "sky", 3),
                          .land = scene.at("land"),
                          .ground = List<QColor>(scene, "ground", 2),
                          .air = scene.at("air"),
                          .orb = scene.contains("orb") ? QColor(Text(scene["orb"])) : QColor(),
                          .props = List<QString>(scene, "props", 4)},
                .tune = ReadTune(data.at("tune"))};
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

} // namespace bake::machines
