#pragma once
// AnimationClip: a timeline of keyed values and method-call events, played by
// an Animator state. Clips are written inside animator controller files; the
// file format is documented in animator_controller.h.
//
// Contracts:
//  - A clip is immutable once built and shared between every animator that
//    uses its controller.
//  - length() > 0. Keys and events are sorted by time; event times lie in
//    [0, length].
//  - A curve drives exactly one channel (position.y, colour alpha, ...) of
//    one object: the animator's own object or a child named by path. Writing
//    a channel leaves every other channel of that object alone.
#include <memory>
#include <string>
#include <vector>

namespace eng {

class JsonNode;

// The channel a curve drives. Position and scale are local; rotation is the
// local z rotation in degrees; colours go to the object's VisualTarget.
enum class ClipProperty {
  PositionX, PositionY, PositionZ,
  ScaleX, ScaleY, ScaleZ,
  Rotation,
  ColorR, ColorG, ColorB, ColorA,
  Active,  // the active flag of a child (never the animator's own object)
  Sprite,  // the VisualTarget's sprite by id
};

struct CurveKey {
  float time = 0;
  float value = 0;  // Active: 0 or 1
};

struct SpriteKey {
  float time = 0;
  std::string spriteId;
};

struct ClipCurve {
  std::string path;  // child path from the animator's object; "" = the object itself
  ClipProperty property = ClipProperty::PositionX;
  bool stepped = false;  // hold each key until the next one instead of interpolating
  std::vector<CurveKey> keys;         // every property but Sprite
  std::vector<SpriteKey> spriteKeys;  // Sprite only

  // The value at clip time t: the first key before the first, the last after
  // the last, linear (or held) in between.
  float SampleValue(float t) const;
  const std::string& SampleSprite(float t) const;
};

// The optional argument a clip event hands to its method.
struct ClipEventArg {
  enum class Kind { None, Int, Float, String, Object };
  Kind kind = Kind::None;
  int intValue = 0;
  float floatValue = 0;
  // String: the text. Object: a child path from the animator's object ("."
  // is the object itself) or, with objectIsTemplate, a template name.
  std::string text;
  bool objectIsTemplate = false;
};

struct ClipEvent {
  float time = 0;
  std::string method;
  ClipEventArg arg;
};

// One passing of an event by the playhead, for a clip that may have looped.
struct ClipEventHit {
  double time = 0;  // state time of the passing
  long long loop = 0;
  int eventIndex = 0;
};

class AnimationClip {
 public:
  // Reads a clip object (see animator_controller.h). Throws
  // AnimationFormatError naming the path of the bad value.
  static std::shared_ptr<AnimationClip> Parse(const JsonNode& node, const std::string& name);
  // The stand-in for a state without a clip: a looping second of nothing.
  static std::shared_ptr<const AnimationClip> Empty();

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool loop() const { return loop_; }
  const std::vector<ClipEvent>& events() const { return events_; }
  const std::vector<ClipCurve>& curves() const { return curves_; }

  // Appends, in time order, the events the playhead passes when the state
  // time moves from `from` to `to` (from < to): event times in (from, to],
  // repeated every loop for a looping clip, once for a clip that does not
  // loop. Events at time 0 are not included here for the first pass: they
  // belong to entering the state (see EventsAtEntry). Stops after maxHits and
  // returns false when some were left out.
  bool CollectEvents(double from, double to, std::vector<ClipEventHit>& out, size_t maxHits) const;
  // Indices of the events at time 0, fired when a state playing this clip is
  // entered.
  std::vector<int> EventsAtEntry() const;
  // The clip time shown at state time t: wrapped for a loop, clamped at the
  // end otherwise.
  float SampleTime(double stateTime) const;

 private:
  std::string name_;
  float length_ = 1;
  bool loop_ = false;
  std::vector<ClipEvent> events_;
  std::vector<ClipCurve> curves_;
};

}  // namespace eng
