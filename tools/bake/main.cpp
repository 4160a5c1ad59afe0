/*
 * Gathers the recipes for the art, sounds, machines and banners into one list and has a single
 * oven bake them. The exit code is 0 for success, 1 for a failed bake or an exception, and 2 for a
 * wrong number of arguments.
 */
#include "bake/Recipes.h"

#include <QGuiApplication>
#include <QLoggingCategory>

#include <fmt/format.h>

int main(int argc, char** argv)
{
    if (argc != 5) {
        fmt::print(stderr, "Usage: stellon-bake PROJECT_DIR WORK_DIR ASSET_DIR RCC\n");
        return 2;
    }
    // Qt picks its platform plugin while the application object is built, so this must be set
    // before that. Painting then needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SOURCE_DATE_EPOCH", "1"); // the same sources give the same bundles
    QLoggingCategory::setFilterRules("default.warning=false");
    const QGuiApplication application(argc, argv);

    try {
        using std::filesystem::absolute;
        // Relative arguments are resolved here against the caller's directory. After the next line
        // they would resolve against PROJECT_DIR instead.
        const bake::Oven oven(absolute(argv[2]), absolute(argv[3]), absolute(argv[4]));
        std::filesystem::current_path(argv[1]);

        bake::Recipes recipes;
        bake::AddAccountArt(recipes);
        bake::AddAppArt(recipes);
        bake::AddAppSounds(recipes);
        bake::AddEconomyArt(recipes);
        bake::AddSlotsArt(recipes);
        bake::AddSocialArt(recipes);
        bake::AddMachines(recipes);
        bake::AddBanners(recipes);
        bake::AddDesignHomeArt(recipes);
        return oven.Bake(recipes) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "stellon-bake: {}\n", error.what());
        return 1;
    }
}
