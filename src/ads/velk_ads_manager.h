#pragma once
// Advert operations of the level framework that this game does not use: they do nothing.
#include <cstdint>
#include <string>

class Velk_AdsManager {
 public:
  static void ShowAdvertisement(std::int32_t sequenceID, const std::string& SceneName);
  static void ShowBanner();
  static void HideBanner();
};
