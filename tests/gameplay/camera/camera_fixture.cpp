/*
 * Builds small camera scenes out of code and runs them on a clock that the tests own. The helpers
 * only create and wire objects, except Camera, which also starts everything made so far, so a
 * screen size or a level's block and hero must be set before it. When the level starts, it hands
 * its hero and first block to the camera. Rect is the common base of blocks and gates.
 */
#include "camera_fixture.h"

#include "engine/core/type_builder.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "services/common/object_names.h"

namespace camtest {

ENG_REGISTER_COMPONENT(CamTestLevel);

void CamTestLevel::Start() {
  if (!startBlock) return;
  auto* camObject = eng::Find(ObjectNames::kCamera);
  auto* camera = camObject ? camObject->GetComponent<CameraController2>() : nullptr;
  // Without a first block or a camera the level does nothing, so tests can leave either out; the
  // hero is optional as well.
  if (!camera) return;
  if (hero) camera->AddTarget(hero.get());
  startBlock->SetActiveRealBlock(true);
  startBlock->SetActiveParalax(true);
  camera->ChangeViewBlock(startBlock->gameObject(), false, MainConsts::OrientationGate::Horizontal, nullptr);
  // Switched on last, once the camera has its target and its block.
  camera->SetActive(true);
}

void CameraTest::SetUp() {
  EngineTest::SetUp();
  engine().SetWallClock([this] { return clockMs; });
  eng::Platform::ResetScreen();
}

void CameraTest::TearDown() {
  // The screen is shared by all tests, so a size set in one must not reach the next.
  eng::Platform::ResetScreen();
  EngineTest::TearDown();
}

void CameraTest::Frame(double ms) {
  // The wall clock and the frame advance by the same amount: 16 ms becomes a step of 0.016 s.
  clockMs += ms;
  engine().RunFrame(static_cast<float>(ms / 1000.0));
}

eng::GameObject* CameraTest::Rect(const std::string& name, eng::Vec2 center, eng::Vec2 size) {
  eng::GameObject* o = eng::CreateObject(name);
  o->transform().setPosition(center);
  // Sizes are given in rect units, so a width of 400 covers 4 world units.
  o->transform().setLocalScale({0.01f, 0.01f, 1});
  o->AddComponent<eng::RectTransform>()->sizeDelta = size;
  return o;
}

ViewBlockAction* CameraTest::Block(const std::string& name, eng::Vec2 center, eng::Vec2 size) {
  eng::GameObject* rect = Rect(name, center, size);
  auto* block = rect->AddComponent<ViewBlockAction>();
  block->objRealBlock = eng::CreateObject(name + "_content");
  return block;
}

CamTestLevel* CameraTest::Level() {
  eng::GameObject* common = eng::CreateObject("obj_common");
  return common->AddComponent<CamTestLevel>();
}

CameraController2* CameraTest::Camera(eng::Vec2 at) {
  eng::GameObject* o = eng::CreateObject("obj_camera");
  o->transform().setPosition({at.x, at.y, -10});
  o->AddComponent<eng::Camera>();
  auto* camera = o->AddComponent<CameraController2>();
  StartAll();
  return camera;
}

eng::GameObject* CameraTest::Hero(eng::Vec2 at) {
  eng::GameObject* o = eng::CreateObject("hero");
  o->setTag("player");
  o->transform().setPosition(at);
  o->AddComponent<eng::BoxCollider2D>()->setSize({0.3f, 0.3f});
  o->AddComponent<eng::Rigidbody2D>()->setBodyType(eng::RigidbodyType2D::Kinematic);
  return o;
}

ViewGateAction* CameraTest::Gate(const std::string& name, eng::Vec2 center, eng::Vec2 size,
                                 ViewBlockAction* leftOrDown, ViewBlockAction* rightOrUp,
                                 MainConsts::OrientationGate orientation) {
  eng::GameObject* rect = Rect(name, center, size);
  rect->AddComponent<eng::BoxCollider2D>()->setIsTrigger(true);
  auto* gate = rect->AddComponent<ViewGateAction>();
  gate->leftOrDown = leftOrDown;
  gate->rightOrUp = rightOrUp;
  gate->orientation = orientation;
  return gate;
}

}  // namespace camtest
