#pragma once
// Start (and update) order of the level's own components.
//
// A level scene starts, in this order:
//   ServiceOrder::SaveStore .. Services  the services object (when the level
//                                        carries its own copy and was started
//                                        directly)
//   DirectStart                          LevelDirectStart: chooses a slot and
//                                        names the running level, which the
//                                        per-level models and the controller
//                                        read
//   ServiceOrder::LevelModels            ModelAbility, ModelLifes
//   CameraOrder::*                       parallax, camera, view blocks
//   0 (engine default)                   the HUD panels, the dialog stack
//   Controller                           LevelController
// The level controller's start step reads the models, shows the starting view
// block and fills the panels at once, so everything above must have finished
// its own start step first: the controller keeps an order later than every
// one of them.
namespace LevelOrder {

inline constexpr int DirectStart = -75;
inline constexpr int Controller = 100;

}  // namespace LevelOrder
