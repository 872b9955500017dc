#include "levelplay/velk_demo.h"

#include "bridge/game_manager.h"

void VelkDemo::TaskComplete() { GameManager::Instance().TaskComplete(); }
void VelkDemo::GameLoose(int index) { GameManager::Instance().GameLoose(index); }
void VelkDemo::PauseTimer() { GameManager::Instance().PauseTimer(); }
void VelkDemo::ResumeTimer() { GameManager::Instance().ResumeTimer(); }
void VelkDemo::SwitchPlayer(int index) { GameManager::Instance().SwitchPlayer(index, true); }
