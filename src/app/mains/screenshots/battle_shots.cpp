#include <fmt/core.h>

#include "app/mains/screenshots/album.h"
#include "battle_view/actors/bullet_actor.h"
#include "battle_view/actors/mob_actor_presenter.h"
#include "battle_view/actors/spawned_tower_actor.h"
#include "battle_view/actors/tower_battle_frame.h"
#include "commands/match/match_records.h"
#include "commands/mobs/mob_records.h"

namespace quarn {

/// The tower stones of each quality on every stack level, the drag's marks, and bullets and
/// blasts, laid out on a piece of moor as the board shows them.
void PhotographTowers(Album& album, ManualScene& scene, const std::string& prefix) {
  QQuickItem& layer = scene.Window.DialogLayer();
  auto* ground = new QQuickItem(&layer);
  ground->setSize(layer.size());
  const TowerBattleFrames frames = TowerBattleFrames::Drawn();
  const auto make = [&](const char* address, QPointF centre) -> QQuickItem* {
    QQuickItem* item = scene.Floor->Assets.Instantiate(address, ground, false);
    if (item) item->setPosition(centre - QPointF(item->width() / 2, item->height() / 2));
    return item;
  };
  const char* kinds[][4] = {{"tower.arrow", "tower.shotgun", "tower.gearwheel", "tower.death"},
                            {"tower.fire", "tower.chameleon", "tower.healing", "tower.glitch"}};
  for (int row = 0; row < 8; ++row) {
    for (int level = 1; level <= 6; ++level) {
      const TowerEntity* entity = scene.GameData.Towers.Get(kinds[row / 4][row % 4]);
      auto* tower = qobject_cast<SpawnedTowerActor*>(
          make("Brindlemoor/BattleView/actors/Tower", {60.0 + (level - 1) * 84, 60.0 + row * 70}));
      if (tower && entity) DrawTower(*tower, *entity, level, frames);
      // The last row as it looks while a tower is dragged: the partners marked, the rest dimmed.
      if (tower && row == 7) tower->SetDimming(level % 2 == 0, level % 2 == 1);
    }
  }
  const std::pair<const char*, const char*> bullets[] = {
      {"Brindlemoor/BattleView/actors/Bullet", "tower.ice"},
      {"Brindlemoor/BattleView/actors/HeavyBullet", "tower.iron"},
      {"Brindlemoor/BattleView/actors/FireBullet", "tower.fire"},
      {"Brindlemoor/BattleView/actors/ChainBullet", "tower.electricity"},
      {"Brindlemoor/BattleView/actors/MineBlast", "tower.mineSpawner"}};
  for (int i = 0; i < 5; ++i) {
    for (const bool landed : {false, true}) {
      auto* bullet = qobject_cast<BulletActor*>(
          make(bullets[i].first, {60.0 + i * 100, landed ? 700.0 : 620.0}));
      const TowerEntity* entity = scene.GameData.Towers.Get(bullets[i].second);
      if (!bullet || !entity) continue;
      bullet->Source = CreateSpawnedTower(*entity, {}, 0, 0);
      bullet->Activate();
      bullet->Place(bullet->Position());
      bullet->LookAt(bullet->Position() + QVector3D(1, -1, 0));
      if (landed) {
        bullet->setProperty("destroyDelayMs", 60000);  // held, to be seen
        bullet->Deactivate();
      }
    }
  }
  // On the window's own ground: the catalogue isn't a screen, and the menu under it reads as noise.
  QQuickItem& screens = scene.Window.ScreenLayer();
  screens.setVisible(false);
  album.Take(scene, prefix + "battle-towers");
  screens.setVisible(true);
  delete ground;
}

/// A battle against the bot with towers of several levels firing at a wave, then a tower held in
/// the middle of a drag over its partners.
void PhotographTowerBattle(Album& album, ManualScene& scene, const std::string& prefix) {
  Client& game = *scene.Game;
  const GameDataProvider& data = scene.GameData;
  const std::vector<std::string> deck = {"tower.arrow", "tower.fire", "tower.electricity",
                                         "tower.iron", "tower.ice"};
  TowerLevelMap levels;
  for (const std::string& id : deck)
    levels[id] = GetMinLevel(data.Settings.TowerSettings, data.Towers.Get(id)->Quality);
  const MapEntity* map = FindBy(data.Maps, &MapEntity::BattleType, BattleType::ClassicPvp);
  if (!map) return;
  game.Net.Invoker.Invoke(
      ConnectToBattleCommandData{.MapId = map->Id,
                                 .SelectedTowerSet = ToNullableList(deck),
                                 .TowerLevels = levels,
                                 .CritPower = 1,
                                 .IsHost = true,
                                 .BattleType = BattleType::ClassicPvp,
                                 .PlayerInfo = PlayerInfo{.Nickname = "Heather", .Level = 3},
                                 .EnemyBotSelectedTowerSet = ToNullableList(deck),
                                 .EnemyBotTowerLevels = levels,
                                 .Seed = 7,
                                 .ForceOffline = true});
  MatchContext& match = game.Data.Match.GetContext();
  match.Offline = true;
  if (match.Is(BattleStatus::Waiting))
    game.Net.Invoker.Invoke(StartBattleCommandData{.Time = game.Data.Time.GetTime()});
  BattleContext* own = game.Data.Match.GetOwnContext();
  TowerPresenters& towers = scene.Floor->Towers;
  if (!own || !scene.PlayUntil([&] { return scene.Floor->Boards.Screen.View(); }, 3000)) return;
  for (const std::string& id : deck) {
    for (int copy = 0; copy < 2; ++copy) game.Battle.TowerSpawner.SpawnTower(id, false);
  }
  // Stack levels one to five and above, as stacking would leave them.
  const TowerBattleFrames frames = TowerBattleFrames::Drawn();
  for (int i = 0; i < Count(own->SpawnedTowers); ++i) {
    SpawnedTowerModel& tower = *own->SpawnedTowers[i];
    if (i % 2 == 1) continue;  // a partner of level one beside each
    tower.Stacks = 1 + (i / 2) % 6;
    if (SpawnedTowerActor* actor = towers.OwnTowers.ActorOf(tower))
      DrawTower(*actor, *tower.Entity, tower.Stacks, frames);
  }
  // Till the wave is in reach and the towers fire.
  (void)scene.PlayUntil(
      [&] { return towers.SimpleBullets.InFlight() + towers.FireBullets.InFlight() > 2; }, 30'000);
  album.Take(scene, prefix + "battle-towers-firing");

  const auto& held = own->SpawnedTowers[1];
  const MapPositionService& positions = scene.Floor->Boards.MapPositions;
  const QPointF from = positions.GetMapPositionInWindow(held->X, held->Y, false);
  const ScreenPosition start{static_cast<float>(from.x()), static_cast<float>(from.y())};
  scene.Floor->Input.MovePointer(start);
  scene.Floor->Input.PressPointer(start);
  scene.Play(60);
  scene.Floor->Input.MovePointer({start.X + 40, start.Y - 60});
  scene.Play(200);
  album.Take(scene, prefix + "battle-towers-drag");
  scene.Floor->Input.ReleasePointer({start.X + 40, start.Y - 60});
  scene.Play(300);
}

/// The battle's HUD early and late, a reconnect, burning mode offered and lit, the boss reel
/// rolling, the results won and lost with their rewards, the tutorial's first pointing, each in a
/// battle of its own against the bot; and the menu tutorial's hand.
void PhotographBattle(Album& album, const Language& language, const Shape& shape) {
  const std::string prefix = Prefix(language, shape);
  const auto battleScene = [&](bool tutorial) {
    ManualSceneOptions options = PastTheTutorials(language, shape);
    options.EditSetup = [tutorial](ClientSetup& setup) {
      setup.Dev.OfflineMode = true;
      setup.Dev.SkipBattleTutorial = !tutorial;
      setup.Dev.SkipMenuTutorial = true;
    };
    return std::make_unique<ManualScene>(std::move(options));
  };
  const auto join = [](ManualScene& scene) {
    if (!scene.PlayUntil([&] { return scene.Floor->Menus.MainMenu.View() != nullptr; }, 5000))
      return false;
    scene.Game->Battle.Lifecycle.Connect.ConnectToBattle(BattleType::ClassicPvp);
    return scene.PlayUntil(
        [&] { return scene.Game->Data.Match.GetContext().Is(BattleStatus::InBattle); }, 5000);
  };
  const auto leak = [](ManualScene& scene, const BattleContext& loser) {
    for (int life = loser.LifeCount; life > 0; --life) {
      scene.Game->Net.Invoker.Invoke(
          ForPlayer(loser.PlayerId, HitPlayerCommandData{.MobGuid = scene.Game->Core.Guids.New()}));
    }
  };
  const auto pressClose = [](ManualScene& scene) {
    BattleResultsView* results = scene.Floor->Hud.Results.View();
    if (results) results->OnCloseClicked();
  };

  for (const bool win : {false, true}) {
    auto scene = battleScene(false);
    if (!join(*scene)) {
      fmt::print(stderr, "The battle never started\n");
      return;
    }
    MatchContextProvider& match = scene->Game->Data.Match;
    if (!win) {
      album.Take(*scene, prefix + "battle-start", 400);  // the seconds until the first creatures
      album.Take(*scene, prefix + "battle-boss-reel", 1000);
      album.Take(*scene, prefix + "battle-hud-early", 3000);
      // A few stones raised and one kind kindled, well into the battle.
      BattleContext& own = *match.GetOwnContext();
      own.Wallet.at(scene->Game->Data.Settings.BattleSettings.BaseBattleCurrency.Id).Amount = 600;
      for (int i = 0; i < 6; ++i) scene->Game->Battle.TowerSpawner.SpawnTower(false);
      scene->Game->Battle.PowerUps.TryPowerUpTower(*own.SelectedTowerSet.Towers[0], own.PlayerId);
      album.Take(*scene, prefix + "battle-hud-late", 12000);
      // The opponent's connection lost: the battle stands still till they are back.
      const Guid enemy = match.GetEnemyContext()->PlayerId;
      scene->Game->Net.Invoker.Invoke(
          ForPlayer(enemy, PauseBattleCommandData{.Time = scene->Game->Data.Time.GetTime()}));
      album.Take(*scene, prefix + "battle-reconnect", 1500);
      scene->Game->Net.Invoker.Invoke(
          ForPlayer(enemy, ResumeBattleCommandData{.Time = scene->Game->Data.Time.GetTime()}));
      scene->Play(600);
      // The other device gone for good, as when the room refuses a record: the bot plays on.
      match.GetContext().Offline = false;
      scene->Game->Net.Rooms.OnEnemyLeaveBattle();
      album.Take(*scene, prefix + "battle-link-lost", 600);
    }
    if (win) {
      // Burning mode offered, then lit: the win earns its bonus.
      if (QQuickItem* offer = scene->Floor->Hud.Hud.Root
                                  ? FindItem(*scene->Floor->Hud.Hud.Root, "hud.burning.button")
                                  : nullptr) {
        ShowAndTake(album, *scene, prefix + "battle-burning-offer", [&] { Press(*scene, offer); });
      }
      scene->Game->Data.Account.IsBurningModeActivated = true;
      scene->Game->Commands.Sync.Sync(SyncFlag::Player);
      album.Take(*scene, prefix + "battle-burning-on", 1000);
    }
    leak(*scene, win ? *match.GetEnemyContext() : *match.GetOwnContext());
    const std::string name = win ? "battle-results-win" : "battle-results-loss";
    album.Take(*scene, prefix + name);
    pressClose(*scene);
    album.Take(*scene, prefix + name + "-rewards");
  }

  auto tutorial = battleScene(true);
  const TutorialOverlay& overlay = tutorial->Game->Meta.TutorialOverlay;
  // The first creature on the path under the opening line, which must leave it in sight.
  const auto firstMobShown = [&] {
    const MobActorPresenter& mobs = tutorial->Floor->Boards.OwnMobs;
    const BattleContext* own = tutorial->Game->Data.Match.GetOwnContext();
    if (!own) return false;
    for (const auto& mob : own->SpawnedMobs) {
      const MobActor* actor = mobs.GetSpawnedActor(mob.get());
      if (actor && actor->IsShown()) return true;
    }
    return false;
  };
  if (tutorial->PlayUntil(firstMobShown, 60000)) {
    tutorial->Play(400);  // grown in
    album.Take(*tutorial, prefix + "battle-tutorial-start");
  }
  if (tutorial->PlayUntil(
          [&] { return overlay.Pointer() == BattleTutorialStep::BuildTowersTutorial; }, 60000)) {
    album.Take(*tutorial, prefix + "battle-tutorial-build");
  }
  tutorial.reset();

  // The menu tutorial's hand on the duel button, as a new player sees it after the first name.
  auto menu = battleScene(false);
  if (menu->PlayUntil([&] { return menu->Floor->Menus.MainMenu.View() != nullptr; }, 5000)) {
    menu->Game->Meta.TutorialOverlay.ShowPointer(BattleTutorialStep::StartPvpButtonTutorial);
    album.Take(*menu, prefix + "menu-tutorial-duel", 700);
  }
}

/// The battle against the bot, each in a scene of its own (one window at a time runs the
/// animations): early, late with both boards full, in co-op, and with bosses.
void PhotographBoards(Album& album, const Language& language, const Shape& shape) {
  const std::string prefix = Prefix(language, shape);
  const auto battle = [&](BattleType type, int playMs, const std::string& name,
                          const std::function<void(ManualScene&)>& before = {}) {
    ManualSceneOptions options = PastTheTutorials(language, shape);
    options.EditSetup = [](ClientSetup& setup) {
      setup.Dev.OfflineMode = true;
      setup.Dev.SkipBattleTutorial = true;
      setup.Dev.SkipMenuTutorial = true;
    };
    ManualScene scene(options);
    if (!scene.PlayUntil([&] { return scene.Floor->Menus.MainMenu.View() != nullptr; }, 5000))
      return;
    scene.Game->Battle.Lifecycle.Connect.ConnectToBattle(type);
    if (!scene.PlayUntil([&] { return scene.Floor->Boards.Screen.View() != nullptr; }, 10'000)) {
      fmt::print(stderr, "The battle never opened\n");
      return;
    }
    // No tower fires before its actor exists; for a full late board, nobody runs out of lives.
    for (BattleContext* board : scene.Game->Data.Match.GetBattleContexts()) board->LifeCount = 999;
    scene.Play(playMs);
    if (before) before(scene);
    album.Take(scene, prefix + name);
  };
  battle(BattleType::ClassicPvp, 8'000, "battle-early");
  battle(BattleType::ClassicPvp, 40'000, "battle-late");
  battle(BattleType::ClassicCoop, 20'000, "battle-coop");
  battle(BattleType::ClassicPvp, 6'000, "battle-boss", [](ManualScene& scene) {
    for (const char* boss : {"mob.boss.simple", "mob.boss.stacker"}) {
      const BattleContext* own = scene.Game->Data.Match.GetOwnContext();
      SpawnMobCommandData spawn{.MobId = std::string(boss),
                                .SpawnTime = scene.Game->Data.Time.GetBattleTime(*own),
                                .SenderSide = true,
                                .EnemySide = true,
                                .SenderSideGuid = scene.Game->Core.Guids.New(),
                                .EnemySideGuid = scene.Game->Core.Guids.New(),
                                .IgnoreSpawnTimeOffset = true};
      scene.Game->Net.Invoker.Invoke(spawn);
      scene.Play(1500);
    }
  });
}

}  // namespace quarn
