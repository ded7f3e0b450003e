// The kept object that makes the store bridge: one bridge per run, later
// copies gone, and no bridge once its component is.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/scene_loader.h"
#include "engine/core/world.h"
#include "services/platform/platform_container.h"
#include "services/platform/steam_manager.h"
#include "support/engine_fixture.h"

namespace {

// The tests find the kept object by the name given here. Both scene names use this same text, so a
// second load brings a second object that is alike in name and component.
constexpr const char* kContainerScene =
    R"({"objects": [{"name": "platform_container", "components": [{"type": "PlatformContainer"}]}]})";

class PlatformContainerTest : public eng::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    eng::SceneLoader::RegisterSceneText("container_first", kContainerScene);
    eng::SceneLoader::RegisterSceneText("container_later", kContainerScene);
  }
};

TEST_F(PlatformContainerTest, TheFirstContainerMakesASteamBridgeOnItsOwnKeptObject) {
  ASSERT_EQ(PlatformContainer::Instance(), nullptr) << "nothing made yet in this engine";
  ASSERT_NE(eng::LoadScene("container_first"), nullptr);
  IPlatformManager* bridge = PlatformContainer::Instance();
  // The cast checks which kind of bridge was made and also gives access to gameObject() and the
  // switch.
  auto* steam = dynamic_cast<SteamManager*>(bridge);
  ASSERT_NE(steam, nullptr);
  eng::GameObject* kept = eng::Find("platform_container");
  EXPECT_EQ(steam->gameObject(), kept);
  EXPECT_FALSE(steam->initSDKSuccess) << "the game never switches the client on";

  // Kept across a scene change.
  eng::SceneLoader::RegisterSceneText("container_none", R"({"objects": []})");
  // This scene has no container, so finding the same pointers afterwards means the object was
  // carried over and not made again. The two frames give any delayed destruction time to show.
  ASSERT_NE(eng::LoadScene("container_none"), nullptr);
  Frames(2);
  EXPECT_EQ(PlatformContainer::Instance(), bridge);
  EXPECT_EQ(eng::Find("platform_container"), kept);
}

TEST_F(PlatformContainerTest, ALaterCopyDestroysItsOwnObjectAndLeavesTheBridge) {
  ASSERT_NE(eng::LoadScene("container_first"), nullptr);
  IPlatformManager* bridge = PlatformContainer::Instance();
  eng::GameObject* kept = eng::Find("platform_container");
  ASSERT_NE(eng::LoadScene("container_later"), nullptr);
  // No frame has run since the load, so the copy must already be gone when LoadScene returns.
  EXPECT_EQ(eng::CountLive<PlatformContainer>(), 1) << "gone at creation";
  EXPECT_EQ(eng::CountLive<SteamManager>(), 1) << "the copy made no bridge";
  Frames(2);
  EXPECT_EQ(PlatformContainer::Instance(), bridge);
  EXPECT_EQ(eng::Find("platform_container"), kept);
  EXPECT_TRUE(log.Contains("came with scene 'container_later' is a second copy"));
  // The notice about the second copy must therefore be logged below warning level.
  EXPECT_EQ(log.Count(eng::LogLevel::Warning) + log.Count(eng::LogLevel::Error), 0);
}

TEST_F(PlatformContainerTest, TheBridgeReadsAbsentOnceItsComponentIsGone) {
  ASSERT_NE(eng::LoadScene("container_first"), nullptr);
  ASSERT_NE(PlatformContainer::Instance(), nullptr);
  // No frame runs between this call and the check, so the bridge has to read null at once.
  eng::Destroy(eng::Find("platform_container"));
  EXPECT_EQ(PlatformContainer::Instance(), nullptr) << "from the Destroy call on";

  // A torn-down engine takes the bridge with it; the next engine's first
  // container makes its own.
  ASSERT_NE(eng::LoadScene("container_later"), nullptr);
  // Without a live bridge here, the null after the engine's teardown would prove nothing.
  ASSERT_NE(PlatformContainer::Instance(), nullptr);
  // Instance() is read while engine_ is empty, before the next engine is made. The scene texts are
  // not registered again, so the later load relies on them outlasting an engine.
  engine_.reset();
  EXPECT_EQ(PlatformContainer::Instance(), nullptr);
  engine_ = std::make_unique<eng::Engine>(eng::EngineConfig{});
  ASSERT_NE(eng::LoadScene("container_first"), nullptr);
  EXPECT_NE(PlatformContainer::Instance(), nullptr);
  EXPECT_EQ(eng::CountLive<PlatformContainer>(), 1);

  // The container was counted as live just before and the test destroys nothing here, so the reset
  // alone has to make Instance() read null.
  PlatformContainer::ResetInstance();
  EXPECT_EQ(PlatformContainer::Instance(), nullptr);
}

}  // namespace
