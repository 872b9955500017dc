// The win cards' star rows: on each card that shows a trophy for a won
// level, three stars take the trophy's place, lit by the award once the
// duel's win panel is up.
#include "engine/engine.h"
#include "engine/ui.h"
#include "levelplay/level_stars_award.h"
#include "scenes/gameplay/gameplay_refs.h"
#include "scenes/scene_builders.h"
#include "scenes/shared/palette.h"
#include "scenes/shared/star_row.h"

namespace scenes {

void buildLevelStars(engine::Engine& e, const GamePlayRefs& refs) {
  if (!refs.completePannel) return;
  engine::GameObject& holder = e.create("LevelStarsAward");
  LevelStarsAward& award = holder.addComponent<LevelStarsAward>();
  award.completePannel = refs.completePannel;
  award.earned = palette::kStarEarned;
  award.missing = palette::kStarMissing;
  for (const std::string card : {"complete", "LevelComplete", "FinalComplete"}) {
    engine::GameObject* trophy = e.find(card + "Trophy");
    auto* place = trophy ? trophy->getComponent<engine::RectTransform>() : nullptr;
    if (!place) continue;
    const engine::Rect r = place->rect;
    award.rows.push_back(starRow(e, card + "Star", trophy->parent(), {r.x - 220, r.y, r.w + 440, r.h}, 0));
    trophy->setActive(false);
  }
}

}  // namespace scenes
