#pragma once
// Scene: a loaded set of root objects, and AsyncOperation, the progress of a
// scene load or unload.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int loadOrder) : name_(std::move(name)), loadOrder_(loadOrder) {}
  const std::string& name() const { return name_; }
  // Lower numbers were loaded earlier. The kept set has -1.
  int loadOrder() const { return loadOrder_; }
  bool isLoaded() const { return loaded_; }
  const std::vector<std::shared_ptr<GameObject>>& rootObjects() const { return roots_; }

 private:
  friend class Engine;
  friend class GameObject;
  friend class Transform;
  std::string name_;
  int loadOrder_;
  bool loaded_ = true;
  std::vector<std::shared_ptr<GameObject>> roots_;
};

// A scene load or unload in progress. Progress runs from 0 to 1 over at least
// two frames. A load whose activation is held stops at exactly 0.9 until
// allowSceneActivation is set.
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation() const { return allowActivation_; }
  void setAllowSceneActivation(bool allow) { allowActivation_ = allow; }
  // Runs once when the operation completes (at once if it already has).
  void OnCompleted(std::function<void()> fn);
  const std::string& sceneName() const { return sceneName_; }
  bool failed() const { return failed_; }

 private:
  friend class Engine;
  std::string sceneName_;
  float progress_ = 0;
  bool done_ = false;
  bool failed_ = false;
  bool allowActivation_ = true;
  std::vector<std::function<void()>> completed_;
};

enum class LoadSceneMode { Single, Additive };

}  // namespace eng
