#pragma once
// CameraLevelLink: what the level camera asks of the level it runs in.
//
// The level controller on "obj_common" implements it next to being a
// component:
//   class LevelController : public eng::Component, public CameraLevelLink
// The camera finds it at its start step with
// GetComponent<CameraLevelLink>() on that object, so the camera does not
// depend on the level controller's header (which depends on the camera's).
//
// Contract: every call comes from the game thread, from the camera's gate
// scroll (its start and its end) and from each view-block change.
class CameraLevelLink {
 public:
  virtual ~CameraLevelLink() = default;

  // Whether the current hero reacts to input; off while a gate scroll runs.
  virtual void SetInputReaction(bool active) = 0;
  // The global input switch of the input service.
  virtual void SetInputActive(bool active) = 0;
  // Stops the current hero's movement and use, so that it does not walk on
  // by itself while the camera scrolls.
  virtual void CurrentPlayerResetState() = 0;
  // Makes the current hero ignore a key release until the next press.
  virtual void CurrentPlayerDirReset() = 0;
  // Re-applies the movement and fire keys that are still held.
  virtual void PlayerStateRestore() = 0;
  // Stops the looping sound (a trolley's ride) when the view block changes.
  virtual void SoundLoopStop() = 0;
};
