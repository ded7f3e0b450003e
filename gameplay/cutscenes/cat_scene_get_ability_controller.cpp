/*
 * Stages the reward at the hero's place and hands control back when its clip ends. StartAnim sets
 * the icon, position and facing first, then activates the object and sets the trigger; EndAnim
 * later runs the stored step. The icon is picked before that activation, so it depends on an
 * earlier OnEnable having found the icon table.
 */
#include "gameplay/cutscenes/cat_scene_get_ability_controller.h"

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "gameplay/player/player_controller.h"
#include "services/common/object_names.h"

ENG_REGISTER_COMPONENT(CatSceneGetAbilityController);

namespace {
constexpr const char* kSelf = "CatSceneGetAbilityController: ";
}

void CatSceneGetAbilityController::OnEnable() {
  ownAnim = gameObject()->GetComponent<eng::Animator>();
  eng::GameObject* services = eng::Find(ObjectNames::kServices);
  iconsManager = services ? services->GetComponent<IconsManager>() : nullptr;
}

void CatSceneGetAbilityController::StartAnim(eng::GameObject* hero, const std::string& iconId,
                                             std::function<void()> endStep) {
  ShowIcon(iconId);
  if (hero) StandAt(*hero);
  else eng::Log::Warning(std::string(kSelf) + "no hero; the reward shows where it stands");
  // Stored ahead of the trigger, so the step is already in place when the clip's event calls
  // EndAnim.
  endAnimAction = std::move(endStep);
  gameObject()->SetActive(true);
  // Taken again here too: the object may never have been enabled before.
  if (!ownAnim) ownAnim = gameObject()->GetComponent<eng::Animator>();
  if (ownAnim) ownAnim->SetTrigger(kGetTrigger);
  else eng::Log::Warning(std::string(kSelf) + "no Animator on \"" + gameObject()->name() + "\"; the reward never ends");
}

void CatSceneGetAbilityController::EndAnim() {
  if (endAnimAction) endAnimAction();
}

void CatSceneGetAbilityController::ShowIcon(const std::string& iconId) {
  if (!itemImg) {
    eng::Log::Warning(std::string(kSelf) + "no itemImg on \"" + gameObject()->name() + "\"; no icon is shown");
    return;
  }
  // Without an icon table the sprite is cleared, so no picture from before remains on the image.
  itemImg->sprite = iconsManager ? iconsManager->GetSprite(iconId) : nullptr;
}

void CatSceneGetAbilityController::StandAt(eng::GameObject& hero) {
  eng::Transform& own = gameObject()->transform();
  own.setPosition(hero.transform().position() + posOffset);
  auto* player = hero.GetComponent<PlayerController>();
  // A hero without a PlayerController counts as facing right, x scale 1; facing left gives -1,
  // which mirrors the image.
  const bool faceRight = !player || player->GetFaceRight();
  own.setLocalScale({faceRight ? 1.0f : -1.0f, 1.0f, 0.0f});
}
