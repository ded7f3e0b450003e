/*
 * Turns a seed into input text, plays it against a scene in a real engine and reduces the outcome
 * to counts, error lines and a hash. MonkeyScript only builds text; Start hands it to the input
 * system and loads the scene, and Frames then advances the game. A run sets process-wide state
 * (data folder, random seed), so runs must follow one another, not overlap.
 */
#include "gameplay/robust/headless_run.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <random>
#include <set>
#include <sstream>

#include "engine/core/random.h"
#include "engine/core/scene_loader.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/platform/platform.h"
#include "engine/render/render_system.h"
#include "services/common/object_names.h"
#include "services/scenes/global_manager.h"

namespace robust_test {

namespace {

constexpr const char* kButtons[] = {"Left", "Right", "Up", "Down", "Jump", "Fire", "Select", "Start"};

// One frame's worth of monkey input, as script lines.
class MonkeyFrames {
 public:
  explicit MonkeyFrames(std::uint32_t seed) : random_(seed) {}

  // The order and number of random draws shape the script: adding or moving one changes the later
  // input for the same seed, and with it the replay test's recorded hash.
  void Frame(std::ostringstream& out) {
    for (int b = 0; b < 8; ++b) Button(b, out);
    if (Chance(1.0 / 20)) Axis(out);
  }

 private:
  // A held button is let go after about 12 frames; a free one is pressed
  // about every 40 frames, and now and then tapped within one frame.
  void Button(int b, std::ostringstream& out) {
    if (held_[b] ? Chance(1.0 / 12) : Chance(1.0 / 40)) {
      out << "virtual " << (held_[b] ? "release " : "press ") << kButtons[b] << "\n";
      held_[b] = !held_[b];
    } else if (!held_[b] && Chance(1.0 / 200)) {
      // The press and release cancel out within the frame, so held_ stays false.
      out << "virtual press " << kButtons[b] << "\nvirtual release " << kButtons[b] << "\n";
    }
  }
  // Mostly the bound sticks; a third of the changes go back to rest.
  void Axis(std::ostringstream& out) {
    // Seven times in ten this picks axis 1 or 2, otherwise one of 3 to 8.
    const int axis = Chance(0.7) ? 1 + Int(2) : 3 + Int(6);
    const double value = Chance(1.0 / 3) ? 0 : std::round(std::uniform_real_distribution<>(-1, 1)(random_) * 100) / 100;
    out << "pad axis Axis" << axis << " " << value << "\n";
  }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
  int Int(int count) { return std::uniform_int_distribution<>(0, count - 1)(random_); }

  std::mt19937 random_;
  bool held_[8] = {};
};

std::uint64_t Fnv1a(std::uint64_t hash, const std::string& bytes) {
  // The unsigned type keeps bytes above 127 from being sign-extended before the XOR.
  for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

// Rounding hides tiny float differences: 1.2344 and 1.2341 both give 1234.
long long Millimetres(float v) { return std::llround(static_cast<double>(v) * 1000); }

}  // namespace

std::vector<std::string> ShippedScenes() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(eng::Engine::DefaultContentDir() + "/scenes"))
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  // Directory iteration has no specified order.
  std::sort(names.begin(), names.end());
  return names;
}

std::string MonkeyScript(std::uint32_t seed, int frames) {
  MonkeyFrames monkey(seed);
  std::ostringstream out;
  out << "# monkey input, seed " << seed << "\n";
  for (int f = 0; f < frames; ++f) {
    monkey.Frame(out);
    out << "wait 1\n";
  }
  return out.str();
}

HeadlessRun::HeadlessRun(std::uint32_t randomSeed) : dataDir_("cat_robust") {
  // The folder and seed are set before the engine is built, so its construction already runs under
  // them.
  eng::Platform::SetDataFolderOverride(dataDir_.path());
  eng::Random::Seed(randomSeed);
  engine_ = std::make_unique<eng::Engine>(eng::EngineConfig{});
  engine_->GetSystem<eng::InputSystem>();
}

HeadlessRun::~HeadlessRun() {
  // The engine goes first, while its data folder is still in force; left to member destruction, it
  // would outlive the override.
  engine_.reset();
  eng::SceneLoader::ClearRegisteredTexts();
  eng::Platform::SetDataFolderOverride("");
}

bool HeadlessRun::Start(const std::string& scene, const std::string& script) {
  // A refused script short-circuits, so the scene is not loaded.
  return engine_->GetSystem<eng::InputSystem>().LoadScriptText(script, "monkey") && eng::LoadScene(scene);
}

void HeadlessRun::Frames(int count) { engine_->RunFrames(count); }

int HeadlessRun::ServicesObjects() const {
  std::set<const eng::GameObject*> found;
  for (eng::GameObject* o : eng::AllObjectsInOrder(true))
    if (o->name() == ObjectNames::kServices || o->GetComponent<GlobalManager>()) found.insert(o);
  return static_cast<int>(found.size());
}

std::vector<std::string> HeadlessRun::Errors() const {
  std::vector<std::string> out;
  for (const eng::LogLine& line : log_.lines())
    if (line.level == eng::LogLevel::Error) out.push_back(line.text);
  return out;
}

std::uint64_t HeadlessRun::StateHash() const {
  std::uint64_t hash = 14695981039346656037ull;
  for (eng::GameObject* o : eng::AllObjectsInOrder(true)) {
    const eng::Vec3 p = o->transform().position();
    std::ostringstream line;
    // The separators keep neighbouring fields apart: without them 1 then 23 would hash like 12
    // then 3.
    line << o->name() << '|' << o->activeSelf() << '|' << Millimetres(p.x) << '|' << Millimetres(p.y) << '|'
         << Millimetres(p.z) << '\n';
    hash = Fnv1a(hash, line.str());
  }
  return hash;
}

}  // namespace robust_test
