// Drawn motion: frames come 60 a second and physics steps 50 a second, so
// what is drawn places moving bodies (and what hangs under them) between
// their last two steps, while the transforms stay the simulated truth. A
// pose set by code is drawn as it is, never smeared from the old one.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/step_motion.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/placeholder_art.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/frame_probe.h"
#include "tests/support/engine_fixture.h"

namespace eng {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSpeed = 3;             // world units per second
const Vec2 kChildOffset{0.5f, 0.25f};   // a sprite's place under its body

float DrawnX(const GameObject* o) { return StepMotion::DrawnPosition(*o).x; }

// The per-frame advances of a series of readings.
std::vector<float> Advances(const std::vector<float>& readings) {
  std::vector<float> out;
  for (size_t i = 1; i < readings.size(); ++i) out.push_back(readings[i] - readings[i - 1]);
  return out;
}

class DrawnMotionTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine().GetSystem<PhysicsWorld>().setGravity({0, 0});
  }
  // A body at `at` moving right at kSpeed, with a child at kChildOffset.
  Rigidbody2D* Mover(RigidbodyType2D type, Vec2 at = {0, 0}, GameObject* parent = nullptr) {
    GameObject* o = CreateObject("mover", parent);
    o->transform().setPosition({at.x, at.y, 0});
    auto* rb = o->AddComponent<Rigidbody2D>();
    rb->setBodyType(type);
    rb->setVelocity({kSpeed, 0});
    GameObject* child = CreateObject("child", o);
    child->transform().setLocalPosition({kChildOffset.x, kChildOffset.y, 0});
    return rb;
  }
  GameObject* ChildOf(Rigidbody2D* rb) { return rb->transform().GetChild(0); }
  void Frame() { engine().RunFrame(kFrame); }
};

// --- even advance ------------------------------------------------------------

class DrawnMotionBodyTypes : public DrawnMotionTest, public ::testing::WithParamInterface<RigidbodyType2D> {};

TEST_P(DrawnMotionBodyTypes, BodyAtConstantSpeedAdvancesEvenlyOnEveryDrawnFrame) {
  Rigidbody2D* rb = Mover(GetParam());
  Frames(3);  // under way
  std::vector<float> drawn, logical;
  for (int i = 0; i < 120; ++i) {
    Frame();
    drawn.push_back(DrawnX(rb->gameObject()));
    logical.push_back(rb->transform().position().x);
    Vec2 childDrawn = StepMotion::DrawnPosition(*ChildOf(rb));
    EXPECT_NEAR(childDrawn.x - drawn.back(), kChildOffset.x, 1e-4f) << "frame " << i;
    EXPECT_NEAR(childDrawn.y - StepMotion::DrawnPosition(*rb->gameObject()).y, kChildOffset.y, 1e-4f);
  }
  for (size_t i = 0; i < Advances(drawn).size(); ++i)
    EXPECT_NEAR(Advances(drawn)[i], kSpeed * kFrame, 0.1f * kSpeed * kFrame) << "frame " << i + 1;
  // The transforms still move in whole steps: one frame in six takes none.
  int standing = 0;
  for (float a : Advances(logical)) standing += a == 0;
  EXPECT_EQ(standing, 20);
}

INSTANTIATE_TEST_SUITE_P(Moving, DrawnMotionBodyTypes,
                         ::testing::Values(RigidbodyType2D::Dynamic, RigidbodyType2D::Kinematic),
                         [](const auto& info) { return info.param == RigidbodyType2D::Dynamic ? "Dynamic" : "Kinematic"; });

TEST_F(DrawnMotionTest, SpinningBodyTurnsEvenlyAndCarriesItsChildRound) {
  Rigidbody2D* rb = Mover(RigidbodyType2D::Kinematic);
  rb->setVelocity({0, 0});
  rb->setAngularVelocity(90);
  Frames(3);
  std::vector<float> turned;
  for (int i = 0; i < 60; ++i) {
    Frame();
    Vec2 t, s;
    float degrees = 0;
    StepMotion::DrawnWorldMatrix(*rb->gameObject()).Decompose(t, degrees, s);
    turned.push_back(degrees);
    // The child keeps its distance from the drawn centre as it goes round.
    Vec2 arm = StepMotion::DrawnPosition(*ChildOf(rb)) - t;
    EXPECT_NEAR(arm.Length(), kChildOffset.Length(), 1e-4f);
  }
  for (float a : Advances(turned)) EXPECT_NEAR(a, 90 * kFrame, 0.1f * 90 * kFrame);
}

TEST_F(DrawnMotionTest, DrawnPoseTrailsTheSimulatedOneByLessThanAStep) {
  Rigidbody2D* rb = Mover(RigidbodyType2D::Kinematic);
  for (int i = 0; i < 30; ++i) {
    Frame();
    float behind = rb->transform().position().x - DrawnX(rb->gameObject());
    EXPECT_GE(behind, -1e-5f);
    EXPECT_LE(behind, kSpeed * 0.02f + 1e-5f);
  }
}

TEST_F(DrawnMotionTest, PausedTimeHoldsThePictureStill) {
  Rigidbody2D* rb = Mover(RigidbodyType2D::Kinematic);
  Frames(8);
  float before = DrawnX(rb->gameObject());
  Time::setTimeScale(0);
  Frames(5);
  EXPECT_FLOAT_EQ(DrawnX(rb->gameObject()), before);
  Time::setTimeScale(1);
}

TEST_F(DrawnMotionTest, ObjectsOffBodiesAreDrawnWhereTheyStand) {
  Mover(RigidbodyType2D::Kinematic);
  GameObject* still = CreateObject("still");
  still->transform().setPosition({2, 1, 0});
  for (int i = 0; i < 10; ++i) {
    Frame();
    EXPECT_EQ(StepMotion::DrawnPosition(*still), (Vec2{2, 1}));
  }
}

TEST_F(DrawnMotionTest, FrameOffsetHoldsForItsFrameWhileTheObjectStaysPut) {
  GameObject* box = CreateObject("box");
  box->transform().setPosition({2, 1, 0});
  CreateObject("inside", box)->transform().setLocalPosition({1, 0, 0});
  Frame();
  StepMotion::OffsetThisFrame(*box, {0.25f, -0.5f});
  EXPECT_EQ(StepMotion::DrawnPosition(*box), (Vec2{2.25f, 0.5f}));
  EXPECT_EQ(StepMotion::DrawnPosition(*box->transform().GetChild(0)), (Vec2{3.25f, 0.5f}));

  box->transform().setPosition({4, 1, 0});  // moved again: drawn where it stands
  EXPECT_EQ(StepMotion::DrawnPosition(*box), (Vec2{4, 1}));

  StepMotion::OffsetThisFrame(*box, {0.25f, 0});
  Frame();  // the next frame needs an offset of its own
  EXPECT_EQ(StepMotion::DrawnPosition(*box), (Vec2{4, 1}));
}

// --- teleports ---------------------------------------------------------------

struct TeleportCase {
  const char* name;
  // Puts the body (or its parent) far away by code; returns the body that
  // is there now.
  std::function<Rigidbody2D*(Rigidbody2D*)> teleport;
};

void PrintTo(const TeleportCase& c, std::ostream* os) { *os << c.name; }

const Vec2 kFarAway{50, 3};

class DrawnMotionTeleports : public DrawnMotionTest, public ::testing::WithParamInterface<TeleportCase> {};

TEST_P(DrawnMotionTeleports, DrawnPoseJumpsToTheNewPoseWithoutPassingBetween) {
  GameObject* holder = CreateObject("holder");
  Rigidbody2D* rb = Mover(RigidbodyType2D::Kinematic, {0, 0}, holder);
  for (int i = 0; i < 10; ++i) Frame();
  ASSERT_NE(DrawnX(rb->gameObject()), rb->transform().position().x) << "the case must start mid-step";

  rb = GetParam().teleport(rb);
  Vec2 landed = rb->transform().position().xy();
  ASSERT_GT(landed.x, kFarAway.x - 1);
  EXPECT_EQ(StepMotion::DrawnPosition(*rb->gameObject()), landed) << "drawn at once where it was put";
  EXPECT_NEAR(StepMotion::DrawnPosition(*ChildOf(rb)).x, landed.x + kChildOffset.x, 1e-4f);

  // The next frame's steps start from the new pose: the drawn pose lies
  // between it and the simulated one, nowhere near the way from the old one.
  for (int i = 0; i < 6; ++i) {
    Frame();
    float drawn = DrawnX(rb->gameObject());
    EXPECT_GE(drawn, landed.x - 1e-4f) << "frame " << i;
    EXPECT_LE(drawn, rb->transform().position().x + 1e-4f) << "frame " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    ByCode, DrawnMotionTeleports,
    ::testing::Values(
        TeleportCase{"position_set",
                     [](Rigidbody2D* rb) {
                       rb->transform().setPosition({kFarAway.x, kFarAway.y, 0});
                       return rb;
                     }},
        TeleportCase{"parent_moved",
                     [](Rigidbody2D* rb) {
                       rb->gameObject()->parent()->transform().setPosition({kFarAway.x, kFarAway.y, 0});
                       return rb;
                     }},
        TeleportCase{"body_reenabled_elsewhere",
                     [](Rigidbody2D* rb) {
                       rb->setEnabled(false);
                       rb->transform().setPosition({kFarAway.x, kFarAway.y, 0});
                       rb->setEnabled(true);
                       return rb;
                     }},
        TeleportCase{"object_replaced_by_a_copy",
                     [](Rigidbody2D* rb) {
                       // A form switch: the old object goes, a new one stands elsewhere.
                       GameObject* copy = Instantiate(rb->gameObject());
                       copy->transform().setPosition({kFarAway.x, kFarAway.y, 0});
                       Destroy(rb->gameObject());
                       return copy->GetComponent<Rigidbody2D>();
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

// --- drawing and the truth -----------------------------------------------------

bool NearWhite(Pixel p) { return p.r > 200 && p.g > 200 && p.b > 200; }

// The middle of the bright run on row y (the placeholder's border is darker
// on both sides alike), or -1 when the row has none.
float BrightMiddle(const test::FrameProbe& frame, int y) {
  int first = -1, last = -1;
  for (int x = 0; x < frame.width(); ++x)
    if (NearWhite(frame.At(x, y))) {
      if (first < 0) first = x;
      last = x;
    }
  return first < 0 ? -1 : (first + last + 1) / 2.0f;
}

// --- riders on what code moves -----------------------------------------------

// Moves its object right at kSpeed in fixed steps by setting the transform,
// as a level's platform mover does, and records each step.
class StepMover : public Component {
  ENG_COMPONENT(StepMover)
 public:
  void FixedUpdate() override {
    StepMotion::Pose before = StepMotion::PoseOf(transform());
    Vec3 at = transform().position();
    transform().setPosition({at.x + kSpeed * 0.02f, at.y, 0});
    StepMotion::Record(*gameObject(), before, StepMotion::PoseOf(transform()));
  }
};
ENG_DEFINE_TYPE_INFO(StepMover)

struct RiderCase {
  const char* name;
  bool platformHasBody;  // a kinematic body the physics records again after the mover
};

class DrawnMotionRiders : public DrawnMotionTest, public ::testing::WithParamInterface<RiderCase> {};

TEST_P(DrawnMotionRiders, ARiderIsDrawnMovingWithThePlatformItStandsOn) {
  GameObject* platform = CreateObject("platform");
  platform->AddComponent<StepMover>();
  if (GetParam().platformHasBody) platform->AddComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Kinematic);
  Rigidbody2D* rider = Mover(RigidbodyType2D::Dynamic, {0.5f, 0.5f}, platform);
  rider->setVelocity({0, 0});
  Frames(3);
  std::vector<float> drawn;
  for (int i = 0; i < 60; ++i) {
    Frame();
    drawn.push_back(DrawnX(platform));
    EXPECT_NEAR(DrawnX(rider->gameObject()) - DrawnX(platform), 0.5f, 1e-4f) << "frame " << i;
  }
  for (float a : Advances(drawn)) EXPECT_NEAR(a, kSpeed * kFrame, 0.1f * kSpeed * kFrame);
}

INSTANTIATE_TEST_SUITE_P(Carried, DrawnMotionRiders,
                         ::testing::Values(RiderCase{"PlainPlatform", false}, RiderCase{"KinematicPlatform", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawnMotionTest, FrameDrawsChildSpritesAtTheDrawnPoseAndLeavesTransformsAlone) {
  auto& render = engine().GetSystem<RenderSystem>();
  render.SetResolution(640, 360);
  auto* cam = CreateObject("Camera")->AddComponent<Camera>();
  cam->orthographicSize = 2;  // 90 px per unit
  cam->backgroundColor = Color::Black();
  Rigidbody2D* rb = Mover(RigidbodyType2D::Kinematic, {-1, 0});
  auto* sprite = ChildOf(rb)->AddComponent<SpriteRenderer>();
  sprite->sprite = Sprite::MakePlaceholder("box", PlaceholderArt{PlaceholderShape::Rect, Color::White(), 50, 50, ""});

  // Until a frame falls a good part of a step behind the simulation.
  for (int i = 0; i < 30 && rb->transform().position().x - DrawnX(rb->gameObject()) < 0.05f; ++i) Frame();
  Vec3 local = ChildOf(rb)->transform().localPosition();
  Vec3 truth = rb->transform().position();
  Quad logical, drawn;
  ASSERT_TRUE(sprite->WorldCorners(logical) && sprite->DrawnCorners(drawn));
  ASSERT_GT(logical[0].x - drawn[0].x, 0.05f);

  test::FrameProbe frame(render);
  ASSERT_TRUE(frame.ok());
  Affine2 view;
  ASSERT_TRUE(cam->DrawnWorldToScreenMatrix(640, 360, view));
  Vec2 drawnMiddle = view.Apply((drawn[0] + drawn[2]) * 0.5f);
  Vec2 logicalMiddle = view.Apply((logical[0] + logical[2]) * 0.5f);
  float seen = BrightMiddle(frame, static_cast<int>(drawnMiddle.y));
  EXPECT_NEAR(seen, drawnMiddle.x, 1.0f) << "drawn where StepMotion places it";
  EXPECT_GT(logicalMiddle.x - seen, 3.5f) << "not at the last step's pose";

  EXPECT_EQ(ChildOf(rb)->transform().localPosition(), local);
  EXPECT_EQ(rb->transform().position(), truth);
}

}  // namespace
}  // namespace eng
