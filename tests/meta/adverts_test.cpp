/*
 * Plays the advert network by hand through the local service: a test finishes or fails a load,
 * gives the reward or closes the advert, then advances a frame so that the game hears of it. The
 * advert tests follow that path from Buy or Show to the reward callback, the wallet and the log.
 * The remote config test instead starts a new client for each version of a small JSON file and
 * checks both the log and the resulting switch.
 */
#include <fstream>
#include <tuple>

#include <gmock/gmock.h>

#include "meta/shop_support.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace quarn {
namespace {

using State = LocalAdService::State;

/// A client whose first advert has been asked for.
struct AdvertClient : TestClient {
  explicit AdvertClient(const TestClientOptions& options = {}) : TestClient(options) {
    Advance(FrameMs);  // the network's start completes on the main thread
  }

  // The service's answer reaches the game on a later frame, so without the Advance IsLoaded would
  // still be false here.
  void Load() {
    Meta.AdService.FinishLoading();
    Advance(FrameMs);
  }

  const ShopItemModel& SoftAdvertOffer() {
    return Data.Account.MainShopSections[0].ShopItems[0];  // 60 soft for an advert
  }
};

TEST(Adverts, AnAdvertOfferIsGrantedOnlyWhenTheRewardIsEarned) {
  LogCapture log;
  AdvertClient client;
  const ShopItemModel& offer = client.SoftAdvertOffer();
  const int soft = Amount(client, "item.soft");
  int bought = 0;
  EXPECT_EQ(client.Meta.AdService.GetState(), State::Loading);
  // Refused while the advert is loading, and the callback is not kept for later: `bought` is still
  // 1 after the purchase that follows.
  EXPECT_FALSE(client.Meta.Purchases.Buy(offer.Loot, offer.PriceGroup, 1, [&] { ++bought; }));

  client.Load();
  EXPECT_TRUE(client.Meta.Ads.IsLoaded().Value());
  EXPECT_TRUE(client.Meta.Purchases.Buy(offer.Loot, offer.PriceGroup, 1, [&] { ++bought; }));
  EXPECT_EQ(client.Meta.AdService.GetState(), State::Showing);
  // Buy returning true means that the advert is on show, not that anything was granted; the amount
  // moves only after Reward and a frame.
  EXPECT_EQ(Amount(client, "item.soft"), soft);

  client.Meta.AdService.Reward();
  client.Advance(TestClient::FrameMs);
  EXPECT_EQ(Amount(client, "item.soft"), soft + 60);
  EXPECT_EQ(bought, 1);

  // Closing loads the next one.
  client.Meta.AdService.Close();
  client.Advance(TestClient::FrameMs);
  EXPECT_FALSE(client.Meta.Ads.IsLoaded().Value());
  EXPECT_EQ(client.Meta.AdService.GetState(), State::Loading);

  // Closed before the reward: nothing.
  client.Load();
  // Accepted just like the first purchase, but closing without a reward drops the callback, so
  // both amount and count stay as they were.
  EXPECT_TRUE(client.Meta.Purchases.Buy(offer.Loot, offer.PriceGroup, 1, [&] { ++bought; }));
  client.Meta.AdService.Close();
  client.Advance(TestClient::FrameMs);
  EXPECT_EQ(Amount(client, "item.soft"), soft + 60);
  EXPECT_EQ(bought, 1);
}

TEST(Adverts, AShowWhileAnAdvertPlaysLeavesThatAdvertsRewardAndPlacement) {
  LogCapture log;
  AdvertClient client;
  client.Load();
  std::vector<std::string> rewarded;
  client.Meta.Ads.Show("Shop", [&] { rewarded.emplace_back("Shop"); });
  // The advert for Shop is still playing, so this call neither replaces its callback nor its
  // placement, and its own callback is dropped.
  client.Meta.Ads.Show("BurningMode", [&] { rewarded.emplace_back("BurningMode"); });
  client.Meta.AdService.Reward();
  client.Advance(TestClient::FrameMs);
  EXPECT_THAT(rewarded, testing::ElementsAre("Shop"));
  EXPECT_THAT(log.Infos,
              testing::Contains("[Statistics] LogEvent:Ad.Complete with params:[Placement, Shop]"));
}

TEST(Adverts, AFailedLoadLeavesNoAdvertAndShowingNoneCallsNothing) {
  LogCapture log;
  AdvertClient client;
  client.Meta.AdService.FailLoading();
  client.Advance(TestClient::FrameMs);
  EXPECT_FALSE(client.Meta.Ads.IsLoaded().Value());
  EXPECT_EQ(client.Meta.AdService.GetState(), State::Failed);
  EXPECT_THAT(log.Infos, testing::Contains("[AdMob] Ad load Error"));

  bool rewarded = false;
  client.Meta.Ads.Show("BurningMode", [&] { rewarded = true; });
  // False, because no advert is on show to be rewarded.
  EXPECT_FALSE(client.Meta.AdService.Reward());
  client.Advance(TestClient::FrameMs);
  EXPECT_FALSE(rewarded);
}

TEST(Adverts, EveryLoadIsHeardAndTheRequestAsksForNoPersonalisationWhenTheSettingSaysSo) {
  LogCapture log;
  AdvertClient personal;
  EXPECT_TRUE(personal.Meta.AdService.LastRequest().Extras.empty());

  // Start is held back because the first request is made during start-up; the setting has to be in
  // place before that.
  AdvertClient impersonal({.Start = false});
  impersonal.Data.Game.Offline.SettingsContext.IsPersonalizeAdsEnabled = false;
  impersonal.Start();
  impersonal.Advance(TestClient::FrameMs);
  using Extra = std::pair<std::string, std::string>;
  EXPECT_THAT(impersonal.Meta.AdService.LastRequest().Extras,
              testing::ElementsAre(Extra{"npa", "1"}));

  int heard = 0;
  // A value of false adds 0, so this counts loads and not the changes back to unloaded in between.
  Subscription loads =
      personal.Meta.Ads.IsLoaded().Subscribe([&](bool loaded) { heard += loaded; });
  personal.Load();
  // A show without a reward callback is allowed; closing it starts the second load.
  personal.Meta.Ads.Show("Shop", nullptr);
  personal.Meta.AdService.Close();
  personal.Advance(TestClient::FrameMs);
  personal.Load();
  EXPECT_EQ(heard, 2);
}

TEST(RemoteConfig, TheVersionsSwitchIsReadFromAnOptionalFileInTheConfigFolder) {
  // The dots of the version become underscores, whatever the number of parts.
  EXPECT_EQ(OfflineFallbackKey("2.0"), "android_2_0_offline_fallback");
  EXPECT_EQ(OfflineFallbackKey("1.4.2"), "android_1_4_2_offline_fallback");

  TempFolder folder;
  const std::string key = OfflineFallbackKey(AppVersion());
  const UserFolders folders{.Data = folder.Path, .State = folder.Path, .Config = folder.Path};
  // The file is read during start-up, so each row needs a new client.
  const auto start = [&] {
    auto client = std::make_unique<TestClient>(
        TestClientOptions{.EditSetup = [&](ClientSetup& setup) { setup.Folders = folders; }});
    client->Advance(TestClient::FrameMs);
    return client;
  };
  // An empty text stands for no file at all. The string "true" turns the switch on, while "yes" is
  // loaded but counts as off. Broken JSON is treated like a missing file: not loaded, and off.
  for (const auto& [text, lines, isOn] :
       std::vector<std::tuple<std::string, std::vector<std::string>, bool>>{
           {"", {"'" + key + "' not loaded"}, false},
           {"{\"" + key + "\": false}", {"'" + key + "' loaded", "'" + key + "'=False"}, false},
           {"{\"" + key + R"(": "true"})", {"'" + key + "' loaded", "'" + key + "'=True"}, true},
           {"{\"" + key + R"(": "yes"})", {"'" + key + "' loaded", "'" + key + "'=False"}, false},
           {"{\"" + key + "\": tru", {"'" + key + "' not loaded"}, false},
       }) {
    // Clears away the file of the row before; removing a file that is not there is no error.
    std::filesystem::remove(folder.Path / RemoteConfigFileName);
    if (!text.empty()) std::ofstream(folder.Path / RemoteConfigFileName) << text;
    // Has to exist before the client starts, as the expected lines are logged during start-up.
    LogCapture log;
    const auto client = start();
    std::vector<std::string> expected;
    for (const std::string& line : lines) expected.push_back("[RemoteConfig] " + line);
    for (const std::string& line : expected)
      EXPECT_THAT(log.Infos, testing::Contains(line)) << text;
    EXPECT_EQ(client->Meta.RemoteConfig.EnableFallbackOffline(), isOn) << text;
  }
}

}  // namespace
}  // namespace quarn
