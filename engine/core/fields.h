#pragma once
// Field codecs: how each kind of scene-set field is read from a scene or
// template file and re-pointed after a template is copied.
//
// Supported field types: bool, integers, floats, std::string, enums (as an
// int, or as a name when EnumNames<E> is specialised), Vec2, Vec3, Color,
// Ref<GameObject>, Ref<AnyComponent>, std::vector of any supported type,
// records with a Describe, and assets held as std::shared_ptr<A> where A has
// a static std::shared_ptr<A> Load(const std::string& name).
//
// Reference syntax in files:  null | {"ref": "root/child"} | {"ref": "#id"}
//                             | {"template": "name"}
// A component reference names the object; its first component of the field's
// type is taken.
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/load_error.h"
#include "engine/core/math.h"
#include "engine/core/reflect.h"
#include "engine/core/type_builder.h"

namespace eng {

// What codecs need while a file is read. Created by the scene loader.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  // Records a reference to resolve once the whole file is built.
  virtual void ResolveLater(const Json& spec, std::function<void(GameObject*)> assign) = 0;
  // Throws a LoadError naming the file and the object being read.
  [[noreturn]] virtual void Fail(const std::string& message) = 0;
};

// Maps originals to their copies while a template is instantiated.
class CloneContext {
 public:
  virtual ~CloneContext() = default;
  // The copy of original when it is inside the copied tree, else original.
  virtual Object* Map(Object* original) = 0;
};

// An enum is written by name when EnumNames<E> is specialised (reflect.h).

// The few questions the codecs ask of a JSON value, compiled once in
// fields.cpp: the codecs are instantiated in every .cpp that registers a
// type, and keeping nlohmann-json's templates out of them keeps those files
// light. Each does what the nlohmann::json member of the same meaning does.
namespace json_read {
bool IsNull(const Json& j);
bool IsBool(const Json& j);
bool IsNumber(const Json& j);
bool IsInteger(const Json& j);  // is_number_integer
bool IsString(const Json& j);
bool IsArray(const Json& j);
bool IsObject(const Json& j);
// j.get<V>() for an arithmetic V (instantiated in fields.cpp for each one).
template <class V>
V Get(const Json& j);
std::string GetString(const Json& j);
size_t Size(const Json& j);
const Json& At(const Json& j, size_t i);
// Calls visit(key, value) for each member of an object, in its order.
void ForEachMember(const Json& j, const std::function<void(const std::string&, const Json&)>& visit);
}  // namespace json_read
template <class A>
concept LoadableAsset = requires(const std::string& n) {
  { A::Load(n) } -> std::convertible_to<std::shared_ptr<A>>;
};

// Records (structs with a Describe) read as JSON objects.
template <class R, class Enable>
struct FieldCodec {
  static_assert(Describable<R>, "unsupported field type: give it a Describe or a FieldCodec");
  static void Read(const Json& j, R& v, LoadContext& ctx) {
    if (!json_read::IsObject(j)) ctx.Fail("a record field needs a JSON object");
    const auto& table = RecordFields<R>();
    json_read::ForEachMember(j, [&](const std::string& key, const Json& value) {
      const auto* f = table.Find(key);
      if (!f) ctx.Fail("unknown record field '" + key + "'");
      f->read(v, value, ctx);
    });
  }
  static void Remap(R& v, CloneContext& ctx) {
    for (const auto& f : RecordFields<R>().fields) f.copy(v, v, ctx);
  }
};

// A JSON number that V can hold. Converting one it cannot (1e308 to a float,
// 1e10 to an int) is undefined or lands on infinity, which the physics
// rejects later, far from the file: the reader fails instead.
template <class V>
bool NumberFits(const Json& j) {
  const double d = json_read::Get<double>(j);
  if constexpr (std::is_floating_point_v<V>)
    return std::isfinite(d) && std::fabs(d) <= static_cast<double>(std::numeric_limits<V>::max());
  else
    return d >= static_cast<double>(std::numeric_limits<V>::lowest()) &&
           d < static_cast<double>(std::numeric_limits<V>::max()) + 1.0;
}

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_arithmetic_v<V>>> {
  static void Read(const Json& j, V& v, LoadContext& ctx) {
    if constexpr (std::is_same_v<V, bool>) {
      if (!json_read::IsBool(j)) ctx.Fail("expected true or false");
      v = json_read::Get<bool>(j);
    } else {
      if (!json_read::IsNumber(j)) ctx.Fail("expected a number");
      if (!NumberFits<V>(j)) ctx.Fail("number out of range");
      v = json_read::Get<V>(j);
    }
  }
  static void Remap(V&, CloneContext&) {}
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void Read(const Json& j, E& v, LoadContext& ctx) {
    if (json_read::IsInteger(j)) {
      v = static_cast<E>(json_read::Get<int>(j));
      return;
    }
    if constexpr (NamedEnum<E>) {
      if (json_read::IsString(j)) {
        const std::string text = json_read::GetString(j);
        for (auto& [value, name] : EnumNames<E>::values)
          if (text == name) {
            v = value;
            return;
          }
        ctx.Fail("unknown enum name '" + text + "'");
      }
    }
    ctx.Fail("expected an enum value");
  }
  static void Remap(E&, CloneContext&) {}
};

template <>
struct FieldCodec<std::string> {
  static void Read(const Json& j, std::string& v, LoadContext& ctx);
  static void Remap(std::string&, CloneContext&) {}
};

template <>
struct FieldCodec<Vec2> {
  static void Read(const Json& j, Vec2& v, LoadContext& ctx);
  static void Remap(Vec2&, CloneContext&) {}
};
template <>
struct FieldCodec<Vec3> {
  static void Read(const Json& j, Vec3& v, LoadContext& ctx);
  static void Remap(Vec3&, CloneContext&) {}
};
template <>
struct FieldCodec<Color> {
  // [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
  static void Read(const Json& j, Color& v, LoadContext& ctx);
  static void Remap(Color&, CloneContext&) {}
};

template <class T>
struct FieldCodec<Ref<T>> {
  static void Read(const Json& j, Ref<T>& v, LoadContext& ctx) {
    v.Reset();
    if (json_read::IsNull(j)) return;
    ctx.ResolveLater(j, [&v](GameObject* o) {
      if constexpr (std::is_same_v<T, GameObject>) v = o;
      else v = o ? o->GetComponent<T>() : nullptr;
    });
  }
  static void Remap(Ref<T>& v, CloneContext& ctx) {
    T* raw = v.get();
    if (!raw) return;
    v = dynamic_cast<T*>(ctx.Map(raw));
  }
};

template <class V>
struct FieldCodec<std::vector<V>> {
  static void Read(const Json& j, std::vector<V>& v, LoadContext& ctx) {
    if (!json_read::IsArray(j)) ctx.Fail("expected a list");
    const size_t n = json_read::Size(j);
    v.clear();
    v.resize(n);  // sized once: references resolved later point into it
    for (size_t i = 0; i < n; ++i) FieldCodec<V>::Read(json_read::At(j, i), v[i], ctx);
  }
  static void Remap(std::vector<V>& v, CloneContext& ctx) {
    for (auto& e : v) FieldCodec<V>::Remap(e, ctx);
  }
};

template <class A>
  requires LoadableAsset<A>
struct FieldCodec<std::shared_ptr<A>> {
  static void Read(const Json& j, std::shared_ptr<A>& v, LoadContext& ctx) {
    if (json_read::IsNull(j)) {
      v.reset();
      return;
    }
    if (!json_read::IsString(j)) ctx.Fail("expected an asset name");
    const std::string name = json_read::GetString(j);
    v = A::Load(name);
    if (!v) ctx.Fail("unknown asset '" + name + "'");
  }
  static void Remap(std::shared_ptr<A>&, CloneContext&) {}
};

}  // namespace eng
