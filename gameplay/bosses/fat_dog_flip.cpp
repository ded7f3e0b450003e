/*
 * Hands the fat dog's clip events to the boss: Flip runs GoFlip, whose draw may leave it unturned,
 * and StopHeadFall runs HeadFallEnd, which restarts the scheduler.
 */
#include "gameplay/bosses/fat_dog_flip.h"

#include "engine/core/type_builder.h"

ENG_REGISTER_COMPONENT(FatDogFlip);

void FatDogFlip::Flip() {
  if (FatDogAction* boss = Controller()) boss->GoFlip();
}

void FatDogFlip::GenerateBomb() {
  if (FatDogAction* boss = Controller()) boss->GenerateBomb();
}

void FatDogFlip::StopHeadFall() {
  if (FatDogAction* boss = Controller()) boss->HeadFallEnd();
}
