/*
 * Looks up the level's link and casts it back, giving null for a component of another type.
 */
#include "gameplay/enemies/enemy_level_link.h"

#include "gameplay/core/find_level_link.h"

EnemyLevelLink* EnemyLevelLinkOf(eng::Component* component) { return dynamic_cast<EnemyLevelLink*>(component); }

eng::Component* FindEnemyLevelLink(const std::string& caller) { return FindLevelLink<EnemyLevelLink>(caller); }
