/*
 * Runs a chain in which an animation's end opens a dialog and the dialog's closing plays the next
 * animation, through the triggers "begin", "hit" and "grix". The third scene turns and shows the
 * boss, but the fight starts in HideCatScene. The hero hidden before the last animation is kept in
 * hiddenHero_, because the closing step places the new form by its position.
 */
#include "gameplay/encounters/cat_scene_valya_grill.h"

#include "engine/core/type_builder.h"
#include "gameplay/player/player_controller.h"

ENG_REGISTER_COMPONENT(CatSceneValyaGrill);

void CatSceneValyaGrill::SetFlip(float scaleX) {
  if (eng::GameObject* flip = trFlip.get()) flip->transform().setLocalScale({scaleX, 1.0f, 1.0f});
  else WarnOnce("flip", "no trFlip; the scene is not mirrored");
}

int CatSceneValyaGrill::BossFacing() {
  eng::GameObject* flip = trFlip.get();
  if (!flip) {
    WarnOnce("flip", "no trFlip; the scene is not mirrored");
    return 1;
  }
  return flip->transform().localScale().x < 0.0f ? -1 : 1;
}

MegadogDialogBattle* CatSceneValyaGrill::NextBoss() {
  MegadogDialogBattle* boss = nextBoss.get();
  if (!boss) WarnOnce("boss", "no nextBoss; the final fight is not started");
  return boss;
}

void CatSceneValyaGrill::ShowCatScene() {
  if (!BeginScene()) return;
  ShowCover();
  Play("begin", &CatSceneValyaGrill::ShowDiqlog1);
}

void CatSceneValyaGrill::OpenDialog(std::vector<std::string> icons, const std::string& textId,
                                    void (CatSceneValyaGrill::*next)()) {
  HideCover(false);
  DialogStackLink* dialogs = Dialogs();
  if (!dialogs) return;
  // The callback holds a weak handle and not this, so a dialog that closes after the scene is gone
  // calls nothing.
  eng::Ref<CatSceneValyaGrill> self(this);
  dialogs->ShowDlgCharacter(std::move(icons), textId, [self, next] {
    if (CatSceneValyaGrill* scene = self.get()) (scene->*next)();
  });
}

void CatSceneValyaGrill::ShowDiqlog1() {
  Stop(&CatSceneValyaGrill::ShowDiqlog1);
  OpenDialog({"boss_megadog_big", "player_big", "valya_big"}, "valya_cell", &CatSceneValyaGrill::ShowCatScene2);
}

void CatSceneValyaGrill::ShowCatScene2() {
  // The qualified call stops the hero through the base step alone; an unqualified one would reach
  // this class's own ShowCatScene, the start of the chain.
  FixCameraCommon::ShowCatScene();
  ShowCover();
  Play("hit", &CatSceneValyaGrill::ShowDiqlog2);
}

void CatSceneValyaGrill::ShowDiqlog2() {
  Stop(&CatSceneValyaGrill::ShowDiqlog2);
  OpenDialog({"player_half_grix_big"}, "valya_hit", &CatSceneValyaGrill::ShowCatScene3);
}

void CatSceneValyaGrill::ShowCatScene3() {
  FixCameraCommon::ShowCatScene();
  ShowCover();
  // Turned before it is activated, so the boss already faces the right way when it appears.
  if (MegadogDialogBattle* boss = NextBoss()) {
    boss->SetFlip(BossFacing());
    boss->gameObject()->SetActive(true);
  }
  HideHero();
  Play("grix", &CatSceneValyaGrill::HideCatScene);
}

void CatSceneValyaGrill::HideHero() {
  CatSceneLevelLink* level = SceneLevel();
  eng::GameObject* hero = level ? level->GetActivePlayer() : nullptr;
  // Stored even when null, so a hero from an earlier run is not kept; BecomeGrix then falls back
  // to the active player.
  hiddenHero_ = hero;
  if (!hero) return;
  hero->SetActive(false);
  if (eng::Animator* animator = ownAnimator.get())
    animator->gameObject()->transform().setPosition(hero->transform().position());
}

void CatSceneValyaGrill::HideCatScene() {
  EndScene();
  Stop(&CatSceneValyaGrill::HideCatScene);
  HideCover(false);
  gameObject()->SetActive(false);
  if (MegadogDialogBattle* boss = NextBoss()) boss->SetActiveBoss(true);
  BecomeGrix();
}

void CatSceneValyaGrill::BecomeGrix() {
  CatSceneLevelLink* level = SceneLevel();
  if (!level) return;
  eng::GameObject* hidden = hiddenHero_.get();
  if (!hidden) hidden = level->GetActivePlayer();
  // Copied before the hero changes. A hidden hero at y 2.0 puts the new form at 2.0 + 0.64 = 2.64;
  // with no hero found, the new form is not moved.
  const eng::Vec3 place = hidden ? hidden->transform().position() : eng::Vec3{0, 0, 0};
  level->ChangeActivePlayer(kGrixIndex);
  level->AllowShowAbility(false);
  // CurrentPlayerDirReset acts on the current hero, so it has to follow the change to reach the
  // new form.
  if (EncounterLevelLink* encounterLevel = Level()) encounterLevel->CurrentPlayerDirReset();
  eng::GameObject* grix = level->GetActivePlayer();
  if (grix && hidden) grix->transform().setPosition({place.x, place.y + kGrixLift, place.z});
  if (auto* player = grix ? grix->GetComponent<PlayerController>() : nullptr) player->SetReferences();
  level->PlayerStateRestore();
  level->PlayerStateRestoreVert();
}
