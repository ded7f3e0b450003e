#include "engine/core/fields.h"

#include <cstdio>

namespace eng {

namespace {
float Num(const Json& j, size_t i, LoadContext& ctx) {
  if (!j[i].is_number()) ctx.Fail("expected numbers in a vector");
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
  v = {Num(j, 0, ctx), Num(j, 1, ctx), j.size() == 3 ? Num(j, 2, ctx) : 0.0f};
}

void FieldCodec<Color>::Read(const Json& j, Color& v, LoadContext& ctx) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    unsigned r = 0, g = 0, b = 0, a = 255;
    int n = 0;
    if (s.size() == 7) n = std::sscanf(s.c_str(), "#%02x%02x%02x", &r, &g, &b);
    else if (s.size() == 9) n = std::sscanf(s.c_str(), "#%02x%02x%02x%02x", &r, &g, &b, &a);
    if (n < 3) ctx.Fail("a colour text is #rrggbb or #rrggbbaa");
    v = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    return;
  }
  if (!j.is_array() || j.size() < 3 || j.size() > 4) ctx.Fail("a colour is [r, g, b] or [r, g, b, a]");
  v = {Num(j, 0, ctx), Num(j, 1, ctx), Num(j, 2, ctx), j.size() == 4 ? Num(j, 3, ctx) : 1.0f};
}

}  // namespace eng
