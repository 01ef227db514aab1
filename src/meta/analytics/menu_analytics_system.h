#pragma once

#include "meta/analytics/analytics_log_system.h"
#include "meta/limited_actions/limited_action_system.h"

namespace quarn {

/// The menus', the shop's, the store's and the adverts' events.
class MainMenuAnalyticsSystem : Pinned {
 public:
  MainMenuAnalyticsSystem(AnalyticsLogSystem& fanOut, LimitedActionSystem& limitedActions)
      : _fanOut(fanOut), _limitedActions(limitedActions) {}

  void LogFirstDeckClick();
  void LogFirstTowerClick(std::string_view towerId);
  void LogFirstChangeTowerSetClick(std::string_view towerId, int position);
  void LogFirstShopClick();
  /// Every click, then the first one once.
  void LogShopItemClick(std::string_view shopItemId);
  void LogShopItemBuy(std::string_view shopItemId);
  void LogInappPurchaseStart(std::string_view inappId);
  /// The event, then the product's revenue to every back end.
  void LogInappPurchaseComplete(const PurchasedProduct& product);
  void LogInappPurchaseFail(std::string_view inappId, std::string_view reason);
  void LogAdStart(std::string_view placement);
  /// To all but the attribution service, which gets "rv_finish" with the same parameters.
  void LogAdComplete(std::string_view placement);

 private:
  void LogOnce(std::string_view actionName, std::string_view event, AnalyticsParams params = {});

  AnalyticsLogSystem& _fanOut;
  LimitedActionSystem& _limitedActions;
};

/// The quests' events.
class QuestAnalyticsSystem {
 public:
  explicit QuestAnalyticsSystem(AnalyticsLogSystem& fanOut) : _fanOut(fanOut) {}

  void ClaimReward(std::string_view questId);
  void RerollQuest(std::string_view questId);

 private:
  AnalyticsLogSystem& _fanOut;
};

/// The tutorials' events. The step is a battle tutorial step's number.
class TutorialAnalyticsSystem {
 public:
  TutorialAnalyticsSystem(AnalyticsLogSystem& fanOut, const Guid& sessionId)
      : _fanOut(fanOut), _sessionId(sessionId) {}

  void StartBattleTutorial();
  void StartMenuTutorial();
  void FinishBattleTutorial();
  void FinishMenuTutorial();
  void CompleteStep(int step);

 private:
  AnalyticsLogSystem& _fanOut;
  const Guid& _sessionId;  // the local context's, new at every start
};

}  // namespace quarn
