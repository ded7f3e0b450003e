// The services object as the content ships it, run headless by the engine.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "save_test_support.h"
#include "services/crypting.h"
#include "services/model_input.h"
#include "support/engine_fixture.h"

using namespace services_test;

namespace {

// GoogleTest builds a new fixture for each test, so each one has its own data member, and the save
// path below is derived from it.
class GlobalManagerSceneTest : public eng::test::EngineTest {
 protected:
  void SetUp() override {
    ::setenv("CAT_ISLANDS_DATA_DIR", data.path().c_str(), 1);
    // Both the environment variable and the override are in place before the base SetUp runs, so
    // engine start-up already sees the test's folder.
    eng::Platform::SetDataFolderOverride(data.path());
    EngineTest::SetUp();
  }
  // Takes things down in reverse: the engine stops while the folder override still holds, and only
  // then are the override and the variable cleared for the next test.
  void TearDown() override {
    EngineTest::TearDown();
    eng::Platform::SetDataFolderOverride("");
    ::unsetenv("CAT_ISLANDS_DATA_DIR");
  }
  std::string SavePath() const { return data.path() + "/Tolv/qsv.grix"; }
  eng::GameObject* Manager() { return eng::Find("global_manager"); }

  ScratchFolder data;
};


}  // namespace

TEST_F(GlobalManagerSceneTest, FirstStartWritesTheEncipheredDefaultBindings) {
  ASSERT_NE(eng::LoadScene("services_demo"), nullptr);
  Frames(1);
  ASSERT_NE(Manager(), nullptr);
  auto* store = Manager()->GetComponent<JsonParser>();
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(store->isCrypt);
  EXPECT_FALSE(store->isLog);
  EXPECT_EQ(store->keyCrypt, JsonParser::defaultKeyCrypt);

  const std::string text = ReadAll(SavePath());
  ASSERT_FALSE(text.empty());
  // The file must open with the default key, because the component in the scene carries that key
  // and isCrypt is on.
  auto plain = Crypt::Crypting::Decrypt(text, JsonParser::defaultKeyCrypt);
  ASSERT_TRUE(plain.has_value());
  // Only the input service is on the object yet: no slots, no language.
  EXPECT_EQ(*plain, "{" + DefaultSettingsJson().substr(0, DefaultSettingsJson().find(",\"languageConfig\"")) +
                        ",\"languageConfig\":null},\"slots\":null}");
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

TEST_F(GlobalManagerSceneTest, StoredBindingsAreLoadedBeforeTheInputServiceStarts) {
  // Jump is stored as 32 where the default is 119, so reading 32 later shows that the file won.
  // The slots value is an empty list, not null, which is enough for the slots to count as
  // initialized.
  const std::string saved = R"({"commonSettings":{"keyboardConfig":[{"virtualName":"Left","physicKey":97},)"
                            R"({"virtualName":"Right","physicKey":275},{"virtualName":"Up","physicKey":273},)"
                            R"({"virtualName":"Down","physicKey":274},{"virtualName":"Jump","physicKey":32},)"
                            R"({"virtualName":"Fire","physicKey":113},{"virtualName":"Select","physicKey":303},)"
                            R"({"virtualName":"Start","physicKey":13}],"gamepadConfig":[],"gamepadAxisConfig":[]},"slots":[]})";
  // The cipher text gets a trailing newline here, and loading has to cope with it.
  WriteAll(SavePath(), Crypt::Crypting::Crypt(saved, JsonParser::defaultKeyCrypt) + "\n");
  ASSERT_NE(eng::LoadScene("services_demo"), nullptr);
  Frames(1);
  auto* input = Manager()->GetComponent<ModelInput>();
  EXPECT_EQ(*input->curKeyboardSettings.Find("Jump"), 32);
  EXPECT_EQ(*input->curGamepadSettings.Find("Start"), 339);  // repaired from the empty list
  EXPECT_TRUE(Manager()->GetComponent<JsonParser>()->IsSlotsInitialized());
  // The store must start before the input service, and the input service before the ordinary
  // services, because each reads what the one before it has loaded.
  EXPECT_LT(eng::TypeOf<JsonParser>().executionOrder, eng::TypeOf<ModelInput>().executionOrder);
  EXPECT_LT(eng::TypeOf<ModelInput>().executionOrder, ServiceOrder::Services);
}

TEST_F(GlobalManagerSceneTest, KeptAcrossSceneChangesAndDispatchingEveryFrame) {
  ASSERT_NE(eng::LoadScene("services_demo"), nullptr);
  auto* input = Manager()->GetComponent<ModelInput>();
  // Answers only for key 119, the default Jump key, and only as a down edge, so no other button
  // can add calls.
  struct OneKey : InputDevices {
    bool jumpDown = false;
    bool GetKey(int) const override { return false; }
    bool GetKeyDown(int k) const override { return jumpDown && k == 119; }
    bool GetKeyUp(int) const override { return false; }
    float GetAxis(const std::string&) const override { return 0; }
    bool GetButton(const std::string&) const override { return false; }
    bool GetButtonDown(const std::string&) const override { return false; }
    bool GetButtonUp(const std::string&) const override { return false; }
  } devices;
  input->SetDevices(&devices);
  Frames(1);

  ASSERT_NE(eng::LoadScene("empty"), nullptr);
  // Comparing the object pointer shows that the same manager survived the scene change, not that a
  // new one was built in its place.
  ASSERT_EQ(Manager(), input->gameObject());
  int jumps = 0;
  // Handlers are placed by button index, so the fifth entry, index 4, is Jump.
  input->AddFunc(MakeHandlerList({nullptr, nullptr, nullptr, nullptr, [&] { ++jumps; }, nullptr, nullptr, nullptr}),
                 nullptr);
  devices.jumpDown = true;
  Frames(1);
  devices.jumpDown = false;
  Frames(1);
  // The edge is up for one frame of two. A count of 2 would mean a second dispatch in that frame,
  // and 0 that dispatching stopped with the old scene.
  EXPECT_EQ(jumps, 1);
  // The handler captures the local counter by reference, so its layer is removed before the
  // counter goes out of scope.
  input->RemoveAllFunc();
}
