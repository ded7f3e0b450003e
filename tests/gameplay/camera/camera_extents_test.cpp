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
