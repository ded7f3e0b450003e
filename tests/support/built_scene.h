#pragma once
// A scene built from its file without running a frame, and the walks the
// content tests make over its objects.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_loader.h"
#include "engine/engine.h"

namespace built_scene {

// The scenes of content/scenes whose text names a LevelController, sorted.
inline std::vector<std::string> LevelSceneNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(eng::Engine::DefaultContentDir() + "/scenes")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.find("\"LevelController\"") != std::string::npos) names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class BuiltScene {
 public:
  void Build(const std::string& scene) { roots = eng::SceneLoader::BuildScene(scene); }

  // Every object of the scene, each root's tree in pre-order.
  template <class Fn>
  void ForEach(Fn fn) const {
    std::function<void(eng::GameObject&)> walk = [&](eng::GameObject& o) {
      fn(o);
      for (auto& child : o.children()) walk(*child);
    };
    for (auto& root : roots) walk(*root);
  }

  // The first object of that name in walking order, or null.
  eng::GameObject* Named(const std::string& name) const {
    eng::GameObject* found = nullptr;
    ForEach([&](eng::GameObject& o) {
      if (!found && o.name() == name) found = &o;
    });
    return found;
  }

  std::vector<std::shared_ptr<eng::GameObject>> roots;
};

}  // namespace built_scene
