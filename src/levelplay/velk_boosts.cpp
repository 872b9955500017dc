// The duel screen's boosts: health (+25) and power (+15) bought with coins,
// each purchase raising that boost's price by 50. A button whose price the
// coins do not reach offers a rewarded video instead, which pays coins, not
// the boost; its decoration then shows those coins, not the boost.
#include <string>

#include "ads/rewarded_video.h"
#include "duel/duel_support.h"
#include "duel/game_controller.h"
#include "duel/player_controller.h"
#include "engine/log.h"
#include "engine/ui.h"
#include "engine/ui_fields.h"
#include "levelplay/velk_game_controller.h"
#include "persistence/save_coins.h"
#include "persistence/save_data.h"
#include "persistence/save_load.h"

namespace {

using engine::fields::setInteractable;
using engine::fields::setSprite;
using engine::fields::setText;
using engine::fields::show;

// One boost button: its two captions, its icon, whether it can be pressed,
// and its decoration (what a press gives).
struct BoostButton {
  engine::Text* caption;  // "Get Health" / "Watch Ads to"
  engine::Text* price;    // the price / "Get Health"
  engine::Image* icon;    // coin or video
  engine::Button* button;
  const char* name;    // "Get Health" / "Get Power"
  engine::Text* gain;  // "+25" / the video's coins
  engine::Image* gainIcon;
  const char* boost;  // "+25" / "+15"
  const std::string& boostSprite;
};

// Coins short of the price: the button offers a video (pressable only when
// one is ready) and the duel may offer its power hit.
void refresh(const BoostButton& b, int coins, int price, const std::string& coinsSprite,
             const std::string& videoSprite) {
  if (coins < price) {
    const bool ready = ads::rewardedVideoReady();
    setText(b.caption, "Watch Ads to");
    setText(b.price, b.name);
    setSprite(b.icon, videoSprite);
    setInteractable(b.button, ready);
    GameController::checkPowerHit = true;
    std::string coins = "+";
    coins += std::to_string(Velk_GameController::kVideoCoins);
    setText(b.gain, coins);
    setSprite(b.gainIcon, coinsSprite);
  } else {
    setText(b.caption, b.name);
    setInteractable(b.button, true);
    setText(b.price, std::to_string(price));
    setSprite(b.icon, coinsSprite);
    setText(b.gain, b.boost);
    setSprite(b.gainIcon, b.boostSprite);
  }
}

}  // namespace

void Velk_GameController::UpdatePriceAndText() {
  const SaveData& save = SaveData::CurrentOrNew();
  refresh({powerPriceText1, powerPriceText, powerCoinsImage, powerGetButton, "Get Power", powerGainText, powerGainImage,
           "+15", PowerSprite},
          save.Coins, save.PowerPrice, CoinsSprite, WatchadsSprite);
  refresh({healthPriceText1, healthPriceText, healthCoinsImage, heathGetButton, "Get Health", healthGainText,
           healthGainImage, "+25", HealthSprite},
          save.Coins, save.HealthPrice, CoinsSprite, WatchadsSprite);
  const bool offers = ads::rewardedVideoReady();
  show(failGetRewardButton, offers);
  show(succesGetRewardButton, offers);
  setText(TotalCoinsText, std::to_string(save.Coins));
}

void Velk_GameController::offerCoinsVideo() {
  if (ads::rewardedVideoReady()) {
    ads::showRewardedAd();
    rewardscoins = true;
  }
  engine::Log::info("watch ads to get coins");
}

void Velk_GameController::GetHealth() {
  UpdatePriceAndText();
  SaveData* save = SaveData::Loaded();
  if (!save) return;  // nothing loaded, nothing to spend or save
  if (save->Coins >= save->HealthPrice) {
    persistence::addCoins(*save, -static_cast<std::int64_t>(save->HealthPrice));
    if (p_Controller) {
      p_Controller->TotalHealth += 25;
      p_Controller->playerHealth += 25;
    }
    save->PlayerHealth += 25;
    if (p_Controller) p_Controller->updateText();
    save->HealthPrice += 50;
    if (auto* game = duel::sceneInstance<GameController>(engine())) game->updateCoinText();
    startRoutine(waitHealth());
  } else {
    offerCoinsVideo();
  }
  updateAudienceDecission();
  UpdatePriceAndText();
  Velk_SaveLoad::SaveProgress(engine());
}

void Velk_GameController::GetPower() {
  UpdatePriceAndText();
  SaveData* save = SaveData::Loaded();
  if (!save) return;
  if (save->Coins >= save->PowerPrice) {
    persistence::addCoins(*save, -static_cast<std::int64_t>(save->PowerPrice));
    if (auto* game = duel::sceneInstance<GameController>(engine())) game->TotalPower += 15;
    save->PlayerPower += 15;
    save->PowerPrice += 50;
    if (auto* game = duel::sceneInstance<GameController>(engine())) game->updateCoinText();
    startRoutine(waitPower());
  } else {
    offerCoinsVideo();
  }
  updateAudienceDecission();
  UpdatePriceAndText();
  Velk_SaveLoad::SaveProgress(engine());
}

engine::Routine Velk_GameController::waitHealth() {
  engine::GameObject* plus = plusHealthText ? &plusHealthText->gameObject() : nullptr;
  show(plus, true);
  co_await engine::wait(0.5);
  show(plus, false);
}

engine::Routine Velk_GameController::waitPower() {
  engine::GameObject* plus = plusPowerText ? &plusPowerText->gameObject() : nullptr;
  show(plus, true);
  co_await engine::wait(0.5);
  show(plus, false);
}
