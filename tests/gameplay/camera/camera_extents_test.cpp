// The camera's half-extents: the half-width follows the screen's aspect up
// to the 4/3 cap, the half-height is always 1.
#include <gtest/gtest.h>

#include "camera_fixture.h"
#include "engine/physics/collider2d.h"
#include "gameplay/camera/camera_borders.h"
#include "gameplay/camera/camera_extents.h"

namespace camtest {
namespace {

struct ExtentCase {
  const char* name;
  int width, height;
  float halfWidth;
};

class CameraExtentsTable : public ::testing::TestWithParam<ExtentCase> {};

TEST_P(CameraExtentsTable, HalfWidthIsTheAspectCappedAtFourThirds) {
  const ExtentCase& c = GetParam();
  auto half = CameraExtents::ForScreen(c.width, c.height, CameraExtents::kSizeTarget);
  EXPECT_FLOAT_EQ(half.x, c.halfWidth);
  EXPECT_FLOAT_EQ(half.y, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CameraExtentsTable,
    ::testing::Values(ExtentCase{"wide_16_9", 1280, 720, 4.0f / 3.0f},
                      ExtentCase{"ultrawide_21_9", 2560, 1080, 4.0f / 3.0f},
                      ExtentCase{"exactly_4_3", 1024, 768, 4.0f / 3.0f},
                      ExtentCase{"five_to_four", 1280, 1024, 1.25f},
                      ExtentCase{"portrait", 720, 1280, 0.5625f},
                      ExtentCase{"no_height_takes_the_cap", 1280, 0, 4.0f / 3.0f}),
    [](const auto& info) { return std::string(info.param.name); });

class CameraExtentsTest : public CameraTest {};

TEST_F(CameraExtentsTest, CameraAndBordersTakeTheScreenAtTheirStart) {
  eng::Platform::SetScreen(1280, 1024, 96);
  CameraController2* camera = Camera({0, 0});
  EXPECT_FLOAT_EQ(camera->halfWidth(), 1.25f);
  EXPECT_FLOAT_EQ(camera->halfHeight(), 1.0f);
  // The engine camera shows the same half-height.
  EXPECT_FLOAT_EQ(camera->gameObject()->GetComponent<eng::Camera>()->orthographicSize, 1.0f);

  auto* borders = camera->gameObject()->AddComponent<CameraBorders>();
  StartAll();
  EXPECT_FLOAT_EQ(borders->halfWidth(), 1.25f);
  EXPECT_FLOAT_EQ(borders->halfHeight(), 1.0f);
}

TEST_F(CameraExtentsTest, BordersStretchToTheScreenAndSitOnTheCameraEdges) {
  eng::GameObject* cam = eng::CreateObject("obj_camera");
  cam->transform().setPosition({5, 2, -10});
  cam->SetActive(false);
  auto* borders = cam->AddComponent<CameraBorders>();
  auto border = [&](const char* name, eng::Vec2 size, eng::Vec2 at) {
    eng::GameObject* o = eng::CreateObject(name, cam);
    o->transform().setPosition({at.x, at.y, 3});
    o->AddComponent<eng::BoxCollider2D>()->setSize(size);
    return o;
  };
  borders->objBorderLeft = border("left", {0.2f, 2}, {0, 0});
  borders->objBorderRight = border("right", {0.3f, 2}, {0, 0});
  borders->objBorderDown = border("down", {3, 0.4f}, {0, 0});
  borders->objBorderDestroy = border("destroy", {0.5f, 2}, {-7, 1});
  cam->SetActive(true);
  StartAll();

  auto pos = [](const eng::Ref<eng::GameObject>& o) { return o->transform().position(); };
  auto size = [](const eng::Ref<eng::GameObject>& o) { return o->GetComponent<eng::BoxCollider2D>()->size(); };
  float hw = 4.0f / 3.0f;
  EXPECT_TRUE(Near(pos(borders->objBorderLeft), {5 - hw, 2, 0}));
  EXPECT_TRUE(Near(pos(borders->objBorderRight), {5 + hw, 2, 0}));
  EXPECT_TRUE(Near(pos(borders->objBorderDown), {5, 1, 0}));
  EXPECT_TRUE(Near(pos(borders->objBorderDestroy), {-7, 1, 3}));  // not moved
  // Widths kept with the screen height, or the height kept with its width.
  EXPECT_EQ(size(borders->objBorderLeft), eng::Vec2(0.2f, 720));
  EXPECT_EQ(size(borders->objBorderRight), eng::Vec2(0.3f, 720));
  EXPECT_EQ(size(borders->objBorderDestroy), eng::Vec2(0.5f, 720));
  EXPECT_EQ(size(borders->objBorderDown), eng::Vec2(1280, 0.4f));
}

// A view narrower than the widest moves the destroy border out by what it
// lacks of the widest half-width, so that with the camera at a block's far
// end the border stands where it does on the widest view.
TEST(CameraDestroyBorderOffsetTest, ANarrowerViewMovesTheDestroyBorderOutByWhatItLacks) {
  constexpr float cap = CameraExtents::kSizeTarget;
  struct Case {
    float scene, halfWidth, expected;
  } cases[] = {
      {-2.5f, cap, -2.5f},                    // 16:9 and 4:3: where the scene puts it
      {-2.5f, 1.25f, -2.5f - (cap - 1.25f)},  // 5:4
      {3.0f, 1.25f, 3.0f + (cap - 1.25f)},    // a border on the right goes right
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(CameraBorders::DestroyBorderOffset(c.scene, c.halfWidth, cap), c.expected) << c.halfWidth;
  // The border's place with the camera at a block's right end (the end
  // minus the half-width) is the same at either shape.
  const float blockRight = 10;
  EXPECT_FLOAT_EQ(blockRight - cap + CameraBorders::DestroyBorderOffset(-2.5f, cap, cap),
                  blockRight - 1.25f + CameraBorders::DestroyBorderOffset(-2.5f, 1.25f, cap));
}

// A resize or a switch of full screen in the middle of a level: the borders
// (and the frame's posts under the side borders) move to the new view's
// edges, from where the camera stands then.
TEST_F(CameraExtentsTest, AChangeOfTheScreensShapePlacesTheBordersAgain) {
  eng::GameObject* cam = eng::CreateObject("obj_camera");
  cam->SetActive(false);
  auto* borders = cam->AddComponent<CameraBorders>();
  auto border = [&](const char* name, eng::Vec2 at) {
    eng::GameObject* o = eng::CreateObject(name, cam);
    o->transform().setPosition({at.x, at.y, 10});
    o->AddComponent<eng::BoxCollider2D>()->setSize({0.2f, 2});
    return o;
  };
  borders->objBorderLeft = border("left", {-kHalfWidth, 0});
  borders->objBorderRight = border("right", {kHalfWidth, 0});
  borders->objBorderDown = border("down", {0, -1});
  borders->objBorderDestroy = border("destroy", {-2.5f, 0});
  eng::GameObject* post = eng::CreateObject("post", borders->objBorderLeft.get());
  post->transform().setLocalPosition({0.1f, 0, 0});
  cam->SetActive(true);
  StartAll();
  Frame(16);
  cam->transform().setPosition({4, 0.5f, -10});  // the camera has moved on

  eng::Platform::SetScreen(1280, 1024, 96);
  Frame(16);
  EXPECT_FLOAT_EQ(borders->halfWidth(), 1.25f);
  auto x = [](const eng::Ref<eng::GameObject>& o) { return o->transform().position().x; };
  EXPECT_FLOAT_EQ(x(borders->objBorderLeft), 4 - 1.25f);
  EXPECT_FLOAT_EQ(x(borders->objBorderRight), 4 + 1.25f);
  EXPECT_FLOAT_EQ(post->transform().position().x, 4 - 1.25f + 0.1f);
  EXPECT_FLOAT_EQ(x(borders->objBorderDestroy), 4 - 2.5f - (kHalfWidth - 1.25f));
  EXPECT_EQ(borders->objBorderDown->GetComponent<eng::BoxCollider2D>()->size(), eng::Vec2(1280, 2));
  EXPECT_EQ(borders->objBorderLeft->GetComponent<eng::BoxCollider2D>()->size(), eng::Vec2(0.2f, 1024));

  eng::Platform::SetScreen(1920, 1080, 96);  // back to the widest view
  Frame(16);
  EXPECT_FLOAT_EQ(x(borders->objBorderRight), 4 + kHalfWidth);
  EXPECT_FLOAT_EQ(x(borders->objBorderDestroy), 4 - 2.5f);
}

TEST_F(CameraExtentsTest, BordersWithoutObjectsOrCollidersAreSkippedWithAWarning) {
  eng::GameObject* cam = eng::CreateObject("obj_camera");
  cam->SetActive(false);
  auto* borders = cam->AddComponent<CameraBorders>();
  borders->objBorderLeft = eng::CreateObject("bare", cam);  // no collider
  cam->SetActive(true);
  StartAll();
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "objBorderLeft 'bare' has no BoxCollider2D"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "objBorderDown is not set"));
  // The left border is still placed on the camera's edge.
  EXPECT_FLOAT_EQ(borders->objBorderLeft->transform().position().x, -4.0f / 3.0f);
}

}  // namespace
}  // namespace camtest
