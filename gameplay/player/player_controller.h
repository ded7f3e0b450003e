#pragma once
// PlayerController: the hero. Every hero form (the four forms, the ride and
// the grix form) is one object carrying this component, a Rigidbody2D, a
// ground sensor (CheckGround) and, on forms that can hang, a hook sensor
// (PlayerHook). The level controller makes them all under "50_plane", keeps
// one active and forwards the virtual buttons to it:
//   Left   pressed SetDirectionMove(-1, false)  released SetDirectionMove(+1, true)
//   Right  pressed SetDirectionMove(+1, false)  released SetDirectionMove(-1, true)
//   Up     pressed SetDirectionVertical(1)      released ReleaseDirectionVertical(up held, down held)
//   Down   pressed SetDirectionVertical(-1)     released ReleaseDirectionVertical(up held, down held)
//   Jump   pressed PlayerJump()
//
// What the hero does: running, facing, the vertical control of flying forms,
// hanging on hooks, jumping and dropping (player_controller.cpp); pickups,
// hazards with their knock-back and two timers, death, effects and firing
// with energy (player_contacts.cpp). The cane form's spring is PlayerSpring
// and PlayerDuckUse.
//
// Contracts:
//   - ownRB and checkGround must be set on every form. A missing one is
//     reported once per hero and every step that needs it is skipped.
//   - The animators, trFlip, objHook and the hand objects may be unset; every
//     use of them is skipped then. A form without trFlip never turns and keeps
//     isFaceRight as it is, whoever asks.
//   - A form whose object name contains "player_cat" never changes its
//     hanging state: SetHungState does nothing at all for it. In the shipped
//     content that is the car_ufo ride ("obj_player_cat_ufo"), which must stay
//     wherever the level puts it.
//   - playerVerMaxSpeed is exactly -1 on walking forms. Any other value makes
//     a flying form with vertical control; above 0 it also cannot jump.
//   - The jump lock (0.1 s) and the re-hang lock after a drop (0.15 s) are
//     delayed calls in scaled time: they wait while the time scale is 0.
//   - Pushes (the jump) are forces for one physics step, not impulses: with
//     the engine's 0.02 s step and mass 1 a force F gives a speed of F / 50.
#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/collider2d.h"
#include "gameplay/core/spawn_object.h"
#include "gameplay/player/check_ground.h"
#include "gameplay/player/player_hook.h"
#include "gameplay/player/player_level_link.h"
#include "services/audio/model_audio.h"

class PlayerController : public eng::Component {
  ENG_COMPONENT(PlayerController)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("animatorPlayerTrunk", &T::animatorPlayerTrunk);
    t.field("animatorPlayerLegs", &T::animatorPlayerLegs);
    t.field("animatorPlayerHead", &T::animatorPlayerHead);
    t.field("checkGround", &T::checkGround);
    t.field("trFlip", &T::trFlip);
    t.field("hitEffectSample", &T::hitEffectSample);
    t.field("energyEffectSample", &T::energyEffectSample);
    t.field("kitEffectSample", &T::kitEffectSample);
    t.field("deadEffectSample", &T::deadEffectSample);
    t.field("jumpForceCurrent", &T::jumpForceCurrent);
    t.field("playerMaxSpeed", &T::playerMaxSpeed);
    t.field("playerVerMaxSpeed", &T::playerVerMaxSpeed);
    t.field("defaultGravity", &T::defaultGravity);
    t.field("ownRB", &T::ownRB);
    t.field("objHook", &T::objHook);
    t.field("objHand2", &T::objHand2);
    t.field("objHand2Hung", &T::objHand2Hung);
    t.method("SetReferences", &T::SetReferences);
    t.method("PlayerJump", &T::PlayerJump);
    t.method("PlayerJumpDown", &T::PlayerJumpDown);
    t.method("EndStateJump", &T::EndStateJump);
    t.method("AllowJump", &T::AllowJump);
    t.method("EndJumpDownState", &T::EndJumpDownState);
    t.method("SoundPlay", &T::SoundPlay);
    t.method("EnergyMinus", &T::EnergyMinus);
    t.method("ShotEnd", &T::ShotEnd);
  }

  // Names and numbers the hero's behaviour is built around.
  static constexpr const char* kJumpSound = "jump";
  static constexpr float kJumpLockSeconds = 0.1f;
  static constexpr float kDropHangLockSeconds = 0.15f;
  static constexpr float kNoVerticalControl = -1.0f;  // playerVerMaxSpeed of walking forms
  // Animator flags.
  static constexpr const char* kFlagWalk = "walk";              // legs
  static constexpr const char* kFlagJumpState = "jump_state";   // legs
  static constexpr const char* kFlagHungState = "hung_state";   // legs
  static constexpr const char* kFlagSurprise = "surprise";      // head
  static constexpr const char* kFlagDamage = "damage";          // head
  static constexpr const char* kFlagShot = "shot";              // trunk
  // Sounds of the contacts.
  static constexpr const char* kSoundEnergy = "get_energy";
  static constexpr const char* kSoundKit = "get_hp";
  static constexpr const char* kSoundLifeUp = "get_hp_up";
  static constexpr const char* kSoundCoin = "get_xk";
  static constexpr const char* kSoundDamage = "player_damage";
  static constexpr const char* kSubThemeAbility = "get_ability";
  // The ride's variant index.
  static constexpr int kRideIndex = 4;

  // --- Engine hooks -------------------------------------------------------------
  // SetReferences().
  void Start() override;
  // The per-frame step; nothing while inputReactionActive is false.
  //   free:    PlayerMove(dirMove), PlayerVerMove(dirVer), PlayerHung(), PlayerJumpState()
  //   hanging: no movement; facing follows the sign of dirMove (0 keeps it).
  void Update() override;
  // The damage timers (while invulnerable).
  void FixedUpdate() override;
  // Pickup dispatch by the touched object's tag; no test of input, damage or
  // life state.
  void OnTriggerEnter2D(eng::Collider2D* other) override;
  // Damage rules, for every collider touched on every physics step.
  void OnTriggerStay2D(eng::Collider2D* other) override;

  // --- References ---------------------------------------------------------------
  // objScene = "50_plane"; levelController = the PlayerLevelLink of
  // "obj_common"; modelAudio = the ModelAudio of "global_manager". Each one
  // missing is a warning; the steps that need it are skipped. Callable by
  // name, so that it can be run again on a hero made or moved later.
  void SetReferences();
  // The level behind levelController, or null.
  PlayerLevelLink* GetLevelLink() const;

  // --- Input ----------------------------------------------------------------------
  // Horizontal input accumulation: each press adds its direction, each release
  // (isBtnUp) takes it back. A release while dirMove is 0 right after a
  // direction reset is dropped: it belongs to a key held when the level reset
  // the hero and must not start a walk the other way. Any accepted call ends
  // the reset. dirMove is not clamped here (see PlayerMove).
  void SetDirectionMove(int dir, bool isBtnUp);
  // isDirReset = value (the level passes true on its direction reset).
  void SetDirReset(bool value);
  // dirMove = 0.
  void ResetDirectionMove();
  // dirVer = dir: 1 Up, -1 Down, 0 none.
  void SetDirectionVertical(int dir);
  // A vertical key was released: dirVer follows the key still held (Up 1,
  // Down -1) and is 0 when neither is; with both still held it is kept. This
  // is what the level's Up and Down release handlers call, so that letting go
  // of Down while Up is held keeps a flying form rising.
  void ReleaseDirectionVertical(bool upHeld, bool downHeld);

  // --- Movement ---------------------------------------------------------------------
  // Body velocity = (clamp(hor_dir, -1, 1) * playerMaxSpeed, its vertical
  // velocity); turns to the input's side (when trFlip is set); legs "walk" =
  // grounded and |h| exactly 1; walking clears the head's surprise.
  void PlayerMove(float hor_dir);
  // Flying forms only (playerVerMaxSpeed != -1): vertical velocity =
  // playerVerMaxSpeed * ver_dir.
  void PlayerVerMove(float ver_dir);
  // Legs "jump_state" = not (legs "walk", or grounded, or hanging); only when
  // the legs animator is set and active and enabled.
  void PlayerJumpState();

  // --- Hanging ----------------------------------------------------------------------
  // Hang check: with a hook sensor, hanging allowed and not hanging, asks the
  // sensor for a hook (objCurHook). A hook found while off the ground and
  // falling (vertical velocity below 0): the level makes the hero the hook's
  // child, then SetHungState(true). Rising through a hook never catches it.
  void PlayerHung();
  // Enters (true) or leaves (false) the hanging state; nothing at all for a
  // "player_cat" form. Entering stops the body and removes its gravity;
  // leaving hands the hero back to "50_plane" through the level (when known)
  // and restores defaultGravity, whether or not it hung. Then legs
  // "hung_state" = is_hung, objHand2Hung shown and objHand2 hidden while
  // hanging (each when set).
  void SetHungState(bool is_hung);
  bool GetHungState() const { return isHung; }
  // Gravity scale = defaultGravity when active, else 0.
  void SetActiveGravityScale(bool active);

  // --- Jumping ----------------------------------------------------------------------
  // Jump button. Refused unless the jump is allowed, input reaction is on and
  // the hero stands on ground or hangs. Then locks further jumps for 0.1 s;
  // when hanging lets go, and with Down held only drops (PlayerJumpDown);
  // otherwise PlayerJumpUp.
  void PlayerJump();
  // The jump proper: refused for forms that cannot jump (playerVerMaxSpeed >
  // 0); else PlayerJumpForce, the head's surprise cleared and the "jump" sound.
  void PlayerJumpUp();
  // Stops the body, switches it to kinematic and back to dynamic and adds
  // (0, jumpForceCurrent) as a force for one physics step.
  void PlayerJumpForce();
  // A drop: no hanging for 0.15 s, so the hook just left is not caught again.
  void PlayerJumpDown();
  // Delayed call: isAllowedJump = true.
  void AllowJump();
  // Delayed call: isAllowedHung = true.
  void EndJumpDownState();
  // Clip event: legs "jump_state" = false (legs animator set, active, enabled).
  void EndStateJump();

  // --- Facing -----------------------------------------------------------------------
  // Toggles isFaceRight and negates trFlip's x scale; nothing without trFlip.
  void Flip();
  // Sets the facing: trFlip's x scale becomes exactly +1 or -1 (y and z kept).
  // Nothing when already facing that way or without trFlip.
  void SetFaceRight(bool face_right);
  bool GetFaceRight() const { return isFaceRight; }

  // --- Level relays -----------------------------------------------------------------
  // inputReactionActive = active.
  void SetInputReaction(bool active);
  // When isSurprise differs from isHeadSurprise: head "surprise" = isSurprise
  // (when the head animator is set) and isHeadSurprise = isSurprise.
  void SetHeadSurprise(bool isSurprise);
  // Replaces the head animator's controller (when the head animator is set).
  void SetAnimatorHead(std::shared_ptr<eng::AnimatorController> controller);
  // The effect through ModelAudio; skipped without one.
  void SoundPlay(const std::string& id);

  // --- Pickups (player_contacts.cpp) ---------------------------------------------
  // Each takes one item, with the amount of its ElementValue where it has
  // one; an item missing the component its pickup reads is a warning naming
  // it, and is left where it is.
  //   EneryUp  energy of the current form; energy effect at the item; "get_energy"
  //   AddLife  life; kit effect at the item; "get_hp"
  //   AddMaxLife  maximum life (a life-up item), its spawn taken; kit effect at
  //            the hero; "get_hp_up"
  //   AddAbility  the box's AbilityBoxAction to the level; the ability sub-theme
  //   GetPlotItem the item's PlotItemBox to the level, its spawn taken (objSpawn
  //            names another anchor when set); the ability sub-theme
  //   AddCoin  coins (isHiden for a hidden coin), its spawn taken; "get_xk"
  //   SetCar   the car's SetMultiActiveObj applied, the car gone at the end of
  //            the frame; the ride becomes the hero; the menu theme
  // Every pickup but the car is destroyed at once.
  void EneryUp(eng::GameObject* box);
  void AddLife(eng::GameObject* box);
  void AddMaxLife(eng::GameObject* box);
  void AddAbility(eng::GameObject* box);
  void GetPlotItem(eng::GameObject* box);
  void AddCoin(eng::GameObject* box, bool isHiden);
  void SetCar(eng::GameObject* colObj);

  // --- Damage and death (player_contacts.cpp) ---------------------------------------
  // A hit of obj's ElementValue. At 0 life: Dead(), nothing more. Otherwise:
  // hit effect, input off for 0.4 s (the hero and the whole input model), the
  // hero stopped and its held directions reset, invulnerable for 1 s, off its
  // hook, head "damage", and pushed for one step backwards from its facing
  // (20 sideways, 100 up for walking forms, 0 up for flying ones); "player_damage".
  void SetDamage(eng::GameObject* obj_damage);
  // Dead effect at the hero, the hero object inactive.
  void Dead();
  // A new instance of Sample at pos, unrotated, under "50_plane"; nothing
  // (with a warning) when Sample is unset.
  void StartEffect(eng::GameObject* Sample, eng::Vec3 pos);
  // A stunned hero handing over to another form (a form switch during the
  // stun): next takes damageTime, isAllowedDamage and inputReactionActive,
  // so that its own timers end the stun; this one returns to rest with head
  // "damage" off. Nothing when this hero is not stunned.
  void HandStunTo(PlayerController& next);

  // --- Firing (player_contacts.cpp) ---------------------------------------------
  // Fire held (only while input reaction is on): isUsePress, TryShot, the
  // head's surprise cleared.
  void PlayerUse();
  // Fire released: isUsePress = false; trunk "shot" = false when the trunk
  // animator is initialised.
  void PlayerUseEnd();
  // Trunk "shot" = whether one energy can be paid. The trunk's shooting state
  // raises its gun's events, which call EnergyMinus and ShotEnd.
  void TryShot();
  // Pays one energy; with Fire held and nothing left, "shot" goes off.
  void EnergyMinus();
  // End of a shot: with Fire held, TryShot again (repeat fire).
  void ShotEnd();
  void ThemeStop();
  void SubThemePlay(const std::string& id, bool loop);

  // --- Scene-set fields -----------------------------------------------------------
  eng::Ref<eng::Animator> animatorPlayerTrunk;  // body and arms; flag "shot"
  eng::Ref<eng::Animator> animatorPlayerLegs;   // flags "walk", "jump_state", "hung_state"; may be unset
  eng::Ref<eng::Animator> animatorPlayerHead;   // flags "surprise", "damage"; may be unset
  eng::Ref<CheckGround> checkGround;            // required
  eng::Ref<eng::GameObject> trFlip;             // pivot mirrored for facing; unset: never turns
  // Effects made by StartEffect; each one destroys itself when its clip ends.
  eng::Ref<eng::GameObject> hitEffectSample;
  eng::Ref<eng::GameObject> energyEffectSample;
  eng::Ref<eng::GameObject> kitEffectSample;
  eng::Ref<eng::GameObject> deadEffectSample;
  float jumpForceCurrent = 0;                     // upward force of a jump
  float playerMaxSpeed = 0;                       // horizontal speed at full input, units per second
  float playerVerMaxSpeed = kNoVerticalControl;   // vertical speed of flying forms; -1: walks
  float defaultGravity = 1;                       // gravity scale while not hanging
  eng::Ref<eng::Rigidbody2D> ownRB;               // required
  eng::Ref<PlayerHook> objHook;                   // unset: never hangs by itself
  eng::Ref<eng::GameObject> objHand2;             // second hand as drawn normally; may be unset
  eng::Ref<eng::GameObject> objHand2Hung;         // second hand while hanging; may be unset

  // --- Run-time fields ------------------------------------------------------------
  eng::Ref<eng::Component> levelController;  // the component on "obj_common" that is a PlayerLevelLink
  eng::Ref<ModelAudio> modelAudio;
  eng::Ref<eng::GameObject> objScene;         // "50_plane"
  eng::Ref<eng::GameObject> objCurHook;       // the hook found by the last hang check
  bool isFaceRight = true;
  bool isHung = false;
  bool inputReactionActive = true;
  bool isUsePress = false;
  bool isAllowedDamage = true;  // false for 1 s after a hit
  bool isAllowedJump = true;
  bool isAllowedHung = true;
  bool isHeadSurprise = false;
  float damageTime = 0;  // seconds of game time since the last hit
  float dirMove = 0;   // accumulated horizontal input
  float dirVer = 0;    // 1 Up, -1 Down, 0 none
  bool isDirReset = false;

 private:
  void DamageContact(eng::GameObject* obj);
  void DamageTimers();
  void PushBack();
  void SetTrunkShot(bool shot);
  void SetHeadDamage(bool on);
  // The item's amount, or nothing with a warning naming the item.
  bool ReadCount(eng::GameObject* item, int& count);
  // The item's spawn takes it, when it has one (a warning when it has none).
  void TakeSpawn(SpawnObject* spawn, eng::GameObject* item);
  eng::Vec3 Position() const;
  bool IsGrounded();
  bool IsFlyingForm() const { return playerVerMaxSpeed != kNoVerticalControl; }
  bool CannotJump() const { return playerVerMaxSpeed > 0; }
  bool NeverChangesHangState() const;
  // The body, or null after a one-time warning.
  eng::Rigidbody2D* Body();
  void SetLegsFlag(const char* flag, bool value);
  static bool IsLive(const eng::Ref<eng::Animator>& animator);
  void WarnOnce(const std::string& key, const std::string& text);
  eng::WarnOnce warned_;
};
