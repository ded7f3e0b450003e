/*
 * Moves objActive to and fro about this object's own position, one fixed distance per physics
 * step. Start measures the range and saves the start directions; FixedUpdate then steps each axis
 * through StepAxis, writes the position, and lets FlipStep and AnimStep follow. The range is
 * measured once, so later changes of size are not picked up, but the centre is read afresh each
 * step.
 */
#include "gameplay/platforms/platform_move_action.h"

#include <cmath>
#include <string>

#include "engine/core/type_builder.h"
#include "gameplay/camera/level_rect.h"

ENG_REGISTER_COMPONENT(PlatformMoveAction);

void PlatformMoveAction::Start() {
  hasRange_ = ReadRange();
  isActive = beginActive;
  beginDirX = dirX;
  beginDirY = dirY;
}

bool PlatformMoveAction::ReadRange() {
  const std::string user = "PlatformMoveAction \"" + gameObject()->name() + "\"";
  auto own = LevelRect::SizeOf(gameObject(), user);
  auto moved = LevelRect::SizeOf(objActive.get(), user + " objActive");
  if (!own || !moved) {
    Warn("range", "no range to move in; the mover stands still");
    return false;
  }
  // Half the width difference, in world units: widths 1000 and 200 give |5 - 1| = 4, so the moved
  // centre may go 4 to either side.
  sizeDeltaX = std::fabs(own->x / LevelRect::kHalfSizeDivisor - moved->x / LevelRect::kHalfSizeDivisor);
  sizeDeltaY = std::fabs(own->y / LevelRect::kHalfSizeDivisor - moved->y / LevelRect::kHalfSizeDivisor);
  return true;
}

void PlatformMoveAction::FixedUpdate() {
  if (!isActive) return;
  if (!hasRange_) return;
  if (!objActive) {
    Warn("object", "objActive is gone; the mover stands still");
    return;
  }
  const eng::Vec3 own = transform().position();
  // Both positions are read before either axis steps, so a handler that moves an object during the
  // X turn does not alter the Y result.
  const eng::Vec3 at = objActive->transform().position();
  const float x = StepAxis(at.x, own.x, deltaPos.x, sizeDeltaX, dirX);
  const float y = StepAxis(at.y, own.y, deltaPos.y, sizeDeltaY, dirY);
  // A handler may have destroyed what is moved.
  if (objActive) objActive->transform().setPosition({x, y, 0});
  FlipStep();
  AnimStep();
}

float PlatformMoveAction::StepAxis(float pos, float centre, float delta, float halfRange, int& dir) {
  const float next = pos + delta * static_cast<float>(dir);
  if (dir == 0 || std::fabs(next - centre) < halfRange) return next;
  // Centre 0, halfRange 4, pos 3.9, delta 0.3, dir 1: next is 4.2, so 4 is returned and dir
  // becomes -1; the next step gives 3.7.
  const float end = centre + halfRange * static_cast<float>(dir);
  dir = -dir;
  // Raised after dir has turned, so a handler sees the new direction and can still overwrite it.
  if (needMoveEnd) OnMoveEndHor.Raise();
  return end;
}

void PlatformMoveAction::FlipStep() {
  if (!trFlipHor) return;
  // A dirX of 0 matches neither case and keeps the current facing.
  if ((isFaceRight && dirX < 0) || (!isFaceRight && dirX > 0)) Flip();
}

void PlatformMoveAction::Flip() {
  isFaceRight = !isFaceRight;
  if (!trFlipHor) return;
  eng::Vec3 scale = trFlipHor->transform().localScale();
  scale.x = -scale.x;
  trFlipHor->transform().setLocalScale(scale);
}

void PlatformMoveAction::SetDefaultDir() {
  dirX = beginDirX;
  dirY = beginDirY;
}

void PlatformMoveAction::AnimStep() {
  if (!isAnimActive) return;
  if (++animTimer < speedAnim) return;
  animTimer = 0;
  if (sprChange.empty()) {
    // Frame indices would run past an empty list.
    Warn("frames", "frame animation without frames in sprChange; no frame shown");
    return;
  }
  // The list may have become shorter since the last frame, so the index is checked again before
  // use.
  if (indexSprite >= static_cast<int>(sprChange.size())) indexSprite = 0;
  for (auto& image : imgChangeList)
    if (image) image->sprite = sprChange[static_cast<size_t>(indexSprite)];
  if (++indexSprite >= static_cast<int>(sprChange.size())) indexSprite = 0;
}

void PlatformMoveAction::Warn(const std::string& key, const std::string& text) {
  warned_(key, "PlatformMoveAction \"" + gameObject()->name() + "\": " + text);
}
