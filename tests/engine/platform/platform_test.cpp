/*
 * Checks what Platform reports on a Linux desktop build: language, data folder, kind and screen.
 * The language rules are run from tables through LanguageOfLocale and LanguageFromEnvironment,
 * then once against the real environment. Overrides for folder, kind and screen are static state
 * that outlives a test, so the tests that set them also clear them, while EnvGuard puts changed
 * variables back. The screen tests need a running engine, because the size comes from the render
 * system's frame unless one has been set over it.
 */
#include "engine/platform/platform.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/platform/screen_size_watch.h"
#include "engine/platform/system_language.h"
#include "engine/render/render_system.h"
#include "env_guard.h"
#include "support/engine_fixture.h"

namespace eng::test {
namespace {

// --- System language ---------------------------------------------------------

struct LocaleCase {
  const char* locale;
  // An empty string means that the locale names no usable language.
  const char* language;
};

// GoogleTest finds this by argument lookup, so it has to share the namespace of LocaleCase. It
// makes a failure show the locale text instead of raw bytes.
void PrintTo(const LocaleCase& c, std::ostream* os) { *os << '"' << c.locale << '"'; }

class LocaleLanguageTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleLanguageTest, Reads) { EXPECT_EQ(LanguageOfLocale(GetParam().locale), GetParam().language); }

// Encoding and modifier are cut off, case does not matter, and codes of two or three letters pass
// while "english" does not. Chinese also gets a script: CN and SG give Hans; TW, HK and MO give
// Hant. A script that is spelled out beats the region, as in zh_Hans_HK, and plain zh stays
// without one.
INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleLanguageTest,
    ::testing::Values(LocaleCase{"en_US.UTF-8", "en"}, LocaleCase{"ru_RU.UTF-8", "ru"}, LocaleCase{"de", "de"},
                      LocaleCase{"pt_BR", "pt"}, LocaleCase{"FR_fr", "fr"}, LocaleCase{"sr@latin", "sr"},
                      LocaleCase{"fil_PH", "fil"}, LocaleCase{"zh", "zh"}, LocaleCase{"zh.UTF-8", "zh"},
                      LocaleCase{"zh_CN.UTF-8", "zh-Hans"}, LocaleCase{"zh_SG", "zh-Hans"},
                      LocaleCase{"zh-Hans", "zh-Hans"}, LocaleCase{"zh_Hans_HK", "zh-Hans"},
                      LocaleCase{"zh_TW.Big5", "zh-Hant"}, LocaleCase{"zh_HK.UTF-8", "zh-Hant"},
                      LocaleCase{"zh_MO", "zh-Hant"}, LocaleCase{"zh-Hant", "zh-Hant"},
                      LocaleCase{"zh-hant-TW", "zh-Hant"}, LocaleCase{"C", ""}, LocaleCase{"C.UTF-8", ""},
                      LocaleCase{"POSIX", ""}, LocaleCase{"", ""}, LocaleCase{"1234", ""},
                      LocaleCase{"english", ""}));

struct EnvCase {
  // A name missing from the map counts as unset, which differs from one present with an empty
  // value.
  std::map<std::string, std::string> env;
  const char* language;
};

void PrintTo(const EnvCase& c, std::ostream* os) {
  for (auto& [name, value] : c.env) *os << name << "=" << value << " ";
}

class EnvironmentLanguageTest : public ::testing::TestWithParam<EnvCase> {};

TEST_P(EnvironmentLanguageTest, Reads) {
  const auto& env = GetParam().env;
  // Behaves like getenv, returning null for an unset variable. The returned pointer refers to the
  // parameter's own map, which stays alive throughout the call.
  auto get = [&env](const char* name) -> const char* {
    auto it = env.find(name);
    return it == env.end() ? nullptr : it->second.c_str();
  };
  EXPECT_EQ(LanguageFromEnvironment(get), GetParam().language);
}

// The order of precedence is LANGUAGE, LC_ALL, LC_MESSAGES, LANG. In ":C:pl_PL" the empty entry
// and "C" are passed over and pl is taken, ahead of the English in LANG.
INSTANTIATE_TEST_SUITE_P(
    Environments, EnvironmentLanguageTest,
    ::testing::Values(EnvCase{{}, ""}, EnvCase{{{"LANG", "ja_JP.UTF-8"}}, "ja"},
                      EnvCase{{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "es_ES"}}, "es"},
                      EnvCase{{{"LC_MESSAGES", "es_ES"}, {"LC_ALL", "it_IT"}}, "it"},
                      EnvCase{{{"LC_ALL", "it_IT"}, {"LANGUAGE", "zh_TW:en"}}, "zh-Hant"},
                      // LANGUAGE lists preferences; unusable entries are skipped.
                      EnvCase{{{"LANGUAGE", ":C:pl_PL"}, {"LANG", "en_US"}}, "pl"},
                      EnvCase{{{"LANGUAGE", ""}, {"LANG", "zh_CN.UTF-8"}}, "zh-Hans"},
                      // "C" chooses no language: fall through to the next variable.
                      EnvCase{{{"LC_ALL", "C"}, {"LANG", "ko_KR"}}, "ko"},
                      EnvCase{{{"LC_ALL", "POSIX"}}, ""}));

TEST(PlatformLanguage, ReadsTheRealEnvironment) {
  EnvGuard env;
  // These variables outrank LANG, so values from the machine running the tests would otherwise
  // decide the result.
  env.Unset("LANGUAGE");
  env.Unset("LC_ALL");
  env.Unset("LC_MESSAGES");
  env.Set("LANG", "zh_HK.UTF-8");
  EXPECT_EQ(Platform::systemLanguage(), "zh-Hant");
  // The second answer differs without any reset in between, so the language must be read afresh on
  // each call.
  env.Set("LC_ALL", "uk_UA");
  EXPECT_EQ(Platform::systemLanguage(), "uk");
}

// --- Data folders --------------------------------------------------------------

class DataFolderTest : public ::testing::Test {
 protected:
  // Gives each test the same start, with only HOME to go by, whatever the machine has set. An
  // empty override means none.
  void SetUp() override {
    env.Set("HOME", "/home/tester");
    env.Unset("XDG_DATA_HOME");
    env.Unset("CAT_ISLANDS_DATA_DIR");
    Platform::SetDataFolderOverride("");
  }
  void TearDown() override { Platform::SetDataFolderOverride(""); }
  EnvGuard env;
};

TEST_F(DataFolderTest, DefaultsUnderHomeLocalShare) {
  EXPECT_EQ(Platform::applicationDataFolder(), "/home/tester/.local/share/cat-islands");
  EXPECT_EQ(Platform::persistentDataFolder(), Platform::applicationDataFolder());
}

TEST_F(DataFolderTest, XdgDataHomeWinsOverHomeButOnlyWhenAbsolute) {
  env.Set("XDG_DATA_HOME", "/xdg/data");
  EXPECT_EQ(Platform::applicationDataFolder(), "/xdg/data/cat-islands");
  // A relative path is treated as if the variable were unset, so the folder falls back to the one
  // under HOME.
  env.Set("XDG_DATA_HOME", "relative/data");
  EXPECT_EQ(Platform::applicationDataFolder(), "/home/tester/.local/share/cat-islands");
}

// The override set in code beats CAT_ISLANDS_DATA_DIR, which beats XDG_DATA_HOME. Both overrides
// are used as they stand, with no cat-islands folder added, and clearing the first uncovers the
// second again.
TEST_F(DataFolderTest, EnvironmentOverrideThenCommandLineOverride) {
  env.Set("XDG_DATA_HOME", "/xdg/data");
  env.Set("CAT_ISLANDS_DATA_DIR", "/from/env");
  EXPECT_EQ(Platform::applicationDataFolder(), "/from/env");
  Platform::SetDataFolderOverride("/from/flag");
  EXPECT_EQ(Platform::applicationDataFolder(), "/from/flag");
  EXPECT_EQ(Platform::persistentDataFolder(), "/from/flag");
  Platform::SetDataFolderOverride("");
  EXPECT_EQ(Platform::applicationDataFolder(), "/from/env");
}

// --- Kind and screen ---------------------------------------------------------

TEST(PlatformFacts, LinuxDesktopWithUnixLineEnds) {
  EXPECT_EQ(Platform::kind(), PlatformKind::LinuxDesktop);
  EXPECT_FALSE(Platform::isMobile());
  EXPECT_EQ(Platform::lineEnd(), "\n");
}

TEST(PlatformFacts, AnOverriddenKindDrivesTheMobileAndLineEndRulesUntilReset) {
  struct Case {
    PlatformKind kind;
    bool mobile;
    const char* lineEnd;
  };
  const Case cases[] = {{PlatformKind::Android, true, "\n"},
                        {PlatformKind::IPhone, true, "\n"},
                        {PlatformKind::WindowsDesktop, false, "\r\n"},
                        {PlatformKind::MacDesktop, false, "\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    Platform::SetKindOverride(c.kind);
    EXPECT_EQ(Platform::kind(), c.kind);
    EXPECT_EQ(Platform::isMobile(), c.mobile);
    EXPECT_EQ(Platform::lineEnd(), c.lineEnd);
    // The override changes what kind() reports and the rules that follow from it, but not the kind
    // the program was built for.
    EXPECT_EQ(Platform::builtKind(), PlatformKind::LinuxDesktop);
  }
  // A failed EXPECT does not end the test, so this line is reached and the override does not leak
  // into later tests.
  Platform::ResetKindOverride();
  EXPECT_EQ(Platform::kind(), PlatformKind::LinuxDesktop);
  EXPECT_FALSE(Platform::isMobile());
}

class ScreenTest : public EngineTest {
 protected:
  void TearDown() override {
    // Clears the static screen size while the engine still exists, before the base class takes it
    // down.
    Platform::ResetScreen();
    EngineTest::TearDown();
  }
};

TEST_F(ScreenTest, HeadlessDefaultsTo1280x720WithUnknownDpiAndIsSettable) {
  Platform::ResetScreen();
  EXPECT_EQ(Platform::screenWidth(), 1280);
  EXPECT_EQ(Platform::screenHeight(), 720);
  // Zero stands for an unknown DPI.
  EXPECT_FLOAT_EQ(Platform::screenDpi(), 0.0f);
  Platform::SetScreen(2560, 1440, 144);
  EXPECT_EQ(Platform::screenWidth(), 2560);
  EXPECT_EQ(Platform::screenHeight(), 1440);
  EXPECT_FLOAT_EQ(Platform::screenDpi(), 144.0f);
}

// Each call after the first has one bad value: a zero width, a negative height, a negative DPI.
// Such a call is dropped as a whole with one warning, and the earlier size stays.
TEST_F(ScreenTest, NonsenseSizesAreIgnoredWithAWarning) {
  Platform::SetScreen(800, 600, 96);
  Platform::SetScreen(0, 600, 96);
  Platform::SetScreen(800, -1, 96);
  Platform::SetScreen(800, 600, -5);
  EXPECT_EQ(Platform::screenWidth(), 800);
  EXPECT_EQ(Platform::screenHeight(), 600);
  EXPECT_FLOAT_EQ(Platform::screenDpi(), 96.0f);
  EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

// A watch sees each new shape once: the drawn frame as it comes, a resize,
// and a size set over it and taken away.
TEST_F(ScreenTest, ASizeWatchSeesEachChangeOfTheScreenOnce) {
  Platform::ResetScreen();
  ScreenSizeWatch watch;
  EXPECT_TRUE(watch.Changed()) << "the first look";
  EXPECT_FALSE(watch.Changed());
  RenderSystem& render = engine().GetSystem<RenderSystem>();
  // The frame has the default size of 1280 x 720 that the watch has already seen, so the first
  // drawn frame is no change.
  render.SetResolution(1280, 720);
  EXPECT_FALSE(watch.Changed()) << "a frame of the default size";
  render.SetResolution(1280, 1024);
  EXPECT_TRUE(watch.Changed());
  EXPECT_FALSE(watch.Changed());
  render.SetResolution(1280, 1024);
  EXPECT_FALSE(watch.Changed()) << "the same frame again";
  Platform::SetScreen(1024, 768, 96);
  EXPECT_TRUE(watch.Changed()) << "what is set wins over the frame";
  Platform::ResetScreen();
  EXPECT_TRUE(watch.Changed()) << "back to the frame";
  // The reset drops the set 1024 x 768 and uncovers the last frame, 1280 x 1024, rather than the
  // default height of 720.
  EXPECT_EQ(Platform::screenHeight(), 1024);
  EXPECT_FALSE(watch.Changed());
}

}  // namespace
}  // namespace eng::test
