#pragma once
// LevelPlayer: the steps every scripted level player is made of, played
// through a LevelDriver on the level that is loaded: frames until a
// condition, buttons held and tapped, the hero's place and footing, walks,
// shots, cut scenes and speaker lines. A step that cannot go on stops with a
// fatal gtest failure that says where the hero stood; checks along the way
// that need not stop the run are kept as faults, for the test to report.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/core/math.h"
#include "fight_pilot.h"
#include "level_driver.h"

class CameraController2;
class DlgCharacter;
class EnemyActionCommon;
class GlobalManager;
class LevelController;
class PlayerController;

namespace level_runs {

class LevelPlayer {
 public:
  explicit LevelPlayer(LevelDriver& driver) : driver_(driver) {}
  virtual ~LevelPlayer() = default;

  void Frame() { driver_.Frame(); }
  void Frames(int n);
  void Press(const std::string& button) { driver_.Press(button); }
  void Release(const std::string& button) { driver_.Release(button); }
  // Pressed and released before one frame: the input service sees both.
  void Tap(const std::string& button);
  // Held down through `frames` frames, then released for one more.
  void Hold(const std::string& button, int frames);
  // Frames until done() holds (checked before each frame); false when it
  // did not within maxFrames.
  bool FramesUntil(const std::function<bool()>& done, int maxFrames);

  // The loaded level's controller and camera (found again after a reload).
  LevelController* level();
  CameraController2* camera();
  static GlobalManager* Manager();
  eng::GameObject* HeroObject();
  PlayerController* Hero();
  eng::Vec3 HeroAt();
  bool Grounded();
  // "x, y" of the hero, for the messages of a step that stopped.
  std::string Where();

  // Frames until a jump has passed its top and the hero stands again (rising
  // through a one-way platform touches the ground sensor too).
  bool FramesUntilLanded(int maxFrames);
  // Holds Fire (the hero repeats its shots) until done() holds; false when
  // it did not within maxFrames.
  bool FireUntil(const std::function<bool()>& done, int maxFrames);
  // Holds Right until the hero reaches x, then lets go (no frame after).
  void RunRightTo(float x, int maxFrames = 900);
  // Walks to x and stands: released, one frame more.
  void WalkRightTo(float x);
  void WalkLeftTo(float x);
  // Runs to x and jumps there with Right held, until the hero stands again.
  void JumpRightFrom(float x);
  // Stops, faces right and fires until the enemy of that name is dead.
  void FaceRightAndShootDown(const char* name);
  // Waits for the in-level cut scene of that name to start (its trigger
  // shows its object) and plays it through: "Jump" passes each line of its
  // speaker dialog, and it ends when its object hides again. Buttons held
  // before stay held.
  void WatchCutScene(const char* name, int maxFrames = 900);
  // Frames, passing each speaker line with "Jump", until done() holds or
  // maxFrames have run (a boss's opening lines before its fight).
  void PassLinesUntil(const std::function<bool()>& done, int maxFrames = 600);

  // Asks the pilot for its buttons before each frame of the boss's fight,
  // pressing and releasing what changed, until the boss or the hero falls;
  // false when neither did within maxFrames. Every button is let go at the
  // end, with one frame more. afterFrame (when set) runs after each frame
  // of the fight.
  bool PlayPilot(FightPilot& pilot, const EnemyActionCommon& boss, int maxFrames,
                 const std::function<void()>& afterFrame = {});

  // Right held into the box of that name (a story or ability box) until it
  // is taken.
  void TakeBox(const char* name);
  // Frames until the level asks for the next scene.
  void AwaitTheNextScene(int maxFrames);

  // The enemy under the object of that name is dead, or gone.
  static bool Dead(const char* name);
  static DlgCharacter* Speaker();
  static bool SpeakerShown();
  // The component T on the object of that name, or null.
  template <class T>
  static T* NamedOn(const char* name) {
    eng::GameObject* o = eng::Find(name);
    return o ? o->GetComponent<T>() : nullptr;
  }

  // Presses or releases button so that it is held as wanted says; held is
  // the record of what is pressed now, so each change is one edge.
  void SetHeld(const char* button, bool wanted, bool& held);
  // The same for every button a pilot names.
  void HoldAll(const HeldButtons& wanted, HeldButtons& held);

  // A check along the way that does not stop the run: when ok is false,
  // what went wrong is kept (with where the hero stood).
  void Check(bool ok, const std::string& what);
  const std::vector<std::string>& faults() const { return faults_; }
  // The faults kept so far, and none kept any more.
  std::vector<std::string> TakeFaults();

 private:
  LevelDriver& driver_;
  eng::Ref<LevelController> level_;
  eng::Ref<CameraController2> camera_;
  std::vector<std::string> faults_;
};

}  // namespace level_runs
