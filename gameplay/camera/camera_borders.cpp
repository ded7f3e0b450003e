/*
 * Fits the border colliders to the view at start and after each change of screen size. FitToScreen
 * works out the half-extents first, then stretches the colliders, then places them, since the
 * placing reads those half-extents.
 */
#include "gameplay/camera/camera_borders.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/type_builder.h"
#include "engine/physics/collider2d.h"
#include "engine/platform/platform.h"

ENG_REGISTER_COMPONENT(CameraBorders);

float CameraBorders::DestroyBorderOffset(float sceneOffsetX, float halfWidth, float sizeTarget) {
  // copysign takes the sign from the scene offset, so the shift goes outward on either side:
  // offset -5, sizeTarget 4 and halfWidth 3 give -6, and offset 5 gives 6.
  return sceneOffsetX + std::copysign(sizeTarget - halfWidth, sceneOffsetX);
}

void CameraBorders::Start() {
  ownCamera = gameObject();
  // Must be measured before FitToScreen moves the border. Later fits start from this stored
  // offset, so repeated resizes do not add up.
  if (objBorderDestroy)
    sceneDestroyOffsetX = objBorderDestroy->transform().position().x - ownCamera->transform().position().x;
  // The result is not needed, as the fit below runs in any case.
  screenWatch.Changed();
  FitToScreen();
}

void CameraBorders::Update() {
  if (screenWatch.Changed()) FitToScreen();
}

void CameraBorders::FitToScreen() {
  auto half = CameraExtents::ForCurrentScreen(sizeTarget);
  sizeCameraX = half.x;
  sizeCameraY = half.y;

  auto screenWidth = static_cast<float>(eng::Platform::screenWidth());
  auto screenHeight = static_cast<float>(eng::Platform::screenHeight());
  StretchBorder(objBorderDestroy.get(), "objBorderDestroy", Stretch::Height, screenHeight);
  StretchBorder(objBorderLeft.get(), "objBorderLeft", Stretch::Height, screenHeight);
  StretchBorder(objBorderRight.get(), "objBorderRight", Stretch::Height, screenHeight);
  StretchBorder(objBorderDown.get(), "objBorderDown", Stretch::Width, screenWidth);

  eng::Vec2 cam = ownCamera->transform().position().xy();
  PlaceBorder(objBorderLeft.get(), {cam.x - sizeCameraX, cam.y});
  PlaceBorder(objBorderRight.get(), {cam.x + sizeCameraX, cam.y});
  PlaceBorder(objBorderDown.get(), {cam.x, cam.y - sizeCameraY});
  PlaceDestroyBorder(cam);
}

void CameraBorders::StretchBorder(eng::GameObject* border, const char* field, Stretch stretch, float length) {
  if (!border) {
    eng::Log::Warning("CameraBorders on '" + name() + "': " + field + " is not set");
    return;
  }
  auto* box = border->GetComponent<eng::BoxCollider2D>();
  if (!box) {
    eng::Log::Warning("CameraBorders on '" + name() + "': " + field + " '" + border->name() +
                      "' has no BoxCollider2D");
    return;
  }
  eng::Vec2 size = box->size();
  // The other axis keeps the size the scene gave it.
  if (stretch == Stretch::Height) size.y = length;
  else size.x = length;
  box->setSize(size);
}

void CameraBorders::PlaceBorder(eng::GameObject* border, eng::Vec2 position) {
  if (border) border->transform().setPosition({position.x, position.y, 0});
}

void CameraBorders::PlaceDestroyBorder(eng::Vec2 cam) {
  if (!objBorderDestroy) return;
  eng::Vec3 at = objBorderDestroy->transform().position();
  // Only x changes; the border keeps its own height and depth, unlike the borders set by
  // PlaceBorder.
  at.x = cam.x + DestroyBorderOffset(sceneDestroyOffsetX, sizeCameraX, sizeTarget);
  objBorderDestroy->transform().setPosition(at);
}
