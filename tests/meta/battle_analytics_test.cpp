/*
 * Plays battles through a test client whose analytics back ends write to files in a temporary
 * folder, then reads those files back to check which events each back end was sent, with what
 * values and how often. The first test plays a whole battle against the bot and sends menu events
 * by hand; its client lives in an inner scope, so it is gone before the files are read, while the
 * folder outlives it. The second calls the start handler directly, with no enemy in the match.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "battle/lifecycle_support.h"
#include "meta/analytics_support.h"

namespace quarn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// The event named `name` last written to `file`.
Json Last(const std::filesystem::path& file, std::string_view name) {
  // Each match replaces the one before it, so the newest wins; with no match the result is a
  // default-constructed Json.
  Json found;
  for (Json& line : Calls(file, "event")) {
    if (line["name"] == name) found = std::move(line);
  }
  return found;
}

TEST(BattleAnalytics, ABattleAgainstTheBotLeavesItsEventsInTheFiles) {
  TempFolder folder;
  const ServicePaths files(folder.Path);
  int battleTimeMs = 0;
  {
    RoomTestClient client(WritingTo(folder, {.Dev = {.OfflineMode = true}}));
    client.Lifecycle().Connect.ConnectToBattle(BattleType::ClassicPvp);
    ASSERT_TRUE(client.Match().Is(BattleStatus::InBattle));
    client.Advance(2500);
    // The count is copied before the first hit, so the loop sends one hit for each life the enemy
    // had then, 3 hits for 3 lives, whatever the hits do to LifeCount meanwhile.
    for (int life = client.Enemy()->LifeCount; life > 0; --life) {
      client.Invoke(ForPlayer(client.Enemy()->PlayerId,
                              HitPlayerCommandData{.MobGuid = client.Core.Guids.New()}));
    }
    ASSERT_TRUE(client.Match().Is(BattleStatus::Finished));
    // Read before the scope ends, because the client and its match go with it. The finish event
    // gives the same time in seconds, so 2500 ms would read "2.5".
    battleTimeMs = client.Data.Time.GetBattleTime(*client.Own());
    client.Meta.MenuAnalytics.LogFirstShopClick();
    // The repeats are deliberate: an event for a first click must be sent once, while a click on
    // an item is sent each time.
    client.Meta.MenuAnalytics.LogFirstShopClick();
    client.Meta.MenuAnalytics.LogShopItemClick("shop.item");
    client.Meta.MenuAnalytics.LogShopItemClick("shop.item");
    client.Meta.MenuAnalytics.LogAdStart("reward");
  }

  const Json start = Last(files.Amplitude, "Battle.Start")["properties"];
  EXPECT_EQ(start["BattleType"], "ClassicPvp");
  EXPECT_EQ(start["WithBot"], "True");
  EXPECT_EQ(start["EnemyPlayerId"], "Bot");
  EXPECT_EQ(start["EnemyLevel"].get<std::string>().empty(), false);
  std::vector<std::string> startKeys;
  // ElementsAre compares the order as well as the names, so the properties must also come in this
  // sequence.
  for (const auto& [key, value] : start.items()) startKeys.push_back(key);
  EXPECT_THAT(startKeys, ElementsAre("Time", "BattleType", "WithBot", "EnemyLevel", "EnemyWinRate",
                                     "EnemyPlayerId"));

  const Json finish = Last(files.Amplitude, "Battle.Finish")["properties"];
  EXPECT_EQ(finish["IsWinner"], "True");
  EXPECT_EQ(finish["BattleDuration"], fmt::format("{}", battleTimeMs / 1000.0));
  EXPECT_EQ(Last(files.AppsFlyer, "progress")["values"], Json({{"level", "1"}, {"status", "win"}}));
  EXPECT_THAT(EventNames(files.Amplitude), Not(Contains("progress")));
  // Firebase gets the names without their dots. The list is complete and in order: the second
  // LogFirstShopClick adds nothing, and the event for the first item click falls between the two
  // item clicks.
  EXPECT_THAT(EventNames(files.Firebase),
              ElementsAre("BattleStart", "BattleFinish", "MenuFirstShopClick", "ShopShopItemClick",
                          "ShopFirstShopItemClick", "ShopShopItemClick", "AdStart"));

  const auto count = [&](std::string_view name) {
    const auto names = EventNames(files.Amplitude);
    return std::count(names.begin(), names.end(), name);
  };
  EXPECT_EQ(count("Menu.FirstShopClick"), 1);
  EXPECT_EQ(count("Shop.ShopItemClick"), 2);
  EXPECT_EQ(count("Shop.FirstShopItemClick"), 1);
  EXPECT_EQ(count("Ad.Start"), 1);
  EXPECT_THAT(EventNames(files.AppsFlyer), Not(Contains("Ad.Start")));

  // The user property follows the enemy, and the results refresh the player's totals.
  std::vector<std::string> withBot;
  for (const Json& line : Calls(files.Firebase, "userProperty")) {
    if (line["name"] == "WithBot") withBot.push_back(line["value"]);
  }
  EXPECT_THAT(withBot, ElementsAre("true", "true"));  // at the start and at the finish

  // No key reaches any file, nor the log that the crash reporter keeps.
  const AnalyticsKeys keys = TestKeys();
  // The files are searched as raw text, so a key would be found in whichever field or message it
  // stood.
  for (const auto& file : {files.Amplitude, files.Firebase, files.AppsFlyer, files.CrashReports}) {
    std::ifstream stream(file);
    const std::string text{std::istreambuf_iterator<char>(stream), {}};
    EXPECT_EQ(text.find(keys.AmplitudeApiKey), std::string::npos) << file;
    EXPECT_EQ(text.find(keys.AppsFlyerDevKey), std::string::npos) << file;
  }
  EXPECT_EQ(Calls(files.AppsFlyer, "init").at(0)["appId"], keys.AppsFlyerIosAppId);
}

TEST(BattleAnalytics, ABattleWithNoEnemyContextSendsOnlyItsTypeAndSetsNoWithBot) {
  TempFolder folder;
  const ServicePaths files(folder.Path);
  TestClient client(WritingTo(folder));
  // The type is set by hand and no battle is connected, so the handler finds a type but no enemy
  // to describe. The exact comparison below fails if any enemy property is added, even an empty
  // one.
  client.Data.Match.GetContext().BattleType = BattleType::ClassicCoop;
  client.Meta.BattleAnalytics.HandleRpcCommandCompleted(StartBattleCommandData{.Time = 7});
  EXPECT_EQ(Last(files.Amplitude, "Battle.Start")["properties"],
            Json({{"Time", "7"}, {"BattleType", "ClassicCoop"}}));
  for (const Json& line : Calls(files.Amplitude, "userProperty"))
    EXPECT_NE(line["name"], "WithBot");
}

}  // namespace
}  // namespace quarn
