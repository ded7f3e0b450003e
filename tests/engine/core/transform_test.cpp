/*
 * Checks the 2D transform hierarchy: moving objects between parents with world or local placement
 * kept, sibling order, and lookup by name or path. Objects are created at the root, given local
 * values, reparented, and then compared through the world matrix or the local values derived from
 * it. No frame is run, so each change must be visible to the very next read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/engine_fixture.h"

namespace eng::test {
namespace {

class TransformTest : public EngineTest {};

// Compares each component with a tolerance of 1e-4, since going through a parent's inverse leaves
// rounding errors.
void ExpectNear(Vec2 a, Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
}

// Placement of the parent; the child's own values are fixed in the test body.
struct ReparentCase {
  Vec3 parentPos;
  float parentRot;
  Vec3 parentScale;
};

class KeepWorldReparent : public EngineTest, public ::testing::WithParamInterface<ReparentCase> {};

// Taking on a parent and leaving it again must both keep the child in place. The local values are
// recomputed each time, so the final check against the starting position and scale also shows that
// nothing was lost on the round trip.
TEST_P(KeepWorldReparent, KeepsWorldPlacement) {
  const auto& c = GetParam();
  GameObject* parent = CreateObject("parent");
  parent->transform().setLocalPosition(c.parentPos);
  parent->transform().setLocalRotation(c.parentRot);
  parent->transform().setLocalScale(c.parentScale);
  GameObject* child = CreateObject("child");
  child->transform().setLocalPosition({2, 1, 0});
  child->transform().setLocalRotation(30);
  child->transform().setLocalScale({1.5f, 0.5f, 1});
  // Comparing the whole matrix covers rotation and mirroring, which position and scale alone could
  // miss.
  Affine2 before = child->transform().worldMatrix();
  child->transform().SetParent(parent, true);
  Affine2 after = child->transform().worldMatrix();
  ExpectNear({after.a, after.b}, {before.a, before.b});
  ExpectNear({after.c, after.d}, {before.c, before.d});
  ExpectNear({after.tx, after.ty}, {before.tx, before.ty});
  child->transform().SetParent(nullptr, true);
  ExpectNear(child->transform().position().xy(), {2, 1});
  ExpectNear(child->transform().lossyScale(), {1.5f, 0.5f});
}

// These parents are chosen so that the result fits a position, a rotation and a scale; with shear
// no such values exist. The last one scales by 0.01, so the child's local position has to grow to
// (200, 100).
INSTANTIATE_TEST_SUITE_P(Parents, KeepWorldReparent,
                         ::testing::Values(ReparentCase{{0, 0, 0}, 0, {1, 1, 1}},
                                           ReparentCase{{5, -3, 0}, 45, {2, 2, 1}},
                                           ReparentCase{{1, 1, 0}, 0, {-1, 1, 1}},   // mirrored
                                           // Mirrored and non-uniform, z scale 0; the rotations
                                           // differ by 90 degrees, so no shear arises.
                                           ReparentCase{{1, 2, 0}, 120, {-2, 0.5f, 0}},
                                           ReparentCase{{0, 0, 0}, 0, {0.01f, 0.01f, 1}}));

TEST_F(TransformTest, MirroredParentGivesNegativeXScaleUnderIt) {
  GameObject* parent = CreateObject("parent");
  parent->transform().setLocalScale({-1, 1, 1});
  GameObject* child = CreateObject("child");
  child->transform().SetParent(parent, true);
  // A half turn with scale (1, -1) would give the same matrix. The test pins down the other
  // solution: x carries the sign and the rotation stays 0.
  EXPECT_NEAR(child->transform().localScale().x, -1, 1e-5f);
  EXPECT_NEAR(child->transform().localScale().y, 1, 1e-5f);
  EXPECT_NEAR(child->transform().localRotation(), 0, 1e-4f);
}

TEST_F(TransformTest, KeepLocalReparentAndWorldPositionSet) {
  GameObject* parent = CreateObject("parent");
  parent->transform().setLocalPosition({10, 0, 0});
  parent->transform().setLocalScale({2, 2, 1});
  GameObject* child = CreateObject("child");
  child->transform().setLocalPosition({1, 1, 0});
  child->transform().SetParent(parent, false);
  // The local (1, 1) is kept, so in the world it becomes 10 + 2 * 1 = 12 and 2 * 1 = 2.
  ExpectNear(child->transform().position().xy(), {12, 2});
  child->transform().setPosition({0, 0, 0});
  // Setting a world position solves for the local one: (0 - 10) / 2 = -5.
  ExpectNear(child->transform().localPosition().xy(), {-5, 0});
}

TEST_F(TransformTest, SiblingIndexInsertsAndShifts) {
  GameObject* parent = CreateObject("p");
  for (const char* n : {"a", "b", "c", "d"}) CreateObject(n, parent);
  // Joins the children's names in sibling order, read afresh on each call.
  auto names = [&] {
    std::string s;
    for (auto& c : parent->children()) s += c->name();
    return s;
  };
  parent->transform().Find("d")->transform().SetAsFirstSibling();
  EXPECT_EQ(names(), "dabc");
  // The index counts after removal: taking d out leaves abc, and inserting at 2 gives abdc.
  parent->transform().Find("d")->transform().SetSiblingIndex(2);
  EXPECT_EQ(names(), "abdc");
  parent->transform().Find("a")->transform().SetAsLastSibling();
  EXPECT_EQ(names(), "bdca");
  EXPECT_EQ(parent->transform().Find("c")->transform().GetSiblingIndex(), 2);
}

TEST_F(TransformTest, FindByNameAndPathIncludesInactiveChildren) {
  GameObject* root = CreateObject("root");
  GameObject* a = CreateObject("a", root);
  GameObject* b = CreateObject("b", a);
  a->SetActive(false);
  EXPECT_EQ(root->transform().Find("a"), a);
  EXPECT_EQ(root->transform().Find("a/b"), b);
  // A plain name matches direct children only; the grandchild b needs its path.
  EXPECT_EQ(root->transform().Find("b"), nullptr);
  EXPECT_EQ(root->transform().Find("a/x"), nullptr);
  // b keeps its own flag but is inactive through its parent.
  EXPECT_FALSE(b->activeInHierarchy());
  EXPECT_TRUE(b->activeSelf());
}

}  // namespace
}  // namespace eng::test
