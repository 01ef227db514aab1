/*
 * Names the menu, shop, purchase, advert, quest and tutorial events and chooses which back ends
 * get each one. Every method ends in the shared fan-out, either directly or through LogOnce for
 * events limited to a first time. Where the attribution service needs its own event name, the
 * general event excludes it and a second call addresses it alone.
 */
#include "meta/analytics/menu_analytics_system.h"

#include <string>

#include "core/random/guid.h"

namespace quarn {
namespace {

// As the first filter None sets no restriction, and as the second it leaves no back end out, so
// the pair None, None reaches them all.
constexpr auto None = AnalyticsType::None;
constexpr auto AppsFlyer = AnalyticsType::AppsFlyer;

// Copies both views into strings, so the result doesn't depend on the caller's text; callers with
// more parameters add them to the returned map.
AnalyticsParams One(std::string_view key, std::string_view value) {
  AnalyticsParams params;
  params[std::string(key)] = std::string(value);
  return params;
}

}  // namespace

// The parameters are built before the limited action is asked, as its sending only reads them.
void MainMenuAnalyticsSystem::LogOnce(std::string_view actionName, std::string_view event,
                                      AnalyticsParams params) {
  // The lambda captures the arguments by reference, so it is only valid while this call runs.
  _limitedActions.InvokeSingle(actionName, [&] {
    if (params.empty()) {
      _fanOut.LogEvent(event, None, None);
    } else {
      _fanOut.LogEvent(event, params, None, None);
    }
  });
}

void MainMenuAnalyticsSystem::LogFirstDeckClick() {
  // The action name differs from both the method and the event. It is what the limit is asked for,
  // so a changed name would count as another action.
  LogOnce("LogFirstCollectionClick", "Menu.FirstDeckClick");
}

void MainMenuAnalyticsSystem::LogFirstTowerClick(std::string_view towerId) {
  LogOnce("LogFirstTowerClick", "Deck.FirstTowerClick", One("TowerId", towerId));
}

void MainMenuAnalyticsSystem::LogFirstChangeTowerSetClick(std::string_view towerId, int position) {
  AnalyticsParams params = One("TowerId", towerId);
  params["TowerPos"] = std::to_string(position);
  LogOnce("LogFirstChangeTowerSetClick", "Deck.FirstChangeTowerSetClick", std::move(params));
}

void MainMenuAnalyticsSystem::LogFirstShopClick() {
  LogOnce("LogFirstShopClick", "Menu.FirstShopClick");
}

void MainMenuAnalyticsSystem::LogShopItemClick(std::string_view shopItemId) {
  const AnalyticsParams params = One("ShopItemId", shopItemId);
  // The first click on any item sends both events. The limit isn't kept per item: after a first
  // click on one item, a click on another sends only this general event.
  _fanOut.LogEvent("Shop.ShopItemClick", params, None, None);
  LogOnce("LogFirstShopItemClick", "Shop.FirstShopItemClick", params);
}

void MainMenuAnalyticsSystem::LogShopItemBuy(std::string_view shopItemId) {
  _fanOut.LogEvent("Shop.ShopItemBuy", One("ShopItemId", shopItemId), None, None);
}

void MainMenuAnalyticsSystem::LogInappPurchaseStart(std::string_view inappId) {
  _fanOut.LogEvent("Inapp.PurchaseStart", One("InappId", inappId), None, None);
}

void MainMenuAnalyticsSystem::LogInappPurchaseComplete(const PurchasedProduct& product) {
  // The purchase is reported twice, by product id as an event and as a whole product for revenue;
  // neither call goes through a limit.
  _fanOut.LogEvent("Inapp.PurchaseComplete", One("InappId", product.ProductId), None, None);
  _fanOut.LogRevenue(product, None, None);
}

void MainMenuAnalyticsSystem::LogInappPurchaseFail(std::string_view inappId,
                                                   std::string_view reason) {
  AnalyticsParams params = One("InappId", inappId);
  params["InappFailReasonParam"] = std::string(reason);
  _fanOut.LogEvent("Inapp.PurchaseFail", params, None, None);
}

void MainMenuAnalyticsSystem::LogAdStart(std::string_view placement) {
  _fanOut.LogEvent("Ad.Start", One("Placement", placement), None, AppsFlyer);
}

void MainMenuAnalyticsSystem::LogAdComplete(std::string_view placement) {
  const AnalyticsParams params = One("Placement", placement);
  // The filters of these two calls complement each other: the first excludes the service that the
  // second includes alone, so no back end gets both events.
  _fanOut.LogEvent("Ad.Complete", params, None, AppsFlyer);
  _fanOut.LogEvent("rv_finish", params, AppsFlyer, None);
}

void QuestAnalyticsSystem::ClaimReward(std::string_view questId) {
  _fanOut.LogEvent("Quest.Reward.Claim", One("Quest", questId), None, None);
}

void QuestAnalyticsSystem::RerollQuest(std::string_view questId) {
  _fanOut.LogEvent("Quest.Reroll", One("Quest", questId), None, None);
}

void TutorialAnalyticsSystem::StartBattleTutorial() {
  // The attribution service is left out of the battle tutorial's start, but not of the menu
  // tutorial's.
  _fanOut.LogEvent("Tutorial.Start", None, AppsFlyer);
}

void TutorialAnalyticsSystem::StartMenuTutorial() {
  _fanOut.LogEvent("Tutorial.Menu.Start", None, None);
}

void TutorialAnalyticsSystem::FinishBattleTutorial() {
  _fanOut.LogEvent("Tutorial.Finish", None, AppsFlyer);
  // The session id lets this event be matched with the "tutorial" step events, which carry the
  // same id.
  _fanOut.LogEvent("tutorial_finish", One("session_id", _sessionId.ToString()), AppsFlyer, None);
}

void TutorialAnalyticsSystem::FinishMenuTutorial() {
  _fanOut.LogEvent("Tutorial.Menu.Finish", None, None);
}

void TutorialAnalyticsSystem::CompleteStep(int step) {
  const std::string number = std::to_string(step);
  // The property holds the step reported last, not the highest: completing step 3 and then step 2
  // leaves "2". It goes to all back ends, while the step event below goes only to the attribution
  // service.
  _fanOut.SetUserProperty("LastTutorialCompletedStep", number, None, None);
  AnalyticsParams params = One("Step", number);
  params["session_id"] = _sessionId.ToString();
  _fanOut.LogEvent("tutorial", params, AppsFlyer, None);
}

}  // namespace quarn
