#pragma once
// HeroReleaseLink: lets scenery that hides or removes a piece of the level
// save the hero from going with it. The level controller on "obj_common"
// implements it; a hero that is the piece or lives beneath it (hanging on a
// hook, riding a carrier) lets go and moves back under "50_plane".
namespace eng {
class GameObject;
}

class HeroReleaseLink {
 public:
  virtual ~HeroReleaseLink() = default;
  // A hero that is obj or beneath it lets go; one still beneath it moves
  // under "50_plane" keeping its world placement.
  virtual void ReleasePlayerFrom(eng::GameObject* obj) = 0;

  // The first component of "obj_common" that is a HeroReleaseLink, or null
  // (scenes without a level have none).
  static HeroReleaseLink* Find();
};
