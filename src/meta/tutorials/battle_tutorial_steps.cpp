/*
 * Runs the five scripted steps of the battle tutorial, each started by the base class when the
 * step stream announces its number. A step writes messages and hints to the overlay, opens what
 * the player may do, arms a trigger or a delay, and goes on in the callback until DoneTutorial
 * announces the next number. The steps share the ports, so a gate that one step leaves open is
 * still open for the next. The end watch listens beside them and jumps to the last step when the
 * battle ends during steps 2 to 4.
 */
#include "meta/tutorials/battle_tutorial_steps.h"

#include <utility>

#include "battle/bots/bot_selection.h"
#include "commands/match/join_commands.h"
#include "commands/match/match_records.h"
#include "commands/match/tutorial_records.h"
#include "core/log/log.h"
#include "meta/tutorials/tutorial_keys.h"

namespace quarn {
namespace {

constexpr int FirstResumeDelayMs = 2000;
constexpr int FirstMobDelayMs = 2000;
constexpr int MoreResumeDelayMs = 3000;

}  // namespace

void StartStepTutorialSystem::StartTutorial() {
  _status = Ports.Match.GetContext().Status.Subscribe([this](BattleStatus status) {
    // Only the battle this step made: a battle of another kind is none of the tutorial's business.
    const bool isTutorial = Ports.Match.GetContext().BattleType == BattleType::Tutorial;
    if (status != BattleStatus::InBattle || !isTutorial || _isInBattle) return;
    // The flag goes up before the step is handed on, so a status repeated while the subscription
    // still stands can't finish the step twice.
    _isInBattle = true;
    _status.Dispose();
    _join.Local.ReactiveLocalGameState.Set(LocalGameState::BattleTutorial);
    DoneTutorial();
  });
  if (_isInBattle) return _status.Dispose();  // heard at once, before the handle existed

  if (_join.GameState.Value() == GameState::ConnectedToMaster) return StartBattle();
  _connection = _join.GameState.Subscribe([this](GameState state) {
    if (state != GameState::ConnectedToMaster || _isJoining) return;
    _connection.Dispose();
    StartBattle();
  });
}

void StartStepTutorialSystem::StartBattle() {
  if (std::exchange(_isJoining, true)) return;
  const GameDataProvider& data = _join.GameData;
  const MapEntity* map = _join.Maps.GetRandom(BattleType::ClassicPvp);
  const BotEntity* bot = data.Bots.GetRandom(_join.Random);
  if (!map || !bot) {
    Log::Error("[Tutorial] No map or no bot for the tutorial battle");
    return;
  }
  const std::vector<std::string>& deck = Ports.Settings.TowersSet;
  const TowerLevelMap levels = _join.Player.Private.GetTowerLevels(deck);
  const TowerLevelMap botLevels = GetBotTowers(data, *bot, &levels, _join.Random);
  std::vector<std::string> botDeck;
  for (const auto& [towerId, level] : botLevels) {
    if (Count(botDeck) < DeckSize) botDeck.push_back(towerId);
  }
  const BotEntity* enemyBot = data.Bots.GetRandom(_join.Random);
  const PublicOnlineContext& profile = _join.Player.Public;

  const JoinCrit crit = GetJoinCrit(data, _join.Player.Private);

  // Set before the command, so whatever runs inside Invoke already finds the match marked offline.
  // This step ends later, when the status subscription hears InBattle.
  Ports.Match.GetContext().Offline = true;
  _join.Invoker.Invoke(ConnectToBattleCommandData{
      .MapId = map->Id,
      .SelectedTowerSet = ToNullableList(deck),
      .TowerLevels = levels,
      .CritChance = crit.Chance,
      .CritPower = crit.Power,
      .IsHost = true,
      .BattleType = BattleType::Tutorial,
      .PlayerInfo = PlayerInfo{profile.PlayerNickname, profile.WinRate, profile.Level, profile.Exp},
      .BotId = bot->Id,
      .EnemyBotId = enemyBot->Id,
      .EnemyBotSelectedTowerSet = ToNullableList(botDeck),
      .EnemyBotTowerLevels = botLevels,
      .Seed = _join.Time.GetTimeS(),
      .ForceOffline = true,
      .WaitPlayerConnection = false});
}

void BuildTowersStepTutorialSystem::StartTutorial() {
  Message(LocalizationKeys::TutorialBattleBuildTowerStart);
  RunWithDelay(
      [this] {
        // The pause is asked for only once the mob is requested, so its timeout runs from the
        // spawn and not from the opening message.
        Ports.Mobs.SpawnMobs(Ports.Settings.BaseMobId, 1);
        PauseAfterTimeout([this] { OnFirstPause(); });
      },
      FirstMobDelayMs);
}

void BuildTowersStepTutorialSystem::OnFirstPause() {
  Message(LocalizationKeys::TutorialBattleBuildTowerFirst);
  Ports.Builds.SetEnableToBuild(1);
  Ports.Overlay.ShowPointer(Step());
  Ports.BuildTrigger.StartListenTrigger(1, [this] { OnFirstBuilt(); });
}

void BuildTowersStepTutorialSystem::OnFirstBuilt() {
  Message(LocalizationKeys::TutorialBattleBuildTowerFirstDone);
  Ports.Overlay.HidePointer();
  // Armed before the resume, so the kill base is taken while the battle still stands: with no
  // kills so far, the target is 1.
  Ports.KillTrigger.StartListenTrigger(1, [this] { OnFirstKilled(); });
  RunWithDelay([this] { Ports.Pauses.Resume(); }, FirstResumeDelayMs);
}

void BuildTowersStepTutorialSystem::OnFirstKilled() {
  Ports.Mobs.SpawnMobs(Ports.Settings.BaseMobId, 5);
  Message(LocalizationKeys::TutorialBattleBuildTowerMoreStart);
  PauseAfterTimeout([this] { OnMorePause(); });
}

void BuildTowersStepTutorialSystem::OnMorePause() {
  Message(LocalizationKeys::TutorialBattleBuildTowerMore);
  Ports.Overlay.ShowPointer(Step());
  Ports.Builds.SetEnableToBuild(3);
  // With one tower already up, the target is 1 + 3 = 4 towers in all.
  Ports.BuildTrigger.StartListenTrigger(3, [this] { OnMoreBuilt(); });
}

void BuildTowersStepTutorialSystem::OnMoreBuilt() {
  Message(LocalizationKeys::TutorialBattleBuildTowerMoreDone);
  Ports.Overlay.HidePointer();
  // Waits for as many kills as there are mobs not yet dead. If none are left, DoneTutorial runs
  // right here, and the resume below is still scheduled, because finishing a step doesn't drop its
  // delays.
  Ports.KillTrigger.StartCheckAllMobDead([this] { DoneTutorial(); });
  RunWithDelay([this] { Ports.Pauses.Resume(); }, MoreResumeDelayMs);
}

void StackTowersStepTutorialSystem::StartTutorial() {
  Ports.StackGate.StackEnabled = true;  // for the rest of the app run
  Message(LocalizationKeys::TutorialBattleStackTowerStart);
  Ports.Overlay.ShowTowerStackHelp();
  Ports.StackTrigger.StartListenTrigger(1, [this] {
    Message(LocalizationKeys::TutorialBattleStackTowerFirstDone);
    // The hint is already on, but the overlay publishes Changed on every call, so whoever draws it
    // is told again.
    Ports.Overlay.ShowTowerStackHelp();
    // The 2 is a total of stacked towers on the board, the first one included, not two more.
    // Starting the trigger inside its own callback works because it releases itself before
    // calling.
    Ports.StackTrigger.StartListenTrigger(2, [this] {
      Message(LocalizationKeys::TutorialBattleStackTowerDone);
      Ports.Overlay.HideTowerStackHelp();
      Ports.Mobs.SpawnMobs(Ports.Settings.BaseMobId, 5);
      Ports.KillTrigger.StartListenTrigger(5, [this] { DoneTutorial(); });
    });
  });
}

void PowerUpTowersStepTutorialSystem::StartTutorial() {
  Message(LocalizationKeys::TutorialBattlePowerupTowerStart);
  Ports.Overlay.ShowPointer(Step());
  Ports.PowerUpGate.SetPowerUpEnabled(true);
  Ports.PowerUpTrigger.StartListenTrigger(1, [this] {
    Message(LocalizationKeys::TutorialBattlePowerupTowerDone);
    Ports.Overlay.HidePointer();
    Ports.PowerUpGate.SetPowerUpEnabled(false);
    Ports.Mobs.SpawnMobs(Ports.Settings.BaseMobId, 10);
    Ports.KillTrigger.StartListenTrigger(10, [this] { DoneTutorial(); });
  });
}

void FinishStepTutorialSystem::StartTutorial() {
  // DoneTutorial is not called here: the step stays open until the popup's button, and the stream
  // returns to None when the finish command completes.
  Ports.Overlay.ShowPopup(
      {.TitleKey = std::string(LocalizationKeys::PopupTutorialBattleDoneTitle),
       .DescriptionKey = std::string(LocalizationKeys::PopupTutorialBattleDoneDescription),
       .ButtonKey = std::string(LocalizationKeys::PopupTutorialBattleDoneOk)});
}

void FinishStepTutorialSystem::Confirm() {
  if (!Ports.Overlay.Popup()) return;
  // Clearing removes the popup, which makes a second press stop at the check above.
  Ports.Overlay.Clear();
  _invoker.Invoke(FinishBattleTutorialCommandData{});
  _local.ReactiveLocalGameState.Set(LocalGameState::Idle);
}

void TutorialBattleEndWatch::Subscribe() {
  _status =
      _ports.Match.GetContext().Status.Subscribe([this](BattleStatus status) { OnStatus(status); });
}

void TutorialBattleEndWatch::OnStatus(BattleStatus status) {
  const BattleTutorialStep step = _ports.Tutorial.Steps().Value();
  // Step 1 is left out because its battle is still being made and None would count as an end; step
  // 5 because Closed after Finished would otherwise skip to it again.
  const bool isScripted = step == BattleTutorialStep::BuildTowersTutorial ||
                          step == BattleTutorialStep::StackTowersTutorial ||
                          step == BattleTutorialStep::PowerUpTowersTutorial;
  const bool hasEnded = status == BattleStatus::Finished || status == BattleStatus::Closed ||
                        status == BattleStatus::None;
  if (!isScripted || !hasEnded) return;
  Log::Info("[Tutorial] The tutorial battle ended at step {}", static_cast<int>(step));
  for (TutorialBattleStepBase* scripted : _steps) scripted->Stop();
  _ports.BuildTrigger.Release();
  _ports.KillTrigger.Release();
  _ports.PowerUpTrigger.Release();
  _ports.StackTrigger.Release();
  _ports.Builds.SetEnableToBuild(0);
  _ports.PowerUpGate.SetPowerUpEnabled(false);
  _ports.Overlay.Clear();
  // Comes last: the final step puts up its popup when announced, and a later Clear would wipe it.
  _ports.Tutorial.SkipTo(BattleTutorialStep::FinishTutorialBattle);
}

}  // namespace quarn
