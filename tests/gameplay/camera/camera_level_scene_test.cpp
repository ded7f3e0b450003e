// The camera in a level scene built from the "obj_camera" template: the
// start order against the level, a restart at a later checkpoint's view
// block, the borders, and objects that pass through the side borders.
#include <gtest/gtest.h>

#include "camera_fixture.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "gameplay/camera/camera_borders.h"
#include "gameplay/camera/collisions_on_scene.h"
#include "services/common/object_names.h"

namespace camtest {
namespace {

// Loads whole scenes from JSON text to check that the camera, the level, the view blocks and the
// borders work together whatever order they start in. LevelScene writes the text, and LoadLevel
// registers it, loads it, runs one frame and hands back the camera. During that frame the level's
// start step shows the start block and activates the camera, so the tests can read a settled
// state. The remaining tests leave out the level or the camera to check the warnings and the
// lookup of the borders.
constexpr float kHalfWidth = 4.0f / 3.0f;

// Two blocks side by side (camera x ranges [-2.667, 2.667] and
// [5.333, 10.667]); the level starts in `startBlock` with the hero at `heroX`
// (where the checkpoint put it).
std::string LevelScene(const std::string& startBlock, float heroX, const std::string& extra = "") {
  // Writes one block object. Its 800x200 size at scale 0.01 makes 8 by 2 world units, exactly the
  // view's height, so the camera's y range is the single point 0. The components text follows a
  // comma, so it must not be empty.
  auto rect = [](const std::string& name, float x, const std::string& components) {
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) +
           R"(, 0, 0], "scale": [0.01, 0.01, 1], "components": [{"type": "RectTransform", "sizeDelta": [800, 200]}, )" +
           components + "]}";
  };
  // The extra text is pasted straight after the last block, so it has to begin with a comma when
  // it adds objects. The hero has no collider, so the borders cannot hold it back and it stays
  // where a test puts it.
  return R"({"objects": [
    {"name": "obj_common", "components": [{"type": "CamTestLevel",
       "startBlock": {"ref": ")" + startBlock + R"("}, "hero": {"ref": "hero"}}]},
    {"template": "obj_camera"},
    {"name": "hero", "tag": "player", "position": [)" + std::to_string(heroX) + R"(, 0, 0]},
    {"name": "content_a"},
    {"name": "content_b"},
    )" + rect("block_a", 0, R"({"type": "ViewBlockAction", "objRealBlock": {"ref": "content_a"}})") + ",\n" +
         rect("block_b", 8, R"({"type": "ViewBlockAction", "objRealBlock": {"ref": "content_b"}})") + extra + "]}";
}

class CameraLevelSceneTest : public CameraTest {
 protected:
  // The frame of 20.01 ms is just over one fixed step, so on return the starts have run and the
  // camera has been clamped once. The load is checked with EXPECT because ASSERT macros need a
  // function returning void. A missing camera comes back as null, which callers check before using
  // it.
  CameraController2* LoadLevel(const std::string& startBlock, float heroX, const std::string& extra = "") {
    eng::SceneLoader::RegisterSceneText("cam_level", LevelScene(startBlock, heroX, extra));
    EXPECT_NE(eng::LoadScene("cam_level"), nullptr);
    Frame(20.01);
    eng::GameObject* cam = eng::Find(ObjectNames::kCamera);
    return cam ? cam->GetComponent<CameraController2>() : nullptr;
  }
};

TEST_F(CameraLevelSceneTest, LevelStartShowsTheStartBlockAndPutsTheCameraInIt) {
  CameraController2* camera = LoadLevel("block_a", 1);
  ASSERT_NE(camera, nullptr);
  EXPECT_TRUE(eng::Find("content_a") != nullptr);
  EXPECT_EQ(eng::Find("content_b"), nullptr);  // hidden by its own block
  EXPECT_TRUE(camera->isFollowing());
  EXPECT_NEAR(camera->transform().position().x, 1, 0.01f);
  EXPECT_NE(camera->levelLink(), nullptr);
  // The level start is the only view-block change so far.
  auto* level = eng::Find(ObjectNames::kLevelCommon)->GetComponent<CamTestLevel>();
  // A change of block without a scroll still stops the looping sounds. The input and player-state
  // calls belong to a gate scroll, so finding one here would mean that the level start had been
  // treated as a scroll.
  EXPECT_EQ(level->calls, std::vector<std::string>{"SoundLoopStop"});
}

TEST_F(CameraLevelSceneTest, RestartAtALaterCheckpointStartsInItsBlock) {
  // The checkpoint in block B put the hero at x = 12, beyond B's range.
  CameraController2* camera = LoadLevel("block_b", 12);
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(eng::Find("content_a"), nullptr);
  EXPECT_NE(eng::Find("content_b"), nullptr);
  // Block B is centred at 8 and spans 4 to 12, which leaves 5.333 to 10.667 for the camera's
  // centre. The hero at 12 is therefore out of reach, and the camera stops at 10.667 with factor
  // 1.
  EXPECT_NEAR(camera->minPos().x, 4 + kHalfWidth, 1e-4f);
  EXPECT_NEAR(camera->maxPos().x, 12 - kHalfWidth, 1e-4f);
  // SetActive jumped onto the hero and the same step clamped into B.
  EXPECT_NEAR(camera->transform().position().x, 12 - kHalfWidth, 1e-4f);
  EXPECT_FLOAT_EQ(camera->GetPosFactorX(), 1);
  EXPECT_FLOAT_EQ(camera->transform().position().z, -10);
}

TEST_F(CameraLevelSceneTest, TemplateBordersSitOnTheViewEdgesAndFollowTheCamera) {
  CameraController2* camera = LoadLevel("block_a", 0);
  ASSERT_NE(camera, nullptr);
  auto* borders = camera->gameObject()->GetComponent<CameraBorders>();
  ASSERT_NE(borders, nullptr);
  eng::Vec3 cam = camera->transform().position();
  // The borders take x and y from the camera but lie at depth 0, not at its -10. They are offset
  // by half the view, 4/3 sideways and 1 downwards.
  EXPECT_TRUE(Near(eng::Find("obj_border_left")->transform().position(), {cam.x - kHalfWidth, cam.y, 0}));
  EXPECT_TRUE(Near(eng::Find("obj_border_right")->transform().position(), {cam.x + kHalfWidth, cam.y, 0}));
  EXPECT_TRUE(Near(eng::Find("obj_border_down")->transform().position(), {cam.x, cam.y - 1, 0}));
  EXPECT_EQ(eng::Find("obj_border_left")->GetComponent<eng::BoxCollider2D>()->size().y, 720);

  // The target 2.5 is inside the block's limit of 2.667, so the camera can reach it without being
  // clamped. After 100 steps the gap left is far below the tolerance.
  eng::Find("hero")->transform().setPosition({2.5f, 0, 0});
  FramesOf(100, 20);
  cam = camera->transform().position();
  EXPECT_NEAR(cam.x, 2.5f, 1e-3f);
  EXPECT_NEAR(eng::Find("obj_border_right")->transform().position().x, cam.x + kHalfWidth, 1e-3f);
  EXPECT_FALSE(log.Contains(eng::LogLevel::Warning, "CameraBorders"));
}

TEST_F(CameraLevelSceneTest, AnObjectWithCollisionsOnScenePassesThroughTheSideBorders) {
  CameraController2* camera = LoadLevel("block_a", 0, R"(,
    {"name": "ghost", "components": [{"type": "BoxCollider2D"},
       {"type": "CollisionsOnScene", "ownCol": {"ref": "ghost"}}]},
    {"name": "plain", "components": [{"type": "BoxCollider2D"}]})");
  ASSERT_NE(camera, nullptr);
  // Asking for the base type Collider2D finds the box colliders of the borders and of the test
  // objects alike.
  auto col = [](const char* name) { return eng::Find(name)->GetComponent<eng::Collider2D>(); };
  EXPECT_TRUE(eng::Physics2D::GetIgnoreCollision(col("ghost"), col("obj_border_left")));
  EXPECT_TRUE(eng::Physics2D::GetIgnoreCollision(col("ghost"), col("obj_border_right")));
  // Two controls: the ghost still collides with the bottom border, and an object without the
  // component still collides with the side ones.
  EXPECT_FALSE(eng::Physics2D::GetIgnoreCollision(col("ghost"), col("obj_border_down")));
  EXPECT_FALSE(eng::Physics2D::GetIgnoreCollision(col("plain"), col("obj_border_left")));
  EXPECT_FALSE(log.Contains(eng::LogLevel::Warning, "CollisionsOnScene"));
}

TEST_F(CameraLevelSceneTest, CollisionsOnSceneEnabledBeforeTheCameraInTheFileStillFindsTheBorders) {
  // No frame is run after loading, so the load alone has to set the ignored pairs, even though the
  // ghost is listed ahead of the template that brings the borders.
  eng::SceneLoader::RegisterSceneText("cam_ghost_first", R"({"objects": [
    {"name": "ghost", "components": [{"type": "BoxCollider2D"},
       {"type": "CollisionsOnScene", "ownCol": {"ref": "ghost"}}]},
    {"template": "obj_camera"}]})");
  ASSERT_NE(eng::LoadScene("cam_ghost_first"), nullptr);
  auto col = [](const char* name) { return eng::Find(name)->GetComponent<eng::Collider2D>(); };
  EXPECT_TRUE(eng::Physics2D::GetIgnoreCollision(col("ghost"), col("obj_border_left")));
  EXPECT_TRUE(eng::Physics2D::GetIgnoreCollision(col("ghost"), col("obj_border_right")));
  // Disabled and enabled again: the pairs are set once more, harmlessly.
  auto* pass = eng::Find("ghost")->GetComponent<CollisionsOnScene>();
  pass->setEnabled(false);
  pass->setEnabled(true);
  EXPECT_TRUE(eng::Physics2D::GetIgnoreCollision(col("ghost"), col("obj_border_left")));
  EXPECT_FALSE(log.Contains(eng::LogLevel::Warning, "CollisionsOnScene"));
}

TEST_F(CameraLevelSceneTest, CollisionsOnSceneWithoutBordersWarnsAndGoesOn) {
  eng::GameObject* ghost = eng::CreateObject("ghost");
  // The object stays inactive while it is put together, so the component is not enabled before
  // ownCol is set. Activating it then runs the border lookup, which finds nothing because this
  // scene has no camera.
  ghost->SetActive(false);
  auto* own = ghost->AddComponent<eng::BoxCollider2D>();
  ghost->AddComponent<CollisionsOnScene>()->ownCol = own;
  ghost->SetActive(true);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "no collider on \"obj_border_left\""));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "no collider on \"obj_border_right\""));
}

TEST_F(CameraLevelSceneTest, WithoutALevelTheCameraWarnsOnceAndStillScrolls) {
  ViewBlockAction* a = Block("block_a", {0, 0}, {800, 200});
  ViewBlockAction* b = Block("block_b", {8, 0}, {800, 200});
  CameraController2* camera = Camera({2, 0});
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "no active \"obj_common\""));
  EXPECT_EQ(camera->levelLink(), nullptr);
  camera->ChangeViewBlock(a->gameObject(), false, MainConsts::OrientationGate::Horizontal, nullptr);
  camera->ChangeViewBlock(b->gameObject(), true, MainConsts::OrientationGate::Horizontal, nullptr);
  // The scroll from about x = 2 to block B's near edge at 5.333 takes some 1.7 s at two units per
  // second. These frames cover 3.3 s, so it must have ended and given time back, with neither a
  // level nor a target present.
  FramesOf(200, 1000.0 / 60);
  EXPECT_FALSE(camera->isGateScrolling());
  EXPECT_EQ(eng::Time::timeScale(), 1);
}

}  // namespace
}  // namespace camtest
