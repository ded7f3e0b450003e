/*
 * Turns world positions into game-screen pixels and back for an orthographic view. The two matrix
 * methods differ in the centre they pick and share ViewCentredOn, which holds the whole formula.
 * The point methods ask ScreenSize for the current resolution first, so their results change when
 * the RenderSystem's size does.
 */
#include "engine/render/camera.h"

#include "engine/core/game_object.h"
#include "engine/core/step_motion.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"

namespace eng {

ENG_REGISTER_COMPONENT(Camera);

namespace {

void ScreenSize(int& w, int& h) {
  w = RenderSystem::kDefaultWidth;
  h = RenderSystem::kDefaultHeight;
  if (!Engine::exists()) return;
  if (auto* r = Engine::current().FindSystem<RenderSystem>()) {
    w = r->width();
    h = r->height();
  }
}

}  // namespace

Camera* Camera::main() {
  Camera* first = nullptr;
  for (Camera* c : FindObjectsOfType<Camera>()) {
    if (!c->isActiveAndEnabled()) continue;
    if (c->CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

bool Camera::WorldToScreenMatrix(int screenWidth, int screenHeight, Affine2& out) const {
  Vec2 centre = gameObject() ? transform().position().xy() : Vec2{};
  return ViewCentredOn(centre, screenWidth, screenHeight, out);
}

bool Camera::DrawnWorldToScreenMatrix(int screenWidth, int screenHeight, Affine2& out) const {
  Vec2 centre = gameObject() ? StepMotion::DrawnPosition(*gameObject()) : Vec2{};
  return ViewCentredOn(centre, screenWidth, screenHeight, out);
}

bool Camera::ViewCentredOn(Vec2 centre, int screenWidth, int screenHeight, Affine2& out) const {
  out = Affine2{};
  // Written as a negated comparison so that a NaN size is refused too; out is already the identity
  // by then.
  if (!(orthographicSize > 1e-6f) || screenHeight <= 0) return false;
  float pixelsPerUnit = screenHeight / (2 * orthographicSize);
  // With orthographicSize 5 on 1280x720 a unit is 72 pixels; for centre (2, 1) the offsets are 640
  // - 144 = 496 and 360 + 72 = 432, so the centre itself lands on (640, 360).
  out = Affine2{pixelsPerUnit, 0, 0, -pixelsPerUnit, screenWidth / 2.0f - centre.x * pixelsPerUnit,
                screenHeight / 2.0f + centre.y * pixelsPerUnit};
  return true;
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
  int w, h;
  ScreenSize(w, h);
  Affine2 m;
  WorldToScreenMatrix(w, h, m);
  return m.Apply(world);
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
  int w, h;
  ScreenSize(w, h);
  Affine2 m;
  if (!WorldToScreenMatrix(w, h, m)) return gameObject() ? transform().position().xy() : Vec2{};
  return m.Inverse().Apply(screen);
}

float Camera::WorldUnitsPerPixel() const {
  int w, h;
  ScreenSize(w, h);
  return h > 0 ? 2 * orthographicSize / h : 0;
}

}  // namespace eng
