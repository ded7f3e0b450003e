#pragma once
// Start order of the dialog components.
//
//   ServiceOrder::LevelModels  the per-level models the form picker reads
//   Common                     DialogCommon: finds the services its owner's
//                              Init uses
//   Stack                      QueueDialogController: finds the dialogs
//   0 (engine default)         the dialogs (DlgPause, DlgSure, ...): add their
//                              rows and Init their DialogCommon
//   LevelOrder::Controller     the level controller, whose start step already
//                              relays life and energy to the form picker
// The orders are set in each component's Describe; no call enforces them.
namespace DialogOrder {

inline constexpr int Common = -20;
inline constexpr int Stack = -10;

}  // namespace DialogOrder

// The speaker dialog starts after the stack and before a frame cut scene's
// controller, whose first frame hides the dialog's icon and message.
namespace DialogOrder {

inline constexpr int Speaker = -5;

}  // namespace DialogOrder

// The credits start after the components of the default order, among them
// the screen fit of their canvas, whose start step may change the canvas's
// scale that sizes the credits' background.
namespace DialogOrder {

inline constexpr int Credits = 10;

}  // namespace DialogOrder
