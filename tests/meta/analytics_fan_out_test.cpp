#include <gmock/gmock.h>

#include "meta/analytics_support.h"
#include "support/log_capture.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Used for both masks: as the include mask it means no restriction, as the exclude mask that
// nobody is left out.
constexpr auto None = AnalyticsType::None;

struct FanOut : testing::Test {
  // The order matters: the client is set up to write into Folder, so Folder must be built before
  // it and destroyed after it. Analytics refers into Client and comes later for the same reason.
  TempFolder Folder;
  TestClient Client{WritingTo(Folder)};
  ServicePaths Files{Folder.Path};
  AnalyticsLogSystem& Analytics = Client.Meta.AnalyticsLog;

  /// The events after start-up.
  std::vector<Json> Events(const std::filesystem::path& file) { return Calls(file, "event"); }
};

TEST_F(FanOut, FirebaseLosesTheDotsOthersKeepThem) {
  LogCapture log;
  AnalyticsParams params;
  params["Quest"] = "quest.win.3";
  Analytics.LogEvent("Quest.Reroll", params, None, None);

  EXPECT_THAT(log.Infos, ElementsAre("[Statistics] LogEvent:Quest.Reroll with params:[Quest, "
                                     "quest.win.3]"));
  const Json unchanged = {{"Quest", "quest.win.3"}};
  ASSERT_EQ(Events(Files.Amplitude).size(), 1u);
  EXPECT_EQ(Events(Files.Amplitude)[0]["name"], "Quest.Reroll");
  EXPECT_EQ(Events(Files.Amplitude)[0]["properties"], unchanged);
  ASSERT_EQ(Events(Files.AppsFlyer).size(), 1u);
  EXPECT_EQ(Events(Files.AppsFlyer)[0]["values"], unchanged);
  ASSERT_EQ(Events(Files.Firebase).size(), 1u);
  EXPECT_EQ(Events(Files.Firebase)[0]["name"], "QuestReroll");
  // Firebase loses the dots in the parameter's value as well as in the event's name: "quest.win.3"
  // arrives as "questwin3".
  EXPECT_EQ(Events(Files.Firebase)[0]["parameters"], Json({{"Quest", "questwin3"}}));
}

TEST_F(FanOut, MasksChooseTheBackEnds) {
  struct Case {
    AnalyticsType IncludeOnly, Exclude;
    bool Amplitude, Firebase, AppsFlyer;
  };
  // With an include mask only the named back ends remain; with an exclude mask the named ones drop
  // out. Including Amplitude and Firebase therefore picks the same two as excluding AppsFlyer.
  const Case cases[] = {
      {None, None, true, true, true},
      {AnalyticsType::AppsFlyer, None, false, false, true},
      {None, AnalyticsType::AppsFlyer, true, true, false},
      {AnalyticsType::Amplitude | AnalyticsType::Firebase, None, true, true, false},
      {None, AnalyticsType::Amplitude | AnalyticsType::Firebase, false, false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AnalyticsLogSystem::IsChosen(AnalyticsType::Amplitude, c.IncludeOnly, c.Exclude),
              c.Amplitude);
    EXPECT_EQ(AnalyticsLogSystem::IsChosen(AnalyticsType::Firebase, c.IncludeOnly, c.Exclude),
              c.Firebase);
    EXPECT_EQ(AnalyticsLogSystem::IsChosen(AnalyticsType::AppsFlyer, c.IncludeOnly, c.Exclude),
              c.AppsFlyer);
  }
  // The same choice made through LogEvent: each file must hold exactly the one event meant for it.
  Analytics.LogEvent("Only.AppsFlyer", AnalyticsType::AppsFlyer, None);
  Analytics.LogEvent("Not.AppsFlyer", None, AnalyticsType::AppsFlyer);
  EXPECT_THAT(EventNames(Files.AppsFlyer), ElementsAre("Only.AppsFlyer"));
  EXPECT_THAT(EventNames(Files.Amplitude), ElementsAre("Not.AppsFlyer"));
  EXPECT_THAT(EventNames(Files.Firebase), ElementsAre("NotAppsFlyer"));
}

TEST_F(FanOut, AnEmptyMapReachesFirebaseWithoutParameters) {
  Analytics.LogEvent("Menu.Open", AnalyticsParams{}, None, None);
  ASSERT_EQ(Events(Files.Firebase).size(), 1u);
  // Firebase's line has no "parameters" field at all, while AppsFlyer still gets an empty object.
  EXPECT_FALSE(Events(Files.Firebase)[0].contains("parameters"));
  EXPECT_EQ(Events(Files.AppsFlyer)[0]["values"], Json::object());
}

TEST_F(FanOut, UserPropertiesSkipAppsFlyerAndReachTheCrashKeysWithTheirDots) {
  // Counted before the call, to show that the properties set at start-up passed AppsFlyer by as
  // well.
  const auto before = Calls(Files.AppsFlyer, "userProperty").size();
  Analytics.SetUserProperty("Last.Step", "1.5", None, None);
  const Json property = {{"name", "Last.Step"}, {"value", "1.5"}};
  // Start-up has written properties too, so only the last line is looked at, cut down to name and
  // value because the line carries other fields such as "call". The list must not be empty.
  const auto last = [](std::vector<Json> calls) {
    Json line = calls.back();
    return Json{{"name", line["name"]}, {"value", line["value"]}};
  };
  EXPECT_EQ(last(Calls(Files.Amplitude, "userProperty")), property);
  EXPECT_EQ(last(Calls(Files.Firebase, "userProperty")), property);
  EXPECT_EQ(last(Calls(Files.CrashReports, "customKey")), property);
  EXPECT_EQ(before, 0u);
  EXPECT_THAT(Calls(Files.AppsFlyer, "userProperty"), IsEmpty());
}

TEST_F(FanOut, RevenueReachesAmplitudeAndAppsFlyerWithUniquePurchaseOnce) {
  // Taken from the game data because Amplitude's entry needs a purchase that can be found by its
  // store id.
  const PurchaseEntity& purchase = *Client.GameData.Purchases.begin();
  const PurchasedProduct product{.ProductId = purchase.StoreProductId,
                                 .IsoCurrencyCode = "EUR",
                                 .LocalizedPrice = 1234.5,
                                 .TransactionId = "T-1"};
  Analytics.LogRevenue(product, None, None);
  // This reports the revenue a second time, after its own event. Amplitude therefore has two
  // revenue lines, and AppsFlyer a second "af_purchase" but no second "unique_pu".
  Client.Meta.MenuAnalytics.LogInappPurchaseComplete(product);

  const auto revenue = Calls(Files.Amplitude, "revenue");
  ASSERT_EQ(revenue.size(), 2u);
  EXPECT_EQ(revenue[0]["productId"], purchase.StoreProductId);
  EXPECT_EQ(revenue[0]["quantity"], 1);
  // Amplitude gets the price from the game data, not the 1234.5 in the product; AppsFlyer gets the
  // product's own price and currency.
  EXPECT_FLOAT_EQ(revenue[0]["price"].get<float>(), purchase.AnalyticsCadPrice);
  EXPECT_THAT(Calls(Files.Firebase, "revenue"), IsEmpty());
  EXPECT_THAT(EventNames(Files.Firebase), ElementsAre("InappPurchaseComplete"));
  EXPECT_THAT(EventNames(Files.AppsFlyer),
              ElementsAre("af_purchase", "unique_pu", "Inapp.PurchaseComplete", "af_purchase"));
  // AppsFlyer's values are all strings, the price and quantity included.
  const Json values = Events(Files.AppsFlyer)[0]["values"];
  EXPECT_EQ(values, Json({{"af_currency", "EUR"},
                          {"af_revenue", "1234.5"},
                          {"af_quantity", "1"},
                          {"SKU", purchase.StoreProductId},
                          {"TRANSACTION_ID", "T-1"}}));
}

TEST_F(FanOut, RevenueOfAnUnknownProductIsAnAmplitudeErrorAndStillReachesAppsFlyer) {
  LogCapture log;
  // Amplitude looks the product up and gives up with an error; AppsFlyer's events do not depend on
  // that lookup.
  Analytics.LogRevenue({.ProductId = "no.such.product"}, None, None);
  EXPECT_THAT(log.Errors, ElementsAre("[AmplitudeAnalyticsWrapper] Unable to get purchase with id "
                                      "no.such.product"));
  EXPECT_THAT(Calls(Files.Amplitude, "revenue"), IsEmpty());
  EXPECT_THAT(EventNames(Files.AppsFlyer), ElementsAre("af_purchase", "unique_pu"));
}

TEST_F(FanOut, StartUpSetsEveryUserPropertyInOrderAndGroupsSetOnlyTheirOwn) {
  const auto names = [&] {
    std::vector<std::string> result;
    for (const Json& line : Calls(Files.Amplitude, "userProperty")) result.push_back(line["name"]);
    return result;
  };
  EXPECT_THAT(names(), ElementsAre("Lvl", "Exp", "MaxExp", "WinRate", "TotalBattles", "TowersCount",
                                   "BattlesVsBots", "BattlesVsPlayers", "MoneyHard", "MoneySoft"));
  const std::size_t atStart = names().size();
  // Changed after start-up, so the new line shows that the value is read when the property is
  // sent.
  Client.Data.Profile.WinRate = 1234.567F;
  // The value 12 selects two properties here, so exactly two lines are added, in the same order as
  // at start-up.
  Client.Meta.InfoAnalytics.SetByType(static_cast<AnalyticsPropertyType>(12));
  const auto lines = Calls(Files.Amplitude, "userProperty");
  ASSERT_EQ(lines.size(), atStart + 2);
  EXPECT_EQ(lines[atStart]["name"], "WinRate");
  EXPECT_EQ(lines[atStart]["value"], "1,234.57");
  EXPECT_EQ(lines[atStart + 1]["name"], "TotalBattles");
}

TEST(FanOutFormats, WinRateHasTwoDecimalsAndGroupedThousands) {
  EXPECT_EQ(FormatN2(0), "0.00");
  EXPECT_EQ(FormatN2(0.5), "0.50");
  // Rounding comes before grouping: 999.999 first becomes 1000.00 and only then gains its comma.
  EXPECT_EQ(FormatN2(999.999), "1,000.00");
  EXPECT_EQ(FormatN2(1234567.891), "1,234,567.89");
  EXPECT_EQ(FormatN2(-1234.5), "-1,234.50");
}

/// A social network SDK that starts, or fails to, as a test says.
struct ScriptedFacebook final : IFacebookClient {
  bool IsInitialized() const override { return Initialized; }
  // Calls back at once, and also when the start failed, so the caller has to ask IsInitialized
  // before it goes on.
  void Init(std::function<void()> onInitialized, std::function<void(bool)>) override {
    Calls.emplace_back("init");
    Initialized = InitSucceeds;
    onInitialized();
  }
  void ActivateApp() override { Calls.emplace_back("activateApp"); }

  bool Initialized = false;
  bool InitSucceeds = true;
  std::vector<std::string> Calls;
};

TEST(Facebook, IsStartedOnceAndToldOfTheActivationUnlessItFailedToStart) {
  ScriptedFacebook started;
  // Already running, so Init is skipped and the activation is reported straight away.
  started.Initialized = true;
  StartFacebook(started, nullptr);
  EXPECT_THAT(started.Calls, ElementsAre("activateApp"));

  ScriptedFacebook fresh;
  StartFacebook(fresh, nullptr);
  EXPECT_THAT(fresh.Calls, ElementsAre("init", "activateApp"));

  ScriptedFacebook failing;
  failing.InitSucceeds = false;
  LogCapture log;
  StartFacebook(failing, nullptr);
  EXPECT_THAT(failing.Calls, ElementsAre("init"));
  // A failed start is logged as information, not as an error, and no activation follows.
  EXPECT_THAT(log.Infos, testing::Contains("Failed to Initialize the Facebook SDK"));
  EXPECT_THAT(log.Errors, IsEmpty());

  // The game's own start-up does the same with the stand-in, which writes what it was told.
  TempFolder folder;
  { TestClient client(WritingTo(folder)); }
  // The client above is already destroyed, so the file is read only after its whole life.
  std::vector<std::string> calls;
  for (const Json& line : ReadLines(folder.Path / "services/facebook.jsonl"))
    calls.push_back(line["call"]);
  EXPECT_THAT(calls, ElementsAre("init", "activateApp"));
}

}  // namespace
}  // namespace quarn
