// The services object as the content ships it, run headless by the engine.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include <stdlib.h>

#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/platform/platform.h"
#include "services/common/object_names.h"
#include "services/input/model_input.h"
#include "services/save/crypting.h"
#include "services/save/save_test_support.h"
#include "support/engine_fixture.h"

using namespace services_test;

namespace {

// Gives each test its own data folder, so the store starts without a save file unless the test
// writes one first.
class GlobalManagerSceneTest : public eng::test::EngineTest {
 protected:
  // The folder is redirected before the base class sets up the engine, so nothing started there
  // can see the real data folder.
  void SetUp() override {
    ::setenv("CAT_ISLANDS_DATA_DIR", data.path().c_str(), 1);
    eng::Platform::SetDataFolderOverride(data.path());
    EngineTest::SetUp();
  }
  // Runs in the reverse order of SetUp: the engine goes down while the redirection still holds.
  // The scratch folder is a member, so it outlives this call and is removed with the fixture.
  void TearDown() override {
    EngineTest::TearDown();
    eng::Platform::SetDataFolderOverride("");
    ::unsetenv("CAT_ISLANDS_DATA_DIR");
  }
  std::string SavePath() const { return data.path() + "/Tolv/qsv.grix"; }
  eng::GameObject* Manager() { return eng::Find(ObjectNames::kServices); }

  ScratchFolder data;
};


}  // namespace

// Sets the locale variables for one test and puts the old values back.
class ScopedLocale {
 public:
  // LANGUAGE, LC_ALL and LC_MESSAGES take precedence over LANG, so all four are cleared first and
  // LANG alone decides the language.
  explicit ScopedLocale(const char* lang) {
    for (const char* v : kVars) {
      const char* old = std::getenv(v);
      // The value is copied because the pointer from getenv may not survive the changes below. An
      // unset variable is kept as nullopt, apart from one set to an empty text.
      saved_.emplace_back(v, old ? std::optional<std::string>(old) : std::nullopt);
      unsetenv(v);
    }
    setenv("LANG", lang, 1);
  }
  ~ScopedLocale() {
    for (auto& [name, value] : saved_) {
      if (value) setenv(name, value->c_str(), 1);
      else unsetenv(name);
    }
  }

 private:
  static constexpr const char* kVars[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  // The names can be plain pointers because they refer to the string literals in kVars, which live
  // as long as the program.
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(GlobalManagerSceneTest, FirstStartWritesTheEncipheredDefaultsWithFiveSlots) {
  // Must come before the scene is loaded, since the first start picks the language from these
  // variables: "de_DE.UTF-8" ends up as "de" in the file.
  ScopedLocale locale("de_DE.UTF-8");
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
  auto plain = Crypt::Crypting::Decrypt(text, JsonParser::defaultKeyCrypt);
  ASSERT_TRUE(plain.has_value());
  // The default settings with the system's language, then five default slots.
  std::string expected = DefaultDocumentJson();
  const std::string english = "\"languageConfig\":\"en\"";
  // Only the language differs from the shared default document, so the rest of the text is still
  // compared character by character.
  expected.replace(expected.find(english), english.size(), "\"languageConfig\":\"de\"");
  EXPECT_EQ(*plain, expected);
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

TEST_F(GlobalManagerSceneTest, StoredBindingsAreLoadedBeforeTheInputServiceStarts) {
  // Left and Jump differ from the default bindings (97 and 32 instead of 276 and 119), so reading
  // 32 below proves the value came from the file. The empty gamepad lists and slots, and the
  // missing volume and language, make the store fill in the gaps.
  const std::string saved = R"({"commonSettings":{"keyboardConfig":[{"virtualName":"Left","physicKey":97},)"
                            R"({"virtualName":"Right","physicKey":275},{"virtualName":"Up","physicKey":273},)"
                            R"({"virtualName":"Down","physicKey":274},{"virtualName":"Jump","physicKey":32},)"
                            R"({"virtualName":"Fire","physicKey":113},{"virtualName":"Select","physicKey":303},)"
                            R"({"virtualName":"Start","physicKey":13}],"gamepadConfig":[],"gamepadAxisConfig":[]},"slots":[]})";
  WriteAll(SavePath(), Crypt::Crypting::Crypt(saved, JsonParser::defaultKeyCrypt) + "\n");
  ASSERT_NE(eng::LoadScene("services_demo"), nullptr);
  Frames(1);
  auto* input = Manager()->GetComponent<ModelInput>();
  EXPECT_EQ(*input->curKeyboardSettings.Find("Jump"), 32);
  EXPECT_EQ(*input->curGamepadSettings.Find("Start"), 339);  // repaired from the empty list
  EXPECT_TRUE(Manager()->GetComponent<JsonParser>()->IsSlotsInitialized());
  // The lower order runs first: the store has to load before the input service copies its
  // bindings, and both come before the other services.
  EXPECT_LT(eng::TypeOf<JsonParser>().executionOrder, eng::TypeOf<ModelInput>().executionOrder);
  EXPECT_LT(eng::TypeOf<ModelInput>().executionOrder, ServiceOrder::Services);
}

TEST_F(GlobalManagerSceneTest, KeptAcrossSceneChangesAndDrivenByTheEnginesInput) {
  ASSERT_NE(eng::LoadScene("services_demo"), nullptr);
  Frames(1);
  auto* input = Manager()->GetComponent<ModelInput>();
  ASSERT_NE(eng::LoadScene("empty"), nullptr);
  // The input pointer was taken before the change of scene, so this shows that the same services
  // object survived and was not replaced by a new one.
  ASSERT_EQ(Manager(), input->gameObject());

  std::vector<std::string> calls;
  std::vector<ButtonHandler> down, up;
  for (const char* name : MainConsts::VirtualBtnNames) {
    // Each handler holds its own copy of the name, as the loop variable is gone by the time the
    // handler runs. The list of calls is shared by reference.
    std::string n = name;
    down.push_back([&calls, n] { calls.push_back("press " + n); });
    up.push_back([&calls, n] { calls.push_back("release " + n); });
  }
  input->AddFunc(MakeHandlerList(down), MakeHandlerList(up));
  input->onButtonUp.Subscribe("test", [&calls](const std::string& n) { calls.push_back("event " + n); });

  auto& system = engine().GetSystem<eng::InputSystem>();
  // Covers three sources through the default bindings: W is key 119, bound to Jump; Axis1 at -1
  // matches "1-", bound to Left, and -0.2 already counts as released; Fire is pressed by its
  // virtual name. The waits add up to 9, so 12 frames cover the script.
  ASSERT_TRUE(system.LoadScriptText(
      "key tap W\n"
      "wait 2\n"
      "pad axis Axis1 -1\n"
      "wait 3\n"
      "pad axis Axis1 -0.2\n"
      "wait 2\n"
      "virtual press Fire\n"
      "wait 2\n"
      "virtual release Fire\n"));
  Frames(12);
  // On each release the handler from the list runs before the onButtonUp event.
  EXPECT_EQ(calls, (std::vector<std::string>{"press Jump", "release Jump", "event Jump", "press Left", "release Left",
                                             "event Left", "press Fire", "release Fire", "event Fire"}));
  // The handlers refer to the local list of calls, while the input service lives on until
  // TearDown, so they have to be removed before this function returns.
  input->onButtonUp.Unsubscribe("test");
  input->RemoveAllFunc();
}
