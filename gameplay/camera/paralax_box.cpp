/*
 * Slides a box across its view block in step with the camera. Start turns the two rectangle sizes
 * into a start position and a travel per axis; Update maps the camera's factors onto them, and
 * FollowDrawnView adds the drawn offset. Nothing moves until Start has succeeded and
 * SetActive(true) has been called.
 */
#include "gameplay/camera/paralax_box.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/step_motion.h"
#include "engine/core/transform.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "gameplay/camera/camera_controller2.h"
#include "gameplay/camera/level_rect.h"
#include "services/common/object_names.h"

ENG_REGISTER_COMPONENT(ParalaxBox);

namespace {

// The box centre at factor 0 and its travel to factor 1 along one axis, for
// a block centred at blockCenter.
struct Travel {
  float min;
  float delta;
};

// With the block centred at 0, a block of 800 and a box of 400 have halves 4 and 2, so min is -2
// and delta 4. A box of 1200 gives min 2 and delta -4, which reverses the motion.
Travel TravelAlong(float blockCenter, float blockSize, float boxSize) {
  float blockHalf = blockSize / LevelRect::kHalfSizeDivisor;
  float boxHalf = boxSize / LevelRect::kHalfSizeDivisor;
  float min = blockCenter - blockHalf + boxHalf;
  float max = blockCenter + blockHalf - boxHalf;
  return {min, max - min};
}

}  // namespace

void ParalaxBox::Start() {
  std::string user = "ParalaxBox on '" + name() + "'";
  eng::GameObject* camObject = eng::Find(ObjectNames::kCamera);
  cameraController = camObject ? camObject->GetComponent<CameraController2>() : nullptr;
  if (!cameraController) {
    eng::Log::Warning(user + ": no CameraController2 on \"obj_camera\"; the box stays where it is");
    return;
  }
  auto blockSize = LevelRect::SizeOf(viewBlock.get(), user + " (viewBlock)");
  auto ownSize = LevelRect::SizeOf(gameObject(), user);
  if (!blockSize || !ownSize) return;
  // The centre is read once, so a block moved later does not take the box's range with it.
  eng::Vec2 center = viewBlock->transform().position().xy();
  Travel x = TravelAlong(center.x, blockSize->x, ownSize->x);
  Travel y = TravelAlong(center.y, blockSize->y, ownSize->y);
  minPosX = x.min;
  deltaPosX = x.delta;
  minPosY = y.min;
  deltaPosY = y.delta;
  isReady = true;
}

void ParalaxBox::Update() {
  if (!isActive || !isReady || !cameraController) return;
  float factorX = cameraController->GetPosFactorX();
  float factorY = cameraController->GetPosFactorY();
  eng::Vec3 p = transform().position();
  // -1 is a marker, not a position: used as a factor it would put the box one whole travel before
  // minPosX.
  if (paralaxX && factorX != -1) p.x = minPosX + factorX * deltaPosX;
  if (paralaxY && factorY != -1) p.y = minPosY + factorY * deltaPosY;
  transform().setPosition(p);
  FollowDrawnView(factorX != -1, factorY != -1);
}

void ParalaxBox::FollowDrawnView(bool slidesX, bool slidesY) {
  eng::Vec2 shift = cameraController->DrawnFactorShift();
  // The shift is a change in factor, so it is scaled by the travel alone, without the minimum
  // position.
  eng::Vec2 offset{paralaxX && slidesX ? shift.x * deltaPosX : 0, paralaxY && slidesY ? shift.y * deltaPosY : 0};
  if (offset.x != 0 || offset.y != 0) eng::StepMotion::OffsetThisFrame(*gameObject(), offset);
}
