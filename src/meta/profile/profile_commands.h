#pragma once

#include "commands/economy/wallet_rpc_system.h"
#include "commands/road/command.h"
#include "data/entities/global_settings.h"
#include "data/player/game_context.h"
#include "services/links/url_opener.h"

namespace quarn {

/// What the profile and settings commands change.
struct ProfileRules {
  const GlobalSettingsEntity& Settings;
  OnlineContext& Player;
  const WalletRpcSystem& Wallet;
  IAnalyticsRpcSystem& Analytics;
};

/// Language, nickname, consent, rate-us, the statistics' reset and the diagnostic command. None
/// refuses a record: the dialogs that make them are the gates.
void AddProfileCommands(RpcCommandProvider& commands, const ProfileRules& rules);

/// The rate-us dialog's ways out of the game.
struct RateUsSystem {
  const GameSettingsEntity& Settings;
  IUrlOpener& Urls;

  void GiveFeedback() const;
  void GoToStoreAndroid() const;
  void RequestReviewIos() const {}
};

}  // namespace quarn
