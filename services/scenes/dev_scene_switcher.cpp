/*
 * Plays the running scene's theme and ties one virtual button to a scene switch. Start pushes a
 * handler layer onto the input service, that layer's handler runs SwitchToTarget, and OnDestroy
 * takes the layer off again. pushedDown_ connects the two ends, since it identifies the layer as
 * this component's own.
 */
#include "services/scenes/dev_scene_switcher.h"

#include "services/audio/model_audio.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "services/common/object_names.h"

ENG_REGISTER_COMPONENT(DevSceneSwitcher);

void DevSceneSwitcher::Start() {
  eng::GameObject* services = eng::Find(ObjectNames::kServices);
  // Until the real menu and levels start their own themes, the running
  // scene's theme plays from here.
  if (playTheme && services) {
    auto* audio = services->GetComponent<ModelAudio>();
    auto* manager = services->GetComponent<GlobalManager>();
    // nextScene keeps the target of the last switch, so once that scene runs it names the running
    // one.
    if (audio && manager) audio->ThemePlay(manager->GetNextScene());
  }
  modelInput_ = services ? services->GetComponent<ModelInput>() : nullptr;
  if (!modelInput_) {
    eng::Log::Warning("DevSceneSwitcher: no ModelInput on 'global_manager'; Jump does nothing here");
    return;
  }
  // The list has a slot for every virtual button; those left empty have no action in this layer.
  std::vector<ButtonHandler> down(ModelInput::BtnCount);
  down[static_cast<size_t>(MainConsts::VirtualBtnIndex(MainConsts::Consts::JumpBtnName))] =
      HandlerOf(this, &DevSceneSwitcher::SwitchToTarget);
  pushedDown_ = MakeHandlerList(std::move(down));
  modelInput_->AddFunc(pushedDown_, nullptr);
}

void DevSceneSwitcher::OnDestroy() {
  ModelInput* input = modelInput_.get();
  if (!input || !pushedDown_) return;
  // RemoveLostFunc takes no argument, so the identity check on the top entry must come first.
  if (!input->funcDown.empty() && input->funcDown.back() == pushedDown_) input->RemoveLostFunc();
  pushedDown_.reset();
}

void DevSceneSwitcher::SwitchToTarget() {
  GlobalManager* manager = GlobalManager::Find("DevSceneSwitcher");
  if (!manager) return;
  eng::Log::Info("DevSceneSwitcher: Jump pressed, switching to '" + MainConsts::ToString(targetScene) + "'");
  manager->SetNextScene(targetScene);
  manager->SwitchScene(true);
}
