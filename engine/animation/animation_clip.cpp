/*
 * Turns the JSON form of a clip into curves and events, and answers what the clip shows or passes
 * at a given time. Parse rejects bad input through the node's Fail, and the sampling code relies
 * on what it enforces: keys in time order, a length above 0 and events sorted by time. Two kinds
 * of time are in use: SampleTime folds an ever-growing state time into a clip time, which the
 * curves are sampled with, while CollectEvents works on state times directly.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/json_node.h"

namespace eng {

namespace {

// A property name in a file and the channels it drives. Vector and colour
// properties fan out into one curve per component so that each channel is
// written on its own.
struct PropertyName {
  const char* name;
  std::vector<ClipProperty> channels;
};

const std::vector<PropertyName>& PropertyNames() {
  using P = ClipProperty;
  // The order of channels is the order of the numbers in a key value, so the second number of
  // "position" drives PositionY. The first channel also decides how ReadKeyComponents reads the
  // value.
  static const std::vector<PropertyName> names = {
      {"position.x", {P::PositionX}}, {"position.y", {P::PositionY}}, {"position.z", {P::PositionZ}},
      {"position", {P::PositionX, P::PositionY, P::PositionZ}},
      {"scale.x", {P::ScaleX}}, {"scale.y", {P::ScaleY}}, {"scale.z", {P::ScaleZ}},
      {"scale", {P::ScaleX, P::ScaleY, P::ScaleZ}},
      {"rotation", {P::Rotation}},
      {"color.r", {P::ColorR}}, {"color.g", {P::ColorG}}, {"color.b", {P::ColorB}}, {"color.a", {P::ColorA}},
      {"alpha", {P::ColorA}},
      {"color", {P::ColorR, P::ColorG, P::ColorB, P::ColorA}},
      {"active", {P::Active}},
      {"sprite", {P::Sprite}},
  };
  return names;
}

// Gives -1 for anything but a hex digit, which ReadColorComponents turns into a failure.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A colour key value: [r, g, b], [r, g, b, a] or "#rrggbb" / "#rrggbbaa".
std::vector<float> ReadColorComponents(const JsonNode& v) {
  if (v.json().is_string()) {
    std::string s = v.String();
    if (s.size() != 7 && s.size() != 9) v.Fail("a colour string is #rrggbb or #rrggbbaa");
    if (s[0] != '#') v.Fail("a colour string starts with #");
    std::vector<float> out;
    // Pairs start after the #, and the length check above guarantees that each is complete.
    // "#ff8000" gives 255, 128 and 0, stored as 1, about 0.502 and 0.
    for (size_t i = 1; i < s.size(); i += 2) {
      int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
      if (hi < 0 || lo < 0) v.Fail("bad hex digit in colour");
      out.push_back(static_cast<float>(hi * 16 + lo) / 255.0f);
    }
    return out;
  }
  size_t n = v.ListSize();
  if (n != 3 && n != 4) v.Fail("a colour is [r, g, b] or [r, g, b, a]");
  std::vector<float> out;
  for (size_t i = 0; i < n; ++i) out.push_back(v.Element(i).Number());
  return out;
}

// The components of one key value for a property with `channels` channels.
std::vector<float> ReadKeyComponents(const JsonNode& v, const PropertyName& prop) {
  // The first channel stands for the whole property. A single channel takes a bare number, or a
  // boolean for Active; sprites never get here, because ParseCurve handles them earlier.
  ClipProperty first = prop.channels.front();
  if (prop.channels.size() == 1) {
    if (first == ClipProperty::Active) return {v.Boolean() ? 1.0f : 0.0f};
    return {v.Number()};
  }
  if (first == ClipProperty::ColorR) return ReadColorComponents(v);
  size_t n = v.ListSize();
  if (n != 2 && n != 3) v.Fail("a vector is [x, y] or [x, y, z]");
  std::vector<float> out;
  for (size_t i = 0; i < n; ++i) out.push_back(v.Element(i).Number());
  return out;
}

// Equal times are accepted, so two keys at one time make a sudden jump. The caller hands the
// returned time back as previous for the next key.
float ReadKeyTime(const JsonNode& key, float previous) {
  float t = key.Element(0).Number();
  if (t < 0) key.Fail("key time must not be negative");
  if (t < previous) key.Fail("keys must be in time order");
  return t;
}

// Appends the curves made from one JSON curve and raises latestTime to its last key's time, which
// Parse may need as the clip length.
void ParseCurve(const JsonNode& node, std::vector<ClipCurve>& out, float& latestTime) {
  node.RejectUnknownKeys({"property", "path", "interpolation", "keys"});
  std::string propName = node.At("property").String();
  const auto& names = PropertyNames();
  auto prop = std::find_if(names.begin(), names.end(), [&](const PropertyName& p) { return propName == p.name; });
  if (prop == names.end()) node.At("property").Fail("unknown property '" + propName + "'");

  ClipCurve base;
  base.path = node.StringOr("path", "");
  base.property = prop->channels.front();
  std::string interpolation = node.StringOr("interpolation", "linear");
  if (interpolation != "linear" && interpolation != "step") node.At("interpolation").Fail("expected \"linear\" or \"step\"");
  // Flags and sprites have no in-between values.
  base.stepped = interpolation == "step" || base.property == ClipProperty::Active || base.property == ClipProperty::Sprite;
  // Switching off the animator's own object from its own clip would stop the
  // clip that is supposed to switch it back on.
  if (base.property == ClipProperty::Active && (base.path.empty() || base.path == "."))
    node.Fail("an active curve needs the path of a child");

  JsonNode keys = node.At("keys");
  size_t count = keys.ListSize();
  if (count == 0) keys.Fail("a curve needs at least one key");

  // Sprite keys hold ids instead of numbers, so they skip the split into components and go out as
  // one curve.
  if (base.property == ClipProperty::Sprite) {
    float previous = 0;
    for (size_t i = 0; i < count; ++i) {
      JsonNode key = keys.Element(i);
      if (key.ListSize() != 2) key.Fail("a key is [time, value]");
      previous = ReadKeyTime(key, previous);
      base.spriteKeys.push_back({previous, key.Element(1).String()});
    }
    latestTime = std::max(latestTime, previous);
    out.push_back(std::move(base));
    return;
  }

  // Read every key's components, then deal them out to one curve per channel.
  std::vector<float> times;
  std::vector<std::vector<float>> values;
  float previous = 0;
  for (size_t i = 0; i < count; ++i) {
    JsonNode key = keys.Element(i);
    if (key.ListSize() != 2) key.Fail("a key is [time, value]");
    previous = ReadKeyTime(key, previous);
    times.push_back(previous);
    values.push_back(ReadKeyComponents(key.Element(1), *prop));
    // The loop below reads every key with the first key's component count, so a curve mixing [x,
    // y] and [x, y, z] has to stop here.
    if (values.back().size() != values.front().size()) key.Fail("every key of a curve needs the same number of components");
  }
  latestTime = std::max(latestTime, previous);
  // The keys, not the property, decide how many curves come out: "color" with three numbers drives
  // R, G and B and leaves alpha alone, and "position" with two leaves Z alone.
  size_t channels = values.front().size();
  for (size_t c = 0; c < channels; ++c) {
    ClipCurve curve = base;
    curve.property = prop->channels[c];
    for (size_t i = 0; i < count; ++i) curve.keys.push_back({times[i], values[i][c]});
    out.push_back(std::move(curve));
  }
}

// The argument's kind follows from which key is present, and no key leaves it at None. The count
// at the end rejects an event that gives two. The time is not checked here, because the clip
// length is not known until Parse has read everything.
ClipEvent ParseEvent(const JsonNode& node) {
  node.RejectUnknownKeys({"time", "method", "int", "float", "string", "object"});
  ClipEvent e;
  e.time = node.At("time").Number();
  e.method = node.At("method").String();
  if (e.method.empty()) node.At("method").Fail("an event needs a method name");
  int argCount = 0;
  if (node.Has("int")) {
    e.arg.kind = ClipEventArg::Kind::Int;
    e.arg.intValue = node.At("int").Integer();
    ++argCount;
  }
  if (node.Has("float")) {
    e.arg.kind = ClipEventArg::Kind::Float;
    e.arg.floatValue = node.At("float").Number();
    ++argCount;
  }
  if (node.Has("string")) {
    e.arg.kind = ClipEventArg::Kind::String;
    e.arg.text = node.At("string").String();
    ++argCount;
  }
  if (node.Has("object")) {
    JsonNode obj = node.At("object");
    e.arg.kind = ClipEventArg::Kind::Object;
    if (obj.json().is_object()) {
      obj.RejectUnknownKeys({"template"});
      e.arg.text = obj.At("template").String();
      e.arg.objectIsTemplate = true;
    } else {
      e.arg.text = obj.String();
    }
    ++argCount;
  }
  if (argCount > 1) node.Fail("an event takes at most one argument");
  return e;
}

}  // namespace

// With linear keys (0, 10) and (2, 20), t = 0.5 gives u = 0.25 and a value of 12.5; a stepped
// curve still gives 10. A curve without keys gives 0.
float ClipCurve::SampleValue(float t) const {
  if (keys.empty()) return 0;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // The first key after t; the one before it starts the segment.
  auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const CurveKey& k) { return v < k.time; });
  // The range checks above leave t strictly between the first and last key times, so next is
  // neither the beginning nor the end and has a key before it.
  auto prev = next - 1;
  if (stepped) return prev->value;
  float span = next->time - prev->time;
  if (span <= 0) return next->value;
  float u = (t - prev->time) / span;
  return prev->value + (next->value - prev->value) * u;
}

// The reference points into this curve or at a static empty string, so it must not outlive the
// curve. A time exactly on a key shows that key's sprite, and a time before the first key shows
// the first.
const std::string& ClipCurve::SampleSprite(float t) const {
  static const std::string none;
  if (spriteKeys.empty()) return none;
  auto next = std::upper_bound(spriteKeys.begin(), spriteKeys.end(), t,
                               [](float v, const SpriteKey& k) { return v < k.time; });
  if (next == spriteKeys.begin()) return spriteKeys.front().spriteId;
  return (next - 1)->spriteId;
}

// Curves and events are read before the length, because the latest time among them becomes the
// length when the file gives none.
std::shared_ptr<AnimationClip> AnimationClip::Parse(const JsonNode& node, const std::string& name) {
  node.RejectUnknownKeys({"length", "loop", "events", "curves"});
  auto clip = std::make_shared<AnimationClip>();
  clip->name_ = name;
  clip->loop_ = node.BooleanOr("loop", false);

  float latest = 0;
  if (node.Has("curves")) {
    JsonNode curves = node.At("curves");
    for (size_t i = 0; i < curves.ListSize(); ++i) ParseCurve(curves.Element(i), clip->curves_, latest);
  }
  if (node.Has("events")) {
    JsonNode events = node.At("events");
    for (size_t i = 0; i < events.ListSize(); ++i) {
      clip->events_.push_back(ParseEvent(events.Element(i)));
      latest = std::max(latest, clip->events_.back().time);
    }
  }

  // Curve keys may lie past a given length; only event times are checked against it.
  if (node.Has("length")) {
    clip->length_ = node.At("length").Number();
    if (clip->length_ <= 0) node.At("length").Fail("a clip length must be greater than 0");
  } else {
    clip->length_ = latest;
    if (clip->length_ <= 0) node.Fail("a clip needs a length greater than 0 (give \"length\")");
  }
  // Runs before the sort, while index i still matches the element's place in the file, so the
  // failure names the right event.
  for (size_t i = 0; i < clip->events_.size(); ++i) {
    float t = clip->events_[i].time;
    if (t < 0 || t > clip->length_)
      node.At("events").Element(i).Fail("event time must lie between 0 and the clip length");
  }
  // A stable sort keeps events that share a time in file order, the order in which CollectEvents
  // reports them.
  std::stable_sort(clip->events_.begin(), clip->events_.end(),
                   [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  return clip;
}

// The length must not be 0 even with nothing to play, since SampleTime divides by it for a looping
// clip. One shared instance serves every caller.
std::shared_ptr<const AnimationClip> AnimationClip::Empty() {
  static const std::shared_ptr<const AnimationClip> empty = [] {
    auto c = std::make_shared<AnimationClip>();
    c->name_ = "(none)";
    c->length_ = 1;
    c->loop_ = true;
    return c;
  }();
  return empty;
}

// The interval leaves out from and includes to, so calls that pass the last to as the next from
// report an event on the boundary once.
bool AnimationClip::CollectEvents(double from, double to, std::vector<ClipEventHit>& out, size_t maxHits) const {
  if (!(to > from) || events_.empty()) return true;
  size_t added = 0;
  auto add = [&](double time, long long loop, size_t index) {
    // The limit counts what this call adds, not what out already holds.
    if (added >= maxHits) return false;
    out.push_back({time, loop, static_cast<int>(index)});
    ++added;
    return true;
  };
  if (!loop_) {
    for (size_t i = 0; i < events_.size(); ++i) {
      double t = events_[i].time;
      if (t > from && t <= to && !add(t, 0, i)) return false;
    }
    return true;
  }
  // Walk the passes the interval touches; the end event of one pass comes
  // before the start event of the next even though both share a time.
  const double length = length_;
  // Starting a pass early does no harm, as the interval test drops hits outside it, and max keeps
  // pass numbers from going negative. With length 2, from 3.5 and to 4, k runs from 0 to 2: an
  // event at time 2 hits at 4 in pass 1, then one at time 0 hits at 4 in pass 2.
  long long firstLoop = std::max<long long>(0, static_cast<long long>(std::floor(from / length)) - 1);
  long long lastLoop = static_cast<long long>(std::floor(to / length));
  for (long long k = firstLoop; k <= lastLoop; ++k) {
    for (size_t i = 0; i < events_.size(); ++i) {
      double t = events_[i].time + static_cast<double>(k) * length;
      if (t > from && t <= to && !add(t, k, i)) return false;
    }
  }
  return true;
}

// Events are sorted, so the loop can stop at the first one later than 0.
std::vector<int> AnimationClip::EventsAtEntry() const {
  std::vector<int> out;
  for (size_t i = 0; i < events_.size() && events_[i].time <= 0; ++i) out.push_back(static_cast<int>(i));
  return out;
}

// Zero, negative and NaN state times give 0. With length 2, a state time of 5 shows 1 when looping
// and 2 otherwise, while a loop at exactly 2 is back at 0. The wrap is done in double and narrowed
// afterwards, which keeps precision when a state has run for long.
float AnimationClip::SampleTime(double stateTime) const {
  if (!(stateTime > 0)) return 0;
  if (loop_) return static_cast<float>(std::fmod(stateTime, static_cast<double>(length_)));
  return static_cast<float>(std::min(stateTime, static_cast<double>(length_)));
}

}  // namespace eng
