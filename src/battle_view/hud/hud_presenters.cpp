#include "battle_view/hud/hud_presenters.h"

#include <algorithm>

#include "battle_view/hud/hud_views.h"
#include "commands/match/match_records.h"
#include "commands/match/tutorial_records.h"
#include "commands/waves/wave_rules.h"
#include "core/text/durations.h"
#include "core/util/numbers.h"
#include "ui/dialogs/popup_factory.h"

namespace quarn {
namespace {

constexpr int TickMs = 1000;

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

/// Whether the battle's mobs come in the timed waves of the segments; the tutorial's come when its
/// script sends them.
bool HasSegments(const MatchContext& match) {
  return match.BattleType != BattleType::Tutorial;
}

/// The wave a player sees. The rules' count runs on past a stretch's end while its boss is
/// awaited, and drops back when the next stretch begins; on screen each row counts no further than
/// the waves it holds (and none ahead of its first), so the number climbs from stretch to stretch.
int ShownWave(const WavesSettingsEntity& waves, const MatchContext& match,
              const BattleContext& board, int battleTime) {
  const WaveSegmentEntity* current = GetCurrentSegment(waves, match);
  if (!current) return 0;
  int wave = 0;
  for (int index = 0; index < match.CurrentWaveSegment; ++index) {
    for (const auto& row : GetWaveSegment(waves, match.BattleType, index)->WaveSegmentMobEntities)
      wave = SaturatingAdd(wave, std::max(row.WaveCount, 0));
  }
  for (const auto& row : current->WaveSegmentMobEntities) {
    const int passed = CountWavesPassed(*current, row, board, battleTime);
    wave = SaturatingAdd(wave, std::clamp(passed, 0, std::max(row.WaveCount, 0)));
  }
  return wave;
}

}  // namespace

// The countdown.

void BattleTimePresenter::Start(const StreamBase<RpcCommandData>& completed) {
  _completed = completed.Subscribe([this](const RpcCommandData& record) {
    if (record.Is<StartBattleCommandData>()) {
      ComputeDuration();
      _status.Dispose();
      _status = _match.GetContext().Status.Subscribe([this](BattleStatus s) { Follow(s); });
    } else if (record.Is<ChangeWaveLevelCommandData>()) {
      ComputeDuration();
      Draw();
    } else if (record.Is<FinishBattleCommandData>() ||
               record.Is<FinishBattleTutorialCommandData>()) {
      _status.Dispose();
      _ticking.Dispose();
    }
  });
  _made = _hud.Made.Subscribe([this](QQuickItem*) {
    ComputeDuration();
    Draw();
  });
}

void BattleTimePresenter::Follow(BattleStatus status) {
  _ticking.Dispose();
  if (status != BattleStatus::InBattle) return;
  Draw();
  if (HasSegments(_match.GetContext())) _ticking = _timers.Every(TickMs, [this] { Draw(); });
}

void BattleTimePresenter::ComputeDuration() {
  const WaveSegmentEntity* segment = GetCurrentSegment(_waves, _match.GetContext());
  _segmentDurationMs = segment ? SaturatingMul(segment->Duration, 1000) : 0;
}

void BattleTimePresenter::Draw() {
  const BattleContext* own = _match.GetOwnContext();
  auto* view = _hud.First<BattleTimerView>();
  if (!own || !view) return;
  if (!HasSegments(_match.GetContext())) {
    view->UpdateBattleTime({});  // the tutorial's steps, not the clock, bring its mobs
    return;
  }
  const int left = SaturatingSub(SaturatingAdd(_segmentDurationMs, own->StartWaveSegmentTime),
                                 _time.GetBattleTime(*own));
  view->UpdateBattleTime(Q(TimeToStringFromMs(left)));
}

// The counters.

void BattleCountersPresenter::Start(const StreamBase<RpcCommandData>& completed,
                                    const StreamBase<SyncFlag>& syncs) {
  _syncs = syncs.Subscribe([this](SyncFlag flag) {
    if (SharesBit(flag, SyncFlag::BattleSpawnedMobs)) DrawMobs();
    if (SharesBit(flag, SyncFlag::PlayerHealth)) DrawHealth();
    if (SharesBit(flag, SyncFlag::BattleSpawnedTowers)) DrawCost();
  });
  _completed = completed.Subscribe([this](const RpcCommandData& record) {
    if (record.Is<EnableBotCommandData>()) {
      DrawHealth();
      DrawNames();
    } else if (record.Is<StartBattleCommandData>()) {
      DrawCost();
      DrawMobs();  // a new battle starts with no dots, whatever the last one left
    }
  });
  _made = _hud.Made.Subscribe([this](QQuickItem*) {
    DrawMobs();
    DrawHealth();
    DrawCost();
    DrawNames();
  });
  _looking = _timers.Every(MobsLookMs, [this] { DrawMobs(); });
}

void BattleCountersPresenter::DrawMobs() {
  const MatchContext& match = _match.GetContext();
  // Enemy first, then own, as the dots are shared out.
  for (const bool isEnemy : {true, false}) {
    const BattleContext* board = _match.GetSide(isEnemy);
    int alive = 0;
    if (board && match.Is(BattleStatus::InBattle)) {
      alive = Count(_mobs.GetAliveMobs(*board, _time.GetBattleTime(*board)));
    } else if (match.IsUnderWay()) {
      continue;  // paused: the dots stay as they were
    }
    bool drawn = false;
    _hud.ForEach<MobCounterView>([&](MobCounterView& view) {
      if (drawn || view.IsEnemy() != isEnemy || !view.isVisible()) return;
      view.SetCount(alive);
      drawn = true;
    });
  }
}

void BattleCountersPresenter::DrawHealth() {
  _hud.ForEach<PlayerHealthPanelView>([&](PlayerHealthPanelView& view) {
    if (const BattleContext* board = _match.GetSide(view.IsEnemy()))
      view.SetPlayerHealth(board->LifeCount);
  });
}

void BattleCountersPresenter::DrawCost() {
  const BattleContext* own = _match.GetOwnContext();
  if (!own) return;
  _hud.ForEach<BuildTowerCostView>(
      [&](BuildTowerCostView& view) { view.UpdateCost(own->NextTowerSpawnCost); });
}

void BattleCountersPresenter::DrawNames() {
  _hud.ForEach<PlayerInfoView>([&](PlayerInfoView& view) {
    if (const BattleContext* board = _match.GetSide(view.IsEnemy()))
      view.UpdateNickname(Q(board->PlayerInfo.Nickname.Value()));
  });
}

// The wave and the boss.

void WaveAndBossPresenter::Start(const StreamBase<RpcCommandData>& completed) {
  _completed = completed.Subscribe([this](const RpcCommandData& record) {
    if (record.Is<StartBattleCommandData>()) {
      _scriptedWaves = 0;
      _lastScriptedSpawn.reset();
      _highestWave = 0;
      DrawBoss();
    } else if (const auto* spawn = record.As<SpawnMobCommandData>()) {
      CountScriptedWave(*spawn);
    }
    DrawWave(false);
    if (record.Is<ChangeWaveLevelCommandData>()) DrawBoss();
  });
  _made = _hud.Made.Subscribe([this](QQuickItem*) {
    DrawWave(true);
    DrawBoss();
  });
}

void WaveAndBossPresenter::DrawWave(bool force) {
  const BattleContext* own = _match.GetOwnContext();
  if (!own) return;
  const MatchContext& match = _match.GetContext();
  // Ahead of the first wave players see wave 0 until it comes; and a number on screen never goes
  // back within a battle, even should the battle's clock (set anew at a rejoin).
  if (HasSegments(match))
    _highestWave =
        std::max(_highestWave, ShownWave(_waves, match, *own, _time.GetBattleTime(*own)));
  const int wave = HasSegments(match) ? _highestWave : _scriptedWaves;
  if (wave == _lastWave && !force) return;
  _lastWave = wave;
  const QString text = Q(_texts.Get("battlemenu.wave")).replace("{0}", QString::number(wave));
  _hud.ForEach<CurrentWaveView>([&](CurrentWaveView& view) { view.SetWave(text); });
}

void WaveAndBossPresenter::CountScriptedWave(const SpawnMobCommandData& spawn) {
  if (HasSegments(_match.GetContext())) return;
  // The script sends a wave's mobs all at one battle time.
  if (_lastScriptedSpawn == spawn.SpawnTime) return;
  _lastScriptedSpawn = spawn.SpawnTime;
  _scriptedWaves = SaturatingAdd(_scriptedWaves, 1);
}

void WaveAndBossPresenter::DrawBoss() {
  const MatchContext& match = _match.GetContext();
  // A battle that never sends a boss announces none.
  const MobEntity* boss =
      Allows(match.BattleType, BattleTypeAction::SpawnBoss) ? match.NextBoss : nullptr;
  const QString icon = boss ? Q(boss->IconAddress) : QString();
  const QString name = boss ? Q(_texts.Get(boss->Id + ".name")) : QString();
  _hud.ForEach<CurrentBossView>([&](CurrentBossView& view) {
    view.SetIcon(icon);
    view.SetName(name);
  });
}

// The buttons.

void BattleButtonsPresenter::Start(const StreamBase<SyncFlag>& syncs) {
  _syncs = syncs.Subscribe([this](SyncFlag flag) {
    if (SharesBit(flag, SyncFlag::Battle | SyncFlag::Wallet)) DrawBuild();
  });
  _tutorialAllowance = _tutorialBuilds.Changed().Subscribe([this](int) { DrawBuild(); });
  _made = _hud.Made.Subscribe([this](QQuickItem*) {
    Wire();
    DrawBuild();
  });
}

void BattleButtonsPresenter::Wire() {
  if (!_hud.Root) return;
  if (auto* build = qobject_cast<ButtonView*>(_hud.Named(BuildButton)))
    _clicks.Set(*build, [this] { Build(); });
  if (auto* leave = qobject_cast<ButtonView*>(_hud.Named(LeaveButton)))
    _clicks.Set(*leave, [this] { AskToLeave(); });
}

void BattleButtonsPresenter::DrawBuild() {
  const BattleContext* own = _match.GetOwnContext();
  if (!own || !_hud.Root) return;
  // The tutorial's battle builds only as many towers as its steps allow, where the press goes.
  const bool allowed =
      _match.GetContext().BattleType != BattleType::Tutorial || _tutorialBuilds.EnableToBuild() > 0;
  const bool canPay = _placement.CanPay(*own);
  if (auto* build = qobject_cast<ButtonView*>(_hud.Named(BuildButton)))
    build->SetInteractable(canPay && allowed);
}

void BattleButtonsPresenter::AskToLeave() {
  PopupConfigPtr popup = CreatePopup(_texts.Get("battle.popup.exit.title"), false);
  auto buttons = CreateButtonsLayer();
  buttons->Add(
      CreateAutoCloseButton(_texts.Get("battle.popup.exit.cancel"), PopupButtonType::Negative, {}));
  // Only the confirmation gives the battle up.
  buttons->Add(CreateAutoCloseButton(_texts.Get("battle.popup.exit.ok"), PopupButtonType::Positive,
                                     [this] { _leave.LeaveBattle(); }));
  popup->Add(CreateTextLayer(_texts.Get("battle.popup.exit.description"))).Add(buttons);
  _popups.Show(popup, /*inStack=*/false);
}

void BattleButtonsPresenter::Build() {
  if (_match.GetContext().BattleType == BattleType::Tutorial) {
    _tutorialBuilds.BuildTower();
  } else {
    _towers.SpawnTower(false);
  }
}

}  // namespace quarn
