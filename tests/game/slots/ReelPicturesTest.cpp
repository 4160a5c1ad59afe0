#include "engine/host/Stage.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "support/MachineTest.h"

#include <QImage>
#include <QQuickWindow>

namespace game {
namespace {

/// The software renderer paints only where something changed. Whatever it leaves of the frame before, through a wrong
/// bound or a clip that was not kept, shows as pixels that a whole painting of the same frame does not have: a picture
/// that paints past its clip changes a third of the screen, one that paints a pixel past its bound leaves a line of
/// stale pixels along each moving cell. Qt's own smoothed lines differ by a few pixels.
class ReelPictures : public MachineTest {
protected:
    static QImage PaintedInPart() { return engine::Stage::Current().Render().copy(); }

    /// A new size, and then the old one, give the renderer a new picture to paint all over.
    static QImage PaintedWhole()
    {
        engine::Stage& stage = engine::Stage::Current();
        const QSize size = stage.Window().size();
        stage.Resize(size + QSize(1, 0));
        stage.Render();
        stage.Resize(size);
        return stage.Render().copy();
    }

    static int Differing(const QImage& one, const QImage& other)
    {
        int count = 0;
        for (int y = 0; y < one.height(); ++y) {
            for (int x = 0; x < one.width(); ++x)
                count += one.pixel(x, y) != other.pixel(x, y);
        }
        return count;
    }
};

TEST_F(ReelPictures, AFramePaintedInPartIsTheFramePaintedWhole)
{
    LaunchToMachine(Theme::Machine07.Chapter());
    // Its fly-ins turn as they go, and Qt's own pictures leave a few pixels behind those.
    TopBarHUD::Instance()->SetActive(false);
    PaintedWhole();
    Spin(SMALL_WIN);
    // Through the spin, the stop and the winning cells' throb, in frames that each paint what moved.
    constexpr int FRAMES = 360, EVERY = 45, STRAY_PIXELS = 64;
    for (int frame = 1; frame <= FRAMES; ++frame) {
        Game().Step();
        const QImage inPart = PaintedInPart();
        if (frame % EVERY == 0)
            EXPECT_LE(Differing(inPart, PaintedWhole()), STRAY_PIXELS) << "at frame " << frame;
    }
}

} // namespace
} // namespace game
