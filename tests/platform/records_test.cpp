// What the stand-ins and the headless audio record for tests stays bounded,
// so that a game left running for days does not grow: the recent records are
// kept, the oldest dropped.
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio.h"
#include "engine/recent_records.h"
#include "support/ads_run.h"

namespace {

using Records = AdsRun;

// Puts four record lists through the same check: sounds, advert calls, analytics events and social
// calls. Each row of the table supplies closures to add a numbered record, read the size and
// recognise the newest entry, so a further list needs only another row. The SDK is not started
// here, which does no harm because ignored calls are recorded too.
TEST_F(Records, EveryRecordKeepsTheRecentOnesAndStaysBounded) {
  auto& source = eng->create("SFXController").addComponent<engine::AudioSource>();
  struct Record {
    const char* what;
    std::function<void(int)> add;
    std::function<std::size_t()> size;
    std::function<bool(int)> lastIs;
  };
  const Record records[] = {
      {"sounds played", [&](int i) { source.playOneShot("clip" + std::to_string(i)); },
       [&] { return eng->audio().played().size(); },
       [&](int i) { return eng->audio().played().back().clip == "clip" + std::to_string(i); }},
      {"advert requests", [&](int i) { sdk().showInterstitialAd("unit" + std::to_string(i)); },
       [&] { return sdk().calls().size(); },
       [&](int i) { return sdk().calls().back().adUnitId == "unit" + std::to_string(i); }},
      {"analytics events", [&](int i) { platform::analytics(*eng).logEvent("event" + std::to_string(i)); },
       [&] { return platform::analyticsStandIn(*eng).events().size(); },
       [&](int i) { return platform::analyticsStandIn(*eng).events().back() == "event" + std::to_string(i); }},
      {"social events",
       [&](int i) { platform::social(*eng).logAppEvent("event" + std::to_string(i), std::nullopt, {}); },
       [&] { return platform::socialStandIn(*eng).calls().size(); },
       [&](int i) { return platform::socialStandIn(*eng).calls().back().eventName == "event" + std::to_string(i); }},
  };
  // Goes well past the allowed peak, so old records must be dropped on the way. With 100 kept
  // records this would be 307 adds, a peak of at most 200 and at least 100 left at the end.
  const int many = 3 * static_cast<int>(engine::kKeptRecords) + 7;
  for (const Record& r : records) {
    SCOPED_TRACE(r.what);
    for (int i = 0; i < 10; ++i) r.add(i);
    EXPECT_EQ(r.size(), 10u);  // far below the bound, everything is there
    std::size_t most = 0;
    for (int i = 10; i < many; ++i) {
      r.add(i);
      // Measured after each add, because a peak between two trims would not show in the final
      // size.
      most = std::max(most, r.size());
    }
    EXPECT_LE(most, 2 * engine::kKeptRecords);
    EXPECT_GE(r.size(), engine::kKeptRecords);
    // The newest record must survive, so trimming has to take from the old end.
    EXPECT_TRUE(r.lastIs(many - 1));
  }
}

}  // namespace
