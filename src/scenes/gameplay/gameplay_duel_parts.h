#pragma once
// The pieces of the gameplay scene's duel stage: the fighters, the duel
// camera and the referee (gameplay_duel.cpp), and the duel screen with its
// end panels (gameplay_duel_screen.cpp).
class AiFight;
class GameController;
class playerController;

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace scenes {

struct GamePlayRefs;

// The duel screen in the 1080 x 1920 layout, wired into the duel's fields:
// name cards with portraits and health bars, the coin counter, the meter with
// its power number, the control overlay, the tap surface, the power-hit
// offer, and the end panels.
void buildDuelScreen(engine::Engine& e, GamePlayRefs& refs, GameController& game, playerController& player,
                     AiFight& enemy);

// The duel's win and loss panels on `root`, over everything of the duel
// (gameplay_result_cards.cpp, with the level's result cards), wired into the
// duel's fields; their buttons go into refs for the level frame to bind.
void buildDuelEndPanels(engine::Engine& e, engine::GameObject& root, GameController& game, GamePlayRefs& refs);

// Over the duel screen and under its end panels (gameplay_duel_feel.cpp): the
// turn ribbon, the meter shown only while a tap fires the strike, and what a
// landed blow shows (damage number, call-out, flash, shake, hit-stop, the
// knock-out banner). `topBand` is the backing of the screen's top band, as
// tall as it is authored or folded: what is shown of the fight starts under it.
void buildDuelFeel(engine::Engine& e, engine::GameObject& root, engine::GameObject& duelScreen,
                   engine::GameObject& topBand, engine::GameObject& meter, GameController& game,
                   playerController& player, AiFight& enemy);

}  // namespace scenes
