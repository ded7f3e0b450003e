#pragma once
// LevelCheckpoints: where the level starts or restarts and which view block
// it shows first.
//
// Every load of the level, restarts included, begins at the checkpoint the
// scene manager remembers (by name), else at the scene-set beginCheckpoint;
// the view block is that checkpoint's own one when it names one, else the
// scene-set startViewBlock. A checkpoint touched during play (its
// CheckPointAction) becomes the current one through SetCurrentCheckpoint.
//
// A part of the level controller; the parts share its LevelContext.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"

struct LevelContext;

class LevelCheckpoints {
 public:
  explicit LevelCheckpoints(LevelContext& level) : level_(level) {}

  // The start checkpoint made current and remembered, its view block chosen
  // and the current hero stood on it.
  void PlaceAtStart();
  // objCurrentCheckpoint = checkpoint; the scene manager remembers its name.
  void SetCurrentCheckpoint(eng::GameObject* checkpoint);
  // currentViewBlock = the checkpoint's own view block when it names one,
  // else startViewBlock.
  void UpdateViewBlockByCheckPoint();
  // The current hero's world position = the current checkpoint's.
  void StandPlayerOnCheckpoint();
  // The current view block shows its content and parallax, and the camera
  // takes it and starts following.
  void ShowStartViewBlock();

  eng::Ref<eng::GameObject> objCurrentCheckpoint;
  eng::Ref<eng::GameObject> currentViewBlock;
  std::string nameLastCheckPoint;

 private:
  // The checkpoint the scene manager names, else beginCheckpoint.
  eng::GameObject* FindStartCheckpoint() const;

  LevelContext& level_;
};
