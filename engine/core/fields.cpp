/*
 * Reads JSON values into strings, vectors and colours, and wraps the JSON library's queries for
 * the codec templates. Each reader checks the value's kind and size before converting it.
 * LoadContext::Fail throws, so the code after a failed check never runs and the target keeps its
 * old value.
 */
#include "engine/core/fields.h"

#include <cstdio>

#include <nlohmann/json.hpp>

namespace eng {

namespace json_read {
bool IsNull(const Json& j) { return j.is_null(); }
bool IsBool(const Json& j) { return j.is_boolean(); }
bool IsNumber(const Json& j) { return j.is_number(); }
bool IsInteger(const Json& j) { return j.is_number_integer(); }
bool IsString(const Json& j) { return j.is_string(); }
bool IsArray(const Json& j) { return j.is_array(); }
bool IsObject(const Json& j) { return j.is_object(); }
template <class V>
V Get(const Json& j) {
  // The body is visible only in this .cpp, so a V without an explicit instantiation below fails at
  // link time.
  return j.get<V>();
}
template bool Get<bool>(const Json&);
template char Get<char>(const Json&);
template signed char Get<signed char>(const Json&);
template unsigned char Get<unsigned char>(const Json&);
template short Get<short>(const Json&);
template unsigned short Get<unsigned short>(const Json&);
template int Get<int>(const Json&);
template unsigned Get<unsigned>(const Json&);
template long Get<long>(const Json&);
template unsigned long Get<unsigned long>(const Json&);
template long long Get<long long>(const Json&);
template unsigned long long Get<unsigned long long>(const Json&);
template float Get<float>(const Json&);
template double Get<double>(const Json&);
template long double Get<long double>(const Json&);
std::string GetString(const Json& j) { return j.get<std::string>(); }
size_t Size(const Json& j) { return j.size(); }
// The index is not range-checked for arrays; callers must keep i below Size(j).
const Json& At(const Json& j, size_t i) { return j[i]; }
void ForEachMember(const Json& j, const std::function<void(const std::string&, const Json&)>& visit) {
  // it.key() throws on arrays and plain values, so callers test IsObject first.
  for (auto it = j.begin(); it != j.end(); ++it) visit(it.key(), it.value());
}
}  // namespace json_read

void FieldCodec<std::string>::Read(const Json& j, std::string& v, LoadContext& ctx) {
  if (!j.is_string()) ctx.Fail("expected a string");
  v = j.get<std::string>();
}

namespace {
// Callers check the array's length first, since j[i] must exist.
float Num(const Json& j, size_t i, LoadContext& ctx) {
  if (!j[i].is_number()) ctx.Fail("expected numbers in a vector");
  // Must precede the conversion: 1e39 is a valid double but exceeds float's maximum of about
  // 3.4e38.
  if (!NumberFits<float>(j[i])) ctx.Fail("number out of range in a vector");
  return j[i].get<float>();
}
}  // namespace

void FieldCodec<Vec2>::Read(const Json& j, Vec2& v, LoadContext& ctx) {
  if (!j.is_array() || j.size() < 2) ctx.Fail("a Vec2 is [x, y]");
  v = {Num(j, 0, ctx), Num(j, 1, ctx)};
}

void FieldCodec<Vec3>::Read(const Json& j, Vec3& v, LoadContext& ctx) {
  if (!j.is_array() || j.size() < 2 || j.size() > 3) ctx.Fail("a Vec3 is [x, y] or [x, y, z]");
  // Two numbers leave z at 0, so [4, 5] reads as (4, 5, 0).
  v = {Num(j, 0, ctx), Num(j, 1, ctx), j.size() == 3 ? Num(j, 2, ctx) : 0.0f};
}

void FieldCodec<Color>::Read(const Json& j, Color& v, LoadContext& ctx) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    // Alpha starts at 255, so the six-digit form comes out opaque.
    unsigned r = 0, g = 0, b = 0, a = 255;
    int n = 0;
    // The length, counting '#', picks the format; any other length leaves n at 0 and fails below.
    if (s.size() == 7) n = std::sscanf(s.c_str(), "#%02x%02x%02x", &r, &g, &b);
    else if (s.size() == 9) n = std::sscanf(s.c_str(), "#%02x%02x%02x%02x", &r, &g, &b, &a);
    if (n < 3) ctx.Fail("a colour text is #rrggbb or #rrggbbaa");
    // Maps 0..255 to 0..1: "#ff8000" gives 1, 128/255 (about 0.502), 0 and alpha 1.
    v = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    return;
  }
  if (!j.is_array() || j.size() < 3 || j.size() > 4) ctx.Fail("a colour is [r, g, b] or [r, g, b, a]");
  v = {Num(j, 0, ctx), Num(j, 1, ctx), Num(j, 2, ctx), j.size() == 4 ? Num(j, 3, ctx) : 1.0f};
}

}  // namespace eng
