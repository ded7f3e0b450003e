// Portals and the switch that lets every hero form pass through an object.
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "gameplay/hazards/collisions_on_players.h"
#include "gameplay/hazards/portal_action.h"
#include "hazard_fixture.h"
#include "services/common/object_names.h"

namespace hazard_test {
namespace {

// Places the hero and other bodies on portals by hand, lets physics steps report the contacts, and
// reads the travel from the resulting positions. The two portals point at each other, so the tests
// can send the hero over and back and watch the arming flag on each side. The second fixture needs
// no steps for its switching: the component acts when it is enabled, and the result is read from
// the physics engine's ignored pairs.
class PortalTest : public HazardTest {
 protected:
  void SetUp() override {
    HazardTest::SetUp();
    a = Portal("portal_a", 0, 0);
    b = Portal("portal_b", 10, 5);
    a->otherPotral = b;
    b->otherPotral = a;
    Steps(1);
  }
  // A 1 x 1 portal trigger at (x, y).
  PortalAction* Portal(const std::string& name, float x, float y) {
    eng::GameObject* o = eng::CreateObject(name, plane);
    o->transform().setPosition({x, y, 0});
    auto* box = o->AddComponent<eng::BoxCollider2D>();
    box->setSize({1, 1});
    box->setIsTrigger(true);
    return o->AddComponent<PortalAction>();
  }
  void HeroTo(float x, float y) {
    hero->transform().setPosition({x, y, 0});
    // setPosition alone reports no contact; the steps do, so read positions and arming flags after
    // them.
    Steps(3);
  }
  eng::Vec3 HeroAt() const { return hero->transform().position(); }

  PortalAction* a = nullptr;
  PortalAction* b = nullptr;
};

TEST_F(PortalTest, TheHeroArrivesAtTheSameOffsetUnderThePlane) {
  HeroTo(0.2f, 0.1f);
  EXPECT_NEAR(HeroAt().x, 10.2f, 1e-4f);
  EXPECT_NEAR(HeroAt().y, 5.1f, 1e-4f);
  EXPECT_EQ(hero->parent(), plane);
  // Sending does not disarm a portal; the receiving one is disarmed, as the next test shows for B.
  EXPECT_TRUE(a->allowTeleport);
}

TEST_F(PortalTest, TheReceivingPortalWaitsUntilItIsLeft) {
  HeroTo(0.2f, 0);
  // B's box spans x 9.5 to 10.5, so the hero at 10.2 stays inside it through these steps.
  Steps(5);
  EXPECT_NEAR(HeroAt().x, 10.2f, 1e-4f) << "not sent back while it stands in B";
  EXPECT_FALSE(b->allowTeleport);

  // (20, 20) lies outside both boxes, so this move is an exit from B and an entry to nothing.
  HeroTo(20, 20);
  EXPECT_TRUE(b->allowTeleport) << "leaving B arms it again";
  HeroTo(10.2f, 5);
  EXPECT_NEAR(HeroAt().x, 0.2f, 1e-4f) << "entering B again sends it to A";
  EXPECT_NEAR(HeroAt().y, 0, 1e-4f);
}

TEST_F(PortalTest, OnlyTheHeroTravelsAndADisarmedPortalSendsNothing) {
  eng::GameObject* box = Body("box", ObjectTags::kBox, 0.2f, 0);
  Steps(3);
  EXPECT_NEAR(box->transform().position().x, 0.2f, 1e-4f);

  a->SetAllowPort(false);
  HeroTo(-0.3f, 0);
  EXPECT_NEAR(HeroAt().x, -0.3f, 1e-4f);
}

TEST_F(PortalTest, APortalWithoutPartnerWarnsAndKeepsTheHero) {
  a->otherPotral = nullptr;
  // Two entries with an exit between them, yet one warning is expected below: it is given once,
  // not per entry.
  HeroTo(0.2f, 0);
  HeroTo(20, 20);
  HeroTo(0.2f, 0);
  EXPECT_NEAR(HeroAt().x, 0.2f, 1e-4f);
  EXPECT_EQ(Warnings("PortalAction \"portal_a\": no otherPotral"), 1);
}

class CollisionsOnPlayersTest : public HazardTest {
 protected:
  // A form under "50_plane" with a polygon collider (or none).
  eng::GameObject* Form(const std::string& name, bool withPolygon) {
    eng::GameObject* o = eng::CreateObject(name, plane);
    if (withPolygon)
      o->AddComponent<eng::PolygonCollider2D>()->setPoints({{-0.1f, -0.1f}, {0.1f, -0.1f}, {0, 0.1f}});
    return o;
  }
  static bool Ignored(eng::Collider2D* a, eng::GameObject* form) {
    return eng::Physics2D::GetIgnoreCollision(a, form->GetComponent<eng::PolygonCollider2D>());
  }
};

TEST_F(CollisionsOnPlayersTest, SwitchesContactsWithTheFormsThatExist) {
  eng::GameObject* second = Form("form_arrow", true);
  eng::GameObject* bare = Form("form_bare", false);
  // The null entry stands before "form_arrow", so the check on that form also shows that the loop
  // goes on past a null.
  level->players = {hero, nullptr, second, bare};
  eng::GameObject* grating = eng::CreateObject("grating", plane);
  // Built while inactive, so the switcher is first enabled by SetActive(true), when the collider
  // is already there to be found.
  grating->SetActive(false);
  auto* own = grating->AddComponent<eng::BoxCollider2D>();
  auto* switcher = grating->AddComponent<CollisionsOnPlayers>();
  grating->SetActive(true);
  EXPECT_TRUE(Ignored(own, hero));
  EXPECT_TRUE(Ignored(own, second));
  EXPECT_EQ(Warnings("the form \"form_bare\" has no polygon collider"), 1);

  eng::GameObject* later = Form("form_later", true);
  level->players.push_back(later);
  EXPECT_FALSE(Ignored(own, later)) << "a form made later is not affected";

  // isIgnore takes effect on enabling, so it is changed while the component is off.
  switcher->setEnabled(false);
  switcher->isIgnore = false;
  switcher->setEnabled(true);
  EXPECT_FALSE(Ignored(own, hero)) << "enabled with isIgnore off, contacts come back";
  EXPECT_FALSE(Ignored(own, second));
}

TEST_F(CollisionsOnPlayersTest, WithoutColliderOrLevelItWarnsAndDoesNothing) {
  eng::GameObject* bare = eng::CreateObject("grating", plane);
  bare->AddComponent<CollisionsOnPlayers>();
  EXPECT_EQ(Warnings("CollisionsOnPlayers \"grating\": no collider"), 1);

  eng::Destroy(level);
  // The destruction of the level is carried out by a step; "grating_b" gets a collider so that the
  // missing level is what stops it.
  Steps(1);
  eng::GameObject* other = eng::CreateObject("grating_b", plane);
  other->AddComponent<eng::BoxCollider2D>();
  other->AddComponent<CollisionsOnPlayers>();
  EXPECT_EQ(Warnings("CollisionsOnPlayers \"grating_b\": no level controller"), 1);
}

}  // namespace
}  // namespace hazard_test
