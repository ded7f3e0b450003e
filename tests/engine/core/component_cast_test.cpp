// Component lookups by type remember each dynamic type's cast: they must
// still find interfaces behind a second base (a pointer offset), subclasses
// that share their base's type name, and nothing of an unrelated type.
#include <gtest/gtest.h>

#include "engine/core/component_cast.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "support/engine_fixture.h"

namespace eng::test {
namespace {

struct Greeter {
  virtual ~Greeter() = default;
  virtual int Greet() const = 0;
  int padding[7] = {};  // keeps the interface off the object's start
};

class CastBase : public Component {
  ENG_COMPONENT(CastBase)
 public:
  template <class T>
  static void Describe(TypeBuilder<T>& t) {}
};
ENG_REGISTER_COMPONENT(CastBase);

// Registers no name of its own: shares CastBase's type information.
class CastDerived : public CastBase, public Greeter {
 public:
  int Greet() const override { return 42; }
};

class CastOther : public Component {
  ENG_COMPONENT(CastOther)
 public:
  template <class T>
  static void Describe(TypeBuilder<T>& t) {}
};
ENG_REGISTER_COMPONENT(CastOther);

using ComponentCastTest = EngineTest;

TEST_F(ComponentCastTest, AnswersAsDynamicCastForEveryDynamicType) {
  GameObject* a = CreateObject("a");
  auto* base = a->AddComponent<CastBase>();
  auto* derived = a->AddComponent<CastDerived>();
  auto* other = a->AddComponent<CastOther>();
  // Twice each: the first call learns, the second uses what it learned.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(ComponentCast<Greeter>(base), nullptr);
    EXPECT_EQ(ComponentCast<Greeter>(other), nullptr);
    Greeter* g = ComponentCast<Greeter>(derived);
    ASSERT_EQ(g, dynamic_cast<Greeter*>(static_cast<Component*>(derived)));
    EXPECT_EQ(g->Greet(), 42);
    EXPECT_EQ(ComponentCast<CastBase>(derived), derived);
    EXPECT_EQ(ComponentCast<CastDerived>(base), nullptr);
    EXPECT_EQ(ComponentCast<CastOther>(other), other);
    EXPECT_EQ(ComponentCast<CastOther>(nullptr), nullptr);
  }
  EXPECT_EQ(a->GetComponent<Greeter>(), static_cast<Greeter*>(derived));
  EXPECT_EQ(a->GetComponents<CastBase>().size(), 2u);
  EXPECT_EQ(FindObjectsOfType<Greeter>().size(), 1u);
}

}  // namespace
}  // namespace eng::test
