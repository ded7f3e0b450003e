#pragma once
// FatDogCatScene: what the fat dog asks of the cut scene its death starts
// (the cell scene, a component on the object catSceneValya names). The cut
// scene lives above the bosses and implements this next to being a
// component, so the fat dog does not depend on its header.
class FatDogCatScene {
 public:
  virtual ~FatDogCatScene() = default;

  // The scene mirrored: +1 as drawn, -1 mirrored.
  virtual void SetFlip(float dir) = 0;
  // The scene's first step.
  virtual void ShowCatScene() = 0;
};
