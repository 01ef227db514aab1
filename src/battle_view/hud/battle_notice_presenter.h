#pragma once

#include <optional>
#include <string>
#include <variant>

#include "battle_view/hud/hud_screen.h"
#include "commands/road/command_data.h"
#include "core/localization/localization_manager.h"
#include "core/loop/scheduler.h"
#include "data/match/match_context.h"
#include "data/match/time_provider.h"

namespace quarn {

/// The notice over the opponent's board, for two turns of a battle that a player easily misses.
/// At the start: the battle has begun, and in how many seconds the first creatures come, then
/// that they come. And when the link to the other device fails for good: that the battle goes on
/// against the bot.
class BattleNoticePresenter : Pinned {
 public:
  static constexpr int TickMs = 100;
  static constexpr int ComingMs = 2000;    // "Here they come!" stays this long
  static constexpr int LinkLostMs = 6000;  // the failed link's notice stays this long

  BattleNoticePresenter(HudScreen& hud, const MatchContextProvider& match,
                        const ITimeProvider& time, const WavesSettingsEntity& waves,
                        const LocalizationManager& texts, Scheduler& timers)
      : _hud(hud), _match(match), _time(time), _waves(waves), _texts(texts), _timers(timers) {}

  void Start(const StreamBase<RpcCommandData>& completed,
             const StreamBase<std::monostate>& wentOnAgainstTheBot);

 private:
  /// Battle ms at which the first wave of the current segment sets out; none when it sends nobody.
  std::optional<int> FirstWaveAt(const BattleContext& own) const;
  void CountDown();
  void ShowLinkLost();
  void Show(std::string_view titleKey, const std::string& text);
  void Hide();
  void Draw();

  HudScreen& _hud;
  const MatchContextProvider& _match;
  const ITimeProvider& _time;
  const WavesSettingsEntity& _waves;
  const LocalizationManager& _texts;
  Scheduler& _timers;
  bool _countingDown = false;  // to the first wave of the battle
  std::string _title;
  std::string _text;
  Subscription _ticking;
  Subscription _hiding;
  Subscription _completed;
  Subscription _wentOnAgainstTheBot;
  Subscription _made;
};

}  // namespace quarn
