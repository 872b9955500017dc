/*
 * These bodies are empty, so calls leave banners and adverts untouched.
 */
#include "ads/velk_ads_manager.h"

void Velk_AdsManager::ShowAdvertisement(std::int32_t sequenceID, const std::string& SceneName) {
  (void)sequenceID;
  (void)SceneName;
}

void Velk_AdsManager::ShowBanner() {}

void Velk_AdsManager::HideBanner() {}
