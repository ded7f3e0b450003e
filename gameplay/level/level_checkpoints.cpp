/*
 * Turns the remembered checkpoint name into the hero's position and the first view block.
 * PlaceAtStart sets objCurrentCheckpoint first, because both later steps read it. It needs a
 * current hero by then, or nobody is moved; ShowStartViewBlock comes afterwards and uses the block
 * chosen here.
 */
#include "gameplay/level/level_checkpoints.h"

#include "engine/core/world.h"
#include "gameplay/camera/view_block_action.h"
#include "gameplay/level/check_point_action.h"
#include "gameplay/level/level_context.h"
#include "gameplay/level/level_log.h"

using LevelLog::Warn;

void LevelCheckpoints::PlaceAtStart() {
  if (eng::GameObject* checkpoint = FindStartCheckpoint()) {
    SetCurrentCheckpoint(checkpoint);
    // Read back after SetCurrentCheckpoint has stored the name, so a fallback to beginCheckpoint
    // shows here too.
    nameLastCheckPoint = level_.refs.globalManager ? level_.refs.globalManager->GetCheckpoint() : checkpoint->name();
  } else {
    Warn("beginCheckpoint is not set; the hero stays where its template puts it");
  }
  UpdateViewBlockByCheckPoint();
  StandPlayerOnCheckpoint();
}

eng::GameObject* LevelCheckpoints::FindStartCheckpoint() const {
  const std::string name = level_.refs.globalManager ? level_.refs.globalManager->GetCheckpoint() : std::string();
  // A remembered name that matches no object falls through to beginCheckpoint, whose name then
  // replaces it.
  if (!name.empty())
    if (eng::GameObject* named = eng::Find(name)) return named;
  return level_.beginCheckpoint.get();
}

void LevelCheckpoints::SetCurrentCheckpoint(eng::GameObject* checkpoint) {
  objCurrentCheckpoint = checkpoint;
  // Null clears the current checkpoint but leaves the remembered name, so the next load can still
  // use it.
  if (checkpoint && level_.refs.globalManager) level_.refs.globalManager->SetCheckpoint(checkpoint->name());
}

void LevelCheckpoints::UpdateViewBlockByCheckPoint() {
  eng::GameObject* checkpoint = objCurrentCheckpoint.get();
  auto* action = checkpoint ? checkpoint->GetComponent<CheckPointAction>() : nullptr;
  // A checkpoint without a CheckPointAction, or with its viewBlock unset, also gets
  // startViewBlock.
  currentViewBlock = (action && action->viewBlock) ? action->viewBlock.get() : level_.startViewBlock.get();
}

void LevelCheckpoints::StandPlayerOnCheckpoint() {
  eng::GameObject* hero = level_.forms.objCurrentPlayer.get();
  eng::GameObject* checkpoint = objCurrentCheckpoint.get();
  if (!hero || !checkpoint) return;
  hero->transform().setPosition(checkpoint->transform().position());
}

void LevelCheckpoints::ShowStartViewBlock() {
  eng::GameObject* block = currentViewBlock.get();
  if (!block) {
    Warn("no view block to start in");
    return;
  }
  if (auto* action = block->GetComponent<ViewBlockAction>()) {
    action->SetActiveRealBlock(true);
    action->SetActiveParalax(true);
  } else {
    Warn("the start view block \"" + block->name() + "\" has no ViewBlockAction");
  }
  // Reached even without a ViewBlockAction: the camera still takes the block and starts.
  if (CameraController2* camera = level_.refs.cameraController.get()) {
    camera->ChangeViewBlock(block, false, MainConsts::OrientationGate::Horizontal, nullptr);
    camera->SetActive(true);
  }
}
