#pragma once
// Start (and update) order of the camera's components in a level scene.
//
// The level controller's start step (default order 0) uses the half-extents
// and the level link that the camera sets at its own start, and shows the
// starting view block, so the camera and every view block must start before
// it: a block that started later would hide the content just shown.
// The parallax boxes run before the camera in each frame, as the game's frame
// order puts the parallax ahead of the gate scroll.
namespace CameraOrder {

inline constexpr int Paralax = -60;
inline constexpr int Camera = -50;
inline constexpr int ViewBlock = -50;

}  // namespace CameraOrder
