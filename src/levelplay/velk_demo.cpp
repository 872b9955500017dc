/*
 * Passes each control's call straight to the GameManager instance along with this component's
 * engine, and keeps no state of its own.
 */
#include "levelplay/velk_demo.h"

#include "bridge/game_manager.h"

void VelkDemo::TaskComplete() { GameManager::Instance().TaskComplete(engine()); }
void VelkDemo::GameLoose(int index) { GameManager::Instance().GameLoose(engine(), index); }
void VelkDemo::PauseTimer() { GameManager::Instance().PauseTimer(engine()); }
void VelkDemo::ResumeTimer() { GameManager::Instance().ResumeTimer(engine()); }
void VelkDemo::SwitchPlayer(int index) { GameManager::Instance().SwitchPlayer(engine(), index, true); }
