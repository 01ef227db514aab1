/*
 * Applies profile and settings records to the player's state. Apart from the diagnostic command,
 * each one writes straight into the public or private part of the OnlineContext that ProfileRules
 * refers to, and only the statistics' reset can end without a change, when it isn't paid for.
 * Every such command gets its own copy of the rules, but these are references, so the objects
 * behind them must outlive the provider. RateUsSystem stands apart from the commands and only
 * opens links.
 */
#include "meta/profile/profile_commands.h"

#include "commands/profile/profile_records.h"
#include "core/log/log.h"

namespace quarn {
namespace {

struct ChangeLanguageCommand : ProfileRules {
  using Data = ChangeLanguageCommonData;
  static constexpr auto Type = RpcCommandType::Fat;
  static constexpr auto Sync = SyncFlag::Language;

  void Execute(const Data& data) const { Player.Private.Language = data.Language; }
};

/// Stores any text: the nickname dialog checks it first.
struct ChangePlayerNicknameCommand : ProfileRules {
  using Data = ChangePlayerNicknameCommandData;
  static constexpr auto Type = RpcCommandType::Fat;
  static constexpr auto Sync = SyncFlag::Player;

  void Execute(const Data& data) const { Player.Public.PlayerNickname = data.Nickname; }
};

struct GdprConsentCommand : ProfileRules {
  using Data = GdprConsentCommandData;
  static constexpr auto Type = RpcCommandType::Fat;
  static constexpr auto Sync = SyncFlag::Player;

  // Set and never cleared by the commands here, so running it twice is the same as once.
  void Execute(const Data&) const { Player.Private.GdprConsentReceived = true; }
};

struct RateUsCompletedCommand : ProfileRules {
  using Data = RateUsCompletedCommandData;
  static constexpr auto Type = RpcCommandType::Fat;
  static constexpr auto Sync = SyncFlag::Player;

  void Execute(const Data&) const { Player.Private.RateUsShowed = true; }
};

/// Clears the battle statistics alone, for a price; unaffordable, it does nothing, unrefused.
struct ResetProgressCommand : ProfileRules {
  using Data = ResetProgressCommandData;
  static constexpr auto Type = RpcCommandType::Fat;
  static constexpr auto Sync = SyncFlag::Player | SyncFlag::Wallet;

  void Execute(const Data& data) const {
    // Paid first, so a player who can't afford it keeps the statistics, and the analytics
    // properties aren't touched either.
    if (!Wallet.TryPay(Settings.PlayerSettings.ResetPlayerProgressPrice, data.PlayerId)) return;
    PrivateOnlineContext& account = Player.Private;
    account.Wins = account.Losses = account.WinStreak = 0;
    account.BattlesVsBots = account.BattlesVsPlayers = 0;
    // The rate is stored apart from the counts, so it has to be zeroed with them or it would
    // contradict 0 wins and 0 losses.
    Player.Public.WinRate = 0;
    // Called after the zeroing, so a value read from the account at this point is already the new
    // one.
    Analytics.SetByType(AnalyticsPropertyType::WinRate | AnalyticsPropertyType::TotalBattles |
                        AnalyticsPropertyType::VsBattles);
  }
};

// Changes no state and needs no ProfileRules: it logs one line in each step, which shows a record
// passing through Validate and on to Execute.
struct TestRpcCommand {
  using Data = TestRpcCommandData;
  static constexpr auto Type = RpcCommandType::Fat;
  static constexpr auto Sync = SyncFlag::None;

  Refusal Validate(const Data&) const {
    Log::Info("Command Validate");  // the log's, not standard output, which is a program's own
    return std::nullopt;
  }

  void Execute(const Data&) const { Log::Info("Command Execute"); }
};

}  // namespace

void AddProfileCommands(RpcCommandProvider& commands, const ProfileRules& rules) {
  commands.Add(ChangeLanguageCommand{rules});
  commands.Add(ChangePlayerNicknameCommand{rules});
  commands.Add(GdprConsentCommand{rules});
  commands.Add(RateUsCompletedCommand{rules});
  commands.Add(ResetProgressCommand{rules});
  commands.Add(TestRpcCommand{});
}

void RateUsSystem::GiveFeedback() const {
  Urls.OpenUrl("mailto:" + Settings.MailToAddress + "?subject=Brindlemoor Feedback");
}

void RateUsSystem::GoToStoreAndroid() const {
  Urls.OpenUrl(Settings.GooglePlayLink);
}

}  // namespace quarn
