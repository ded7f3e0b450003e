/*
 * Keeps one manager alive across scenes and guards the state of a scene switch. SetNextScene
 * records the pair of scenes, SwitchScene adds the loading scene, and the pair is read back from
 * there while the switch runs. UnloadLoading removes that scene, and its completion reaches
 * EndSwitch. switching_ spans this whole path and blocks a second request, while nextRefused_
 * carries a refusal from SetNextScene to the SwitchScene after it.
 */
#include "services/scenes/global_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "services/common/object_names.h"

ENG_REGISTER_COMPONENT(GlobalManager);

namespace {

using MainConsts::LevelNames;

std::string Quoted(LevelNames scene) { return "'" + MainConsts::ToString(scene) + "'"; }

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
const std::string& LoadingSceneName() {
  static const std::string name = MainConsts::ToString(LevelNames::loading);
  return name;
}

}  // namespace

GlobalManager* GlobalManager::Find(const char* caller) {
  eng::GameObject* object = eng::Find(ObjectNames::kServices);
  GlobalManager* manager = object ? object->GetComponent<GlobalManager>() : nullptr;
  if (!manager) eng::Log::Warning(std::string(caller) + ": no GlobalManager on an object named 'global_manager'");
  return manager;
}

void GlobalManager::Awake() {
  eng::Time::setTargetFrameRate(TargetFrameRate);
  // The scene is read before DontDestroyOnLoad, so the message below names the scene the object
  // arrived with.
  eng::Scene* arrivedWith = gameObject()->scene();
  const std::string sceneName = arrivedWith ? arrivedWith->name() : "?";
  eng::DontDestroyOnLoad(gameObject());
  // The count includes this component, so 1 means it is alone and 2 means an earlier one lives.
  if (eng::CountLive<GlobalManager>() > 1) {
    // A later scene brought its own copy of the services; the first one keeps
    // the run's state, so the copy goes before any of its services wake.
    eng::Log::Info("GlobalManager: the services object that came with scene '" + sceneName +
                   "' is a second copy and is destroyed");
    eng::Destroy(gameObject());
  }
}

bool GlobalManager::SetNextScene(LevelNames scene) {
  if (switching_) {
    eng::Log::Warning("GlobalManager: a switch to " + Quoted(nextScene) + " is under way; the switch to " +
                      Quoted(scene) + " is ignored");
    // Remembered because a caller may ignore the false result and call SwitchScene anyway, as
    // DevSceneSwitcher does.
    nextRefused_ = true;
    return false;
  }
  eng::Scene* active = eng::GetActiveScene();
  const std::string activeName = active ? active->name() : "";
  std::optional<LevelNames> running = MainConsts::TryParse<LevelNames>(activeName);
  if (!running) {
    eng::Log::Error("GlobalManager: the running scene '" + activeName +
                    "' is not a LevelNames scene; the switch to " + Quoted(scene) + " does not happen");
    nextRefused_ = true;
    return false;
  }
  // Written only after both checks, so a refused request cannot alter the pair a running switch
  // still needs. From a running "menu", a request for map leaves prevScene = menu and nextScene =
  // map.
  prevScene = *running;
  nextScene = scene;
  nextRefused_ = false;
  return true;
}

void GlobalManager::SwitchScene(bool /*withAnim: every switch shows the border*/) {
  if (switching_) {
    eng::Log::Warning("GlobalManager: a switch to " + Quoted(nextScene) + " is under way; SwitchScene is ignored");
    // The refusal is used up here; left set, it would also skip a valid SwitchScene after this
    // switch has ended.
    nextRefused_ = false;
    return;
  }
  if (nextRefused_) {
    nextRefused_ = false;
    eng::Log::Warning("GlobalManager: SwitchScene skipped: its SetNextScene was refused");
    return;
  }
  // Tested before switching_ is set, because without a loading scene nothing would come to clear
  // the flag.
  if (!eng::SceneFileExists(LoadingSceneName())) {
    eng::Log::Error("GlobalManager: there is no scene '" + LoadingSceneName() + "'; no switch to " +
                    Quoted(nextScene));
    return;
  }
  eng::Log::Info("GlobalManager: switching from " + Quoted(prevScene) + " to " + Quoted(nextScene) +
                 " through the loading scene");
  // Set before the load is requested, so a second request in the same frame already finds the
  // switch under way.
  switching_ = true;
  requestTimeScale_ = eng::Time::timeScale();
  auto op = eng::LoadSceneAsync(LoadingSceneName(), eng::LoadSceneMode::Additive);
  eng::Ref<GlobalManager> self(this);
  std::weak_ptr<eng::AsyncOperation> weakOp = op;  // the operation holds this callback
  op->OnCompleted([self, weakOp] {
    auto done = weakOp.lock();
    GlobalManager* manager = self.get();
    if (!done || !done->failed() || !manager) return;
    // No loading scene will ever end this switch: let the next one through.
    eng::Log::Error("GlobalManager: the loading scene could not be loaded; the switch is dropped");
    manager->switching_ = false;
  });
}

void GlobalManager::UnloadLoading() {
  // A finished operation from an earlier switch stays stored here, and isDone lets the next unload
  // pass.
  if (unloadingOp_ && !unloadingOp_->isDone()) {
    eng::Log::Warning("GlobalManager: the loading scene is already being unloaded");
    return;
  }
  unloadingOp_ = eng::UnloadSceneAsync(LoadingSceneName());
  eng::Ref<GlobalManager> self(this);
  unloadingOp_->OnCompleted([self] {
    if (GlobalManager* manager = self.get()) manager->EndSwitch();
  });
}

// Reached from the unload's callback and from Loading::OnDestroy, in either order. The first call
// clears the flag and logs; the other returns early.
void GlobalManager::EndSwitch() {
  if (!switching_) return;
  switching_ = false;
  eng::Log::Info("GlobalManager: the switch to " + Quoted(nextScene) + " is done");
}
