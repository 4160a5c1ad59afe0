#pragma once

#include "engine/scene/Node.h"

namespace engine {

namespace Scene {

/// `build` fills the empty scene each time it is loaded.
void Register(std::string name, Action build);
/// At the end of the frame, destroys everything that is not kept across scenes and builds the named scene.
void Load(std::string name);

Node Root();
/// The parent of what is kept across scenes. It is drawn above the scene.
Node PersistentRoot();
/// The origin of the world, in the middle of the screen and behind every screen.
WorldNode World();
/// Hands the memory that the screens destroyed since the last time left free back to the system, and the pages of the
/// packs that have been read. It takes a few milliseconds: for a moment when nothing moves, such as behind a curtain.
void GiveBackFreeMemory();

} // namespace Scene

/// The view of the world.
namespace Camera {

/// The screen in reference units: at least 2048 x 1536, and larger along one axis.
Vec2 ScreenSize();
Vec2 ScreenPixels();
double Aspect();

/// Half the visible height of the world in reference units; 768 shows it unscaled.
double Size();
void SetSize(double size);

Vec2 WorldToScreen(Vec2 position);
Vec2 ScreenToWorld(Vec2 position);

} // namespace Camera
} // namespace engine
