#pragma once
// Start (and update) order of the lasting services on "global_manager".
//
// The save store must have read the file before any service looks for its
// part: a service that starts first finds nothing, writes its defaults and
// overwrites every stored slot and setting. The input service comes next so
// that its bottom layer and bindings exist before anything pushes a layer,
// and so that its dispatch runs before the frame's gameplay updates.
namespace ServiceOrder {

inline constexpr int SaveStore = -300;
inline constexpr int Input = -200;
// The slot model, audio, texts and the other lasting services.
inline constexpr int Services = -100;

// The per-level models of a level scene (ModelAbility, ModelLifes). Not on
// the services object: they belong here because their start steps must run
// before the level controller's, which reads them at once (so the controller
// keeps an order above this one; the engine default 0 does), and after the
// slot model's, whose current slot they read.
inline constexpr int LevelModels = -50;

}  // namespace ServiceOrder
