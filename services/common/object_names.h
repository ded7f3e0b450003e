#pragma once
// The names and tags the game finds its objects by.
//
// Components meet each other through well-known object names set in the
// scene files, and sort contacts by tag. Each name or tag is spelled once
// here; code that finds an object by name or compares a tag uses these, so a
// renamed object in the scene files is one change in the code.
namespace ObjectNames {

// The lasting services object (scene manager, save store, input, slots,
// audio, texts, icons).
inline constexpr const char* kServices = "global_manager";
// The level scene's object that carries the level controller.
inline constexpr const char* kLevelCommon = "obj_common";
// The level root: every hero variant and level object lives under it.
inline constexpr const char* kLevelRoot = "50_plane";
inline constexpr const char* kCamera = "obj_camera";
inline constexpr const char* kAbilityModel = "model_ability";
inline constexpr const char* kLifeModel = "model_lifes";
// The HUD panels.
inline constexpr const char* kPlayerLifebar = "pnl_player_lifebar";
inline constexpr const char* kPlayerAbilityPanel = "pnl_player_ability";
inline constexpr const char* kBossLifebar = "pnl_boss_lifebar";
inline constexpr const char* kCoinsPanel = "pnl_coins";
// The reward cut scene's object.
inline constexpr const char* kRewardCutScene = "cat_scene_get_abi";
// The dialog stack, its backdrop and the dialogs it opens by name.
inline constexpr const char* kDialogStack = "queue_controller";
inline constexpr const char* kBlackBack = "black_back";
inline constexpr const char* kDlgPause = "dlg_pause";
inline constexpr const char* kDlgAbility = "dlg_ability";
inline constexpr const char* kDlgFail = "dlg_fail";
inline constexpr const char* kDlgSure = "dlg_sure";
inline constexpr const char* kDlgCatscene = "dlg_catscene";
inline constexpr const char* kDlgCharacter = "dlg_character";
inline constexpr const char* kDlgSettings = "dlg_settings";
inline constexpr const char* kDlgAudio = "dlg_audio";
inline constexpr const char* kDlgLang = "dlg_lang";
// The menu's save-slot dialog.
inline constexpr const char* kDlgSlots = "dlg_slots";
// The credits (menu, levels, outro), opened without the stack.
inline constexpr const char* kDlgCredits = "dlg_credits";
// The controls dialog and the rebinding dialog it opens.
inline constexpr const char* kDlgControl = "dlg_control";
inline constexpr const char* kDlgSetupInput = "dlg_setup_input";
// The on-screen controls, hidden while the pause and ability dialogs show.
inline constexpr const char* kControlButtons = "ControlButtons";
// The form picker's energy bars, children of each of its rows.
inline constexpr const char* kSlotBack = "spr_slot_back";
inline constexpr const char* kSlotSegment = "spr_slot_segment";
// The level's side borders, which some colliders ignore.
inline constexpr const char* kBorderLeft = "obj_border_left";
inline constexpr const char* kBorderRight = "obj_border_right";
// Part of the grix hero's object name; that form keeps its own head.
inline constexpr const char* kGrixHeroMark = "obj_player_grix";
// Part of the car_ufo ride's object name ("obj_player_cat_ufo"); that form
// never hangs.
inline constexpr const char* kCatRideMark = "player_cat";
// The child of every hero form that is mirrored to turn it.
inline constexpr const char* kPlayerFlip = "obj_player_flip";
// Part of the name of a hidden coin, counted apart by the level.
inline constexpr const char* kHiddenCoinMark = "coins_spawn_invis";

}  // namespace ObjectNames

namespace ObjectTags {

// The hero.
inline constexpr const char* kPlayer = "player";
// What a hero can hang on.
inline constexpr const char* kHook = "hook";
// Ground: every tag containing this part ("ground_platform", "ground_damage"),
// and the exact tag kBox.
inline constexpr const char* kGroundPart = "ground_";
inline constexpr const char* kBox = "box";
// The platforms an arrow sticks in.
inline constexpr const char* kGroundPlatform = "ground_platform";
// What the enemies and bosses are hit on; a bomb's blast looks for it.
inline constexpr const char* kEnemyDamage = "enemy_damage";

// Pickups, by what the hero does when it touches them.
inline constexpr const char* kEnergy = "energy";
inline constexpr const char* kKit = "kid";
inline constexpr const char* kLifeUp = "life_up";
inline constexpr const char* kAbilityBox = "ability_box";
inline constexpr const char* kPlotBox = "plot_box";
inline constexpr const char* kCoin = "coin";
inline constexpr const char* kCar = "car";
inline constexpr const char* kLevelEnd = "level_end";

// What hurts the hero (kEnemyDamage too). "die" hurts even while the hero is
// invulnerable.
inline constexpr const char* kDie = "die";
inline constexpr const char* kGroundDamage = "ground_damage";
inline constexpr const char* kEnemyBullet = "enemy_bullet";

// What hurts enemies: the hero's shots.
inline constexpr const char* kPlayerDamage = "player_damage";
// What kills an enemy at once (the camera's destroy border).
inline constexpr const char* kDestroy = "destroy";

}  // namespace ObjectTags
