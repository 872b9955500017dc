#include "ads/velk_offer_wall.h"

#include "bridge/game_manager.h"
#include "engine/game_object.h"
#include "engine/ui_fields.h"

void Velk_OfferWall::start() {
  engine::fields::show(OfferWall, false);
  if (OfferWall && !GameManager::Instance().SessionAd) {
    checkStarted_ = true;
    startRoutine(CheckOffer());
  }
}

engine::Routine Velk_OfferWall::CheckOffer() {
  // The offer is made no sooner than 2 s into the scene; what it offers is not decided yet.
  co_await engine::wait(2.0);
}

void Velk_OfferWall::ShowRewardedVideo() {}

void Velk_OfferWall::OfferCompleted() {
  GameManager::Instance().SessionAd = true;
  engine::fields::show(OfferWall, false);
}
