#pragma once

#include <optional>
#include <string>

#include "battle/lifecycle/leave_battle_system.h"
#include "battle/towers/tower_systems.h"
#include "battle_view/hud/hud_screen.h"
#include "commands/mobs/mob_records.h"
#include "commands/mobs/spawned_mob_rpc_service.h"
#include "core/localization/localization_manager.h"
#include "core/loop/scheduler.h"
#include "meta/tutorials/battle_tutorial_events.h"
#include "ui/dialogs/popup_system.h"
#include "ui/widgets/button_click_system.h"

// The presenters of the HUD's counters and buttons. Each draws its part whole from the contexts
// whenever its trigger comes, and when a new HUD is made.

namespace quarn {

/// The countdown of the current wave segment, redrawn every second while the battle runs.
class BattleTimePresenter : Pinned {
 public:
  BattleTimePresenter(HudScreen& hud, const MatchContextProvider& match, const ITimeProvider& time,
                      const WavesSettingsEntity& waves, Scheduler& timers)
      : _hud(hud), _match(match), _time(time), _waves(waves), _timers(timers) {}

  void Start(const StreamBase<RpcCommandData>& completed);

 private:
  void Follow(BattleStatus status);
  void ComputeDuration();
  void Draw();

  HudScreen& _hud;
  const MatchContextProvider& _match;
  const ITimeProvider& _time;
  const WavesSettingsEntity& _waves;
  Scheduler& _timers;
  int _segmentDurationMs = 0;
  Subscription _status;
  Subscription _ticking;
  Subscription _completed;
  Subscription _made;
};

/// The living-mob dots of each side, the lives, the nicknames and the next tower's price.
class BattleCountersPresenter : Pinned {
 public:
  // A spawned mob comes to life at its spawn time, which no command marks: the dots look again
  // this often too.
  static constexpr int MobsLookMs = 250;

  BattleCountersPresenter(HudScreen& hud, const MatchContextProvider& match,
                          const ITimeProvider& time, const SpawnedMobRpcService& mobs,
                          Scheduler& timers)
      : _hud(hud), _match(match), _time(time), _mobs(mobs), _timers(timers) {}

  void Start(const StreamBase<RpcCommandData>& completed, const StreamBase<SyncFlag>& syncs);

  void DrawMobs();
  void DrawHealth();
  void DrawCost();
  void DrawNames();

 private:
  HudScreen& _hud;
  const MatchContextProvider& _match;
  const ITimeProvider& _time;
  const SpawnedMobRpcService& _mobs;
  Scheduler& _timers;
  Subscription _completed;
  Subscription _syncs;
  Subscription _made;
  Subscription _looking;
};

/// The wave number and the coming boss. In the tutorial, whose waves its script sends, the number
/// counts those.
class WaveAndBossPresenter : Pinned {
 public:
  WaveAndBossPresenter(HudScreen& hud, const MatchContextProvider& match, const ITimeProvider& time,
                       const WavesSettingsEntity& waves, const LocalizationManager& texts)
      : _hud(hud), _match(match), _time(time), _waves(waves), _texts(texts) {}

  void Start(const StreamBase<RpcCommandData>& completed);

 private:
  void DrawWave(bool force);
  void CountScriptedWave(const SpawnMobCommandData& spawn);
  void DrawBoss();

  HudScreen& _hud;
  const MatchContextProvider& _match;
  const ITimeProvider& _time;
  const WavesSettingsEntity& _waves;
  const LocalizationManager& _texts;
  int _lastWave = -1;
  int _highestWave = 0;                   // shown so far in this battle
  int _scriptedWaves = 0;                 // the tutorial's waves sent so far in this battle
  std::optional<int> _lastScriptedSpawn;  // battle ms of the tutorial's last wave
  Subscription _completed;
  Subscription _made;
};

/// The build button, greyed while the next tower can't be paid or the tutorial allows none, and
/// the leave button, which asks first.
class BattleButtonsPresenter : Pinned {
 public:
  static constexpr const char* BuildButton = "hud.build.button";
  static constexpr const char* LeaveButton = "hud.leave";

  BattleButtonsPresenter(HudScreen& hud, const MatchContextProvider& match,
                         const SpawnTowerRpcService& placement, SpawnTowerSystem& towers,
                         BuildTowerTutorialSystem& tutorialBuilds, LeaveBattleSystem& leave,
                         ButtonClickSystem& clicks, PopupSystem& popups,
                         const LocalizationManager& texts)
      : _hud(hud),
        _match(match),
        _placement(placement),
        _towers(towers),
        _tutorialBuilds(tutorialBuilds),
        _leave(leave),
        _clicks(clicks),
        _popups(popups),
        _texts(texts) {}

  void Start(const StreamBase<SyncFlag>& syncs);

 private:
  void Wire();
  void DrawBuild();
  void Build();
  void AskToLeave();

  HudScreen& _hud;
  const MatchContextProvider& _match;
  const SpawnTowerRpcService& _placement;
  SpawnTowerSystem& _towers;
  BuildTowerTutorialSystem& _tutorialBuilds;
  LeaveBattleSystem& _leave;
  ButtonClickSystem& _clicks;
  PopupSystem& _popups;
  const LocalizationManager& _texts;
  Subscription _syncs;
  Subscription _tutorialAllowance;
  Subscription _made;
};

}  // namespace quarn
