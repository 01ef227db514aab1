// Writes a picture of every screen and dialog, in every language and at three window shapes, into
// the folder named on the command line: for looking at the game without playing it.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <fmt/core.h>

#include "app/window/manual_scene.h"
#include "app/window/notice/notice.h"
#include "app/window/notice/refusals.h"
#include "app/window/notice/save_notices.h"
#include "battle_view/actors/bullet_actor.h"
#include "battle_view/actors/spawned_tower_actor.h"
#include "battle_view/actors/tower_battle_frame.h"
#include "commands/match/match_records.h"
#include "commands/mobs/mob_records.h"
#include "commands/economy/wallet_records.h"
#include "core/log/log_system.h"
#include "ui/dialogs/popup_factory.h"
#include "ui/dialogs/popup_layer_views.h"

namespace {

namespace fs = std::filesystem;
using namespace quarn;

struct Shape {
  const char* Name;
  int Width;
  int Height;
};

struct Language {
  const char* Name;
  SystemLanguage Value;
};

/// Pictures that load beside the game, as the splash's moor does, in real time.
void WaitForPictures(ManualScene& scene) {
  const auto isLoading = [&] {
    bool loading = false;
    WalkItems(*scene.Window.Window().contentItem(), [&](QQuickItem& item) {
      loading = loading || item.property("status").toInt() == 2;  // Image.Loading
    });
    return loading;
  };
  QDeadlineTimer deadline(5000);
  while (isLoading() && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

class Album {
 public:
  explicit Album(fs::path folder) : _folder(std::move(folder)) {}

  void Take(ManualScene& scene, const std::string& name, int settleMs = 600) {
    scene.Play(settleMs);  // let every motion settle
    WaitForPictures(scene);
    const fs::path file = _folder / (name + ".png");
    if (!scene.Grab().save(QString::fromStdString(file.string()))) {
      fmt::print(stderr, "Can't write {}\n", file.string());
      ++_failures;
    }
    ++_taken;
  }

  int Taken() const { return _taken; }
  int Failures() const { return _failures; }

 private:
  fs::path _folder;
  int _taken = 0;
  int _failures = 0;
};

/// Lets every dialog go, as when the player presses OK: the queued ones through their queue, the
/// dialogs of their own made for the picture by deleting them.
void CloseDialogs(ManualScene& scene, const QList<QQuickItem*>& keep) {
  PopupSystem& popups = scene.Floor->Dialogs.Popups;
  while (popups.Current()) popups.Hide();
  for (QQuickItem* dialog : scene.Window.DialogLayer().childItems()) {
    if (!keep.contains(dialog)) delete dialog;
  }
  scene.Play(400);
}

void ShowAndTake(Album& album, ManualScene& scene, const std::string& name,
                 const std::function<void()>& show) {
  const QList<QQuickItem*> before = scene.Window.DialogLayer().childItems();
  show();
  album.Take(scene, name);
  CloseDialogs(scene, before);
}

/// Presses what the player presses, on the scene as drawn.
void Press(ManualScene& scene, QQuickItem* item) {
  if (!item) {
    fmt::print(stderr, "Nothing to press\n");
    return;
  }
  (void)scene.Grab();
  const QPointF center = item->mapToScene({item->width() / 2, item->height() / 2});
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, center, center, Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
    QCoreApplication::sendEvent(&scene.Window.Window(), &event);
  }
  scene.Play(400);
}

/// The first button of the shown data-driven dialog, and the one after it.
PopupButtonView* DialogButton(ManualScene& scene, std::size_t index) {
  std::vector<PopupButtonView*> buttons;
  WalkItems(*scene.Floor->Dialogs.Renderer.View(), [&](QQuickItem& item) {
    if (auto* button = qobject_cast<PopupButtonView*>(&item)) buttons.push_back(button);
  });
  return index < buttons.size() ? buttons[index] : nullptr;
}

/// The ways into a battle, the search, the settings and what opens from them.
void PhotographDialogs(Album& album, ManualScene& scene, const std::string& prefix) {
  DialogPresenters& dialogs = scene.Floor->Dialogs;
  scene.Game->State.Menus.Open(MenuType::Main);
  scene.Play(400);
  QQuickItem* page = dialogs.BattlePage.View();
  if (!page) {
    fmt::print(stderr, "The battle tab has no page\n");
    return;
  }
  const QList<QQuickItem*> kept = scene.Window.DialogLayer().childItems();
  Press(scene, FindItem(*page, "start.pvp"));
  album.Take(scene, prefix + "dialog-duel");
  Press(scene, DialogButton(scene, 0));
  album.Take(scene, prefix + "dialog-with-friend");
  Press(scene, DialogButton(scene, 0));
  album.Take(scene, prefix + "dialog-code");
  CloseDialogs(scene, kept);
  Press(scene, FindItem(*page, "start.coop"));
  album.Take(scene, prefix + "dialog-coop");
  CloseDialogs(scene, kept);

  const auto room = [&] {
    scene.Preferences.Set("Last_Room", "4711_ClassicCoop_1");
    dialogs.CreateRoom.ShowPopup();
  };
  ShowAndTake(album, scene, prefix + "dialog-create-room", room);
  dialogs.CreateRoom.View()->HidePopup(true);
  const LocalizationManager& texts = scene.Floor->Texts;
  ShowAndTake(album, scene, prefix + "dialog-search", [&] {
    dialogs.Loading.ShowPopup(texts.Get("battle.popup.matchmaking.title"),
                              texts.Get("battle.popup.matchmaking.description"),
                              texts.Get("common.cancel"), true, {});
  });
  dialogs.Loading.HidePopup();

  Press(scene, FindItem(*page, "settings"));
  album.Take(scene, prefix + "dialog-settings");
  Press(scene, dialogs.Settings.View()->HelpButton());
  album.Take(scene, prefix + "dialog-help");
  CloseDialogs(scene, kept);
  Press(scene, dialogs.Settings.View()->OurGamesButton());
  album.Take(scene, prefix + "dialog-our-games");
  Press(scene, dialogs.OurGames.View()->LanternFoxButton());
  album.Take(scene, prefix + "dialog-lantern-fox");
  CloseDialogs(scene, kept);
  dialogs.OurGames.View()->HidePopup(true);
  dialogs.Settings.View()->HidePopup(true);

  ShowAndTake(album, scene, prefix + "dialog-rate", [&] {
    // The stars and the input field, as other flows use them
    auto buttons = CreateButtonsLayer();
    buttons->Add(CreateAutoCloseButton(texts.Get("common.cancel"), PopupButtonType::Negative, {}))
        .Add(CreateAutoCloseButton(texts.Get("common.ok"), PopupButtonType::Positive, {}));
    PopupConfigPtr rate = CreatePopup(texts.Get("mainmenu.popup.disconnect.title"), true);
    rate->Add(CreateTextLayer(texts.Get("mainmenu.popup.disconnect.description")))
        .Add(CreateStarsPopupLayer({}))
        .Add(std::move(buttons));
    dialogs.Popups.Show(rate, false);
  });
}

/// The menus' own pictures: the first start's questions, the header with money flying in, the
/// rating request, the reset, and the developers' panel.
void PhotographMenus(Album& album, const Shape& shape, const Language& language,
                     const std::string& prefix) {
  ManualScene scene({.Width = shape.Width,
                     .Height = shape.Height,
                     .Language = language.Value,
                     .EditSetup =
                         [](ClientSetup& setup) {
                           setup.Dev.SkipBattleTutorial = true;
                           setup.Dev.SkipMenuTutorial = true;
                           setup.Dev.Helpers = true;
                         },
                     .EditPlayer = [](Client& game) { game.Data.Account.Wins = 3; }});
  if (!scene.PlayUntil([&] { return scene.Floor->Menus.MainMenu.View() != nullptr; }, 5000)) {
    fmt::print(stderr, "The main menu never opened\n");
    return;
  }
  PopupSystem& popups = scene.Floor->Dialogs.Popups;
  album.Take(scene, prefix + "first-consent");
  popups.Hide();
  album.Take(scene, prefix + "first-nickname");
  popups.Hide();
  album.Take(scene, prefix + "rate-us");
  popups.Hide();
  scene.Floor->Menus.ResetProgress.ShowResetProgressPopup();
  album.Take(scene, prefix + "reset-progress");
  popups.Hide();
  scene.Play(600);
  GiveInGameItemCommandData give;
  give.ItemId = "item.soft";
  give.Amount = 250;
  scene.Game->Net.Invoker.Invoke(give);
  album.Take(scene, prefix + "header-coins-flying", 300);
  album.Take(scene, prefix + "header-dev-panel", 2000);
}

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
  album.Take(scene, prefix + "battle-towers");
  delete ground;
/// A scene in that language and shape whose new player has seen both tutorials.
ManualSceneOptions PastTheTutorials(const Language& language, const Shape& shape) {
  return {.Width = shape.Width,
          .Height = shape.Height,
          .Language = language.Value,
          .EditSetup = [](ClientSetup& setup) {
            setup.Dev.SkipBattleTutorial = true;
            setup.Dev.SkipMenuTutorial = true;
          }};
}

/// A player who has played a long while: rich, far along the battle pass, with quests done and to
/// take, and out of co-op tickets with the next on its way.
void AdvancePlayer(ManualScene& scene) {
  Client& game = *scene.Game;
  PrivateOnlineContext& account = game.Data.Account;
  account.Wallet.at("item.soft").Amount = 48'250;
  account.Wallet.at("item.hard").Amount = 1'320;
  account.Wallet.at(game.Data.Settings.CoopSettings.CoopCurrencyId).Amount = 0;
  account.CoopTicketsResetTime = game.Data.Time.GetTime() + 47 * 60 * 1000;
  game.Data.Profile.MaxReachedExp = game.Meta.BattlePass.GetNeededExp(6) + 40;
  for (std::size_t i = 0; i < account.Quests.size(); ++i) {
    QuestModel& quest = account.Quests[i];
    if (!quest.Entity) continue;
    quest.Status = i == 0   ? QuestStatus::Completed
                   : i == 1 ? QuestStatus::Done
                            : QuestStatus::InProgress;
    quest.CurrentAmount = i < 2 ? quest.Entity->TargetAmount : quest.Entity->TargetAmount / 2;
  for (ShopSectionModel& section : account.MainShopSections)
    if (!section.ShopItems.empty()) section.ShopItems.front().BuyAmount = 1;
  game.Commands.Sync.Sync(SyncFlag::Player | SyncFlag::Wallet | SyncFlag::Quests |
                          SyncFlag::MainShop);
  game.Meta.QuestClock.SetCompletedQuestsCount(1);
  scene.Play(200);
}

/// The shop, the quests, the battle pass, the co-op tickets and the stand-ins of the store and the
/// adverts, for a new player and for one far along.
void PhotographShop(Album& album, const Language& language, const Shape& shape) {
  for (const bool advanced : {false, true}) {
    const std::string prefix =
        fmt::format("{}-{}-{}-", language.Name, shape.Name, advanced ? "far" : "new");
    ManualScene scene(PastTheTutorials(language, shape));
    if (!scene.PlayUntil([&] { return scene.Floor->Menus.MainMenu.View() != nullptr; }, 5000))
      return;
    scene.Play(1000);  // the first advert loads
    if (advanced) AdvancePlayer(scene);
    ShopPresenters& shop = scene.Floor->Shop;
    scene.Game->State.Menus.Open(MenuType::Main);
    album.Take(scene, prefix + "battle-tab");
    shop.Quests.OpenPopup();
    album.Take(scene, prefix + "quests");
    shop.Quests.View()->HidePopup(true);
    shop.BattlePass.OpenPopup();
    album.Take(scene, prefix + "battle-pass");
    shop.BattlePass.View()->HidePopup(true);
    if (advanced) {
      shop.Tickets.OfferAdvert();
      album.Take(scene, prefix + "tickets-advert");
      scene.Floor->Dialogs.Popups.Hide();
    scene.Game->State.Menus.Open(MenuType::Shop);
    album.Take(scene, prefix + "shop");
    if (QQuickItem* list = shop.Screen.View() ? FindItem(*shop.Screen.View(), "list") : nullptr) {
      list->setProperty("contentY", list->property("contentHeight").toReal() - list->height());
      album.Take(scene, prefix + "shop-end");
    if (advanced) continue;
    // The stand-ins, as a purchase in the store and an advert bring them up.
    scene.Game->Meta.Store.StartPurchase("purchase.hard.200");
    album.Take(scene, prefix + "standin-store");
    scene.Game->Meta.Store.Cancel();
    scene.Floor->Dialogs.Popups.Hide();
    scene.Game->Meta.Ads.Show("Shop", {});
    album.Take(scene, prefix + "standin-advert");
}

/// The battle's HUD early and late, the boss reel rolling, the results won and lost with their
/// rewards, and the tutorial's first pointing: each in a battle of its own against the bot.
void PhotographBattle(Album& album, const Language& language, const Shape& shape,
                      const std::string& prefix) {
  const auto battleScene = [&](bool tutorial) {
    return std::make_unique<ManualScene>(
        ManualSceneOptions{.Width = shape.Width,
                           .Height = shape.Height,
                           .Language = language.Value,
                           .EditSetup = [tutorial](ClientSetup& setup) {
                             setup.Dev.OfflineMode = true;
                             setup.Dev.SkipBattleTutorial = !tutorial;
                             setup.Dev.SkipMenuTutorial = true;
                           }});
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
      album.Take(*scene, prefix + "battle-boss-reel", 1400);
      album.Take(*scene, prefix + "battle-hud-early", 3000);
      // A few stones raised and one kind kindled, well into the battle.
      BattleContext& own = *match.GetOwnContext();
      own.Wallet.at(scene->Game->Data.Settings.BattleSettings.BaseBattleCurrency.Id).Amount = 600;
      for (int i = 0; i < 6; ++i) scene->Game->Battle.TowerSpawner.SpawnTower(false);
      scene->Game->Battle.PowerUps.TryPowerUpTower(*own.SelectedTowerSet.Towers[0], own.PlayerId);
      album.Take(*scene, prefix + "battle-hud-late", 12000);
    }
    leak(*scene, win ? *match.GetEnemyContext() : *match.GetOwnContext());
    const std::string name = win ? "battle-results-win" : "battle-results-loss";
    album.Take(*scene, prefix + name);
    pressClose(*scene);
    album.Take(*scene, prefix + name + "-rewards");
  }

  auto tutorial = battleScene(true);
  const TutorialOverlay& overlay = tutorial->Game->Meta.TutorialOverlay;
  if (tutorial->PlayUntil(
          [&] { return overlay.Pointer() == BattleTutorialStep::BuildTowersTutorial; }, 60000)) {
    album.Take(*tutorial, prefix + "battle-tutorial-build");
  }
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

void Photograph(Album& album, const Language& language, const Shape& shape) {
  const std::string prefix = fmt::format("{}-{}-", language.Name, shape.Name);
  // First, and on its own scene: one scene's animation clock at a time.
  PhotographMenus(album, shape, language, prefix);
  ManualScene scene({.Width = shape.Width,
                     .Height = shape.Height,
                     .Language = language.Value,
                     .EditSetup =
                         [](ClientSetup& setup) {
                           setup.Dev.SkipBattleTutorial = true;
                           setup.Dev.SkipMenuTutorial = true;
                         },
                     .EditPlayer =
                         [](Client& game) {
                           game.Data.Account.GdprConsentReceived = true;
                           game.Data.Profile.PlayerNickname = "Heath";
                         }});
  // Held loading, for the splash to be seen as the player sees it while the game loads.
  TaskTrackerSystem& tasks = scene.Game->Core.Tasks;
  tasks.StartTask(GameLoadedTask);
  album.Take(scene, prefix + "splash");
  tasks.FinishTask(GameLoadedTask);
  if (!scene.PlayUntil([&] { return scene.Floor->Menus.MainMenu.View() != nullptr; }, 5000)) {
    fmt::print(stderr, "The main menu never opened\n");
    return;
  }
  const std::pair<MenuType, const char*> tabs[] = {{MenuType::Main, "menu-battle"},
                                                   {MenuType::Shop, "menu-shop"},
                                                   {MenuType::Deck, "menu-deck"}};
  for (const auto& [menu, name] : tabs) {
    scene.Game->State.Menus.Open(menu);
    album.Take(scene, prefix + name);
  }
  scene.Game->State.Menus.Open(MenuType::Main);
  WindowFloor& floor = *scene.Floor;
  const fs::path folder = "/home/player/.local/share/brindlemoor";
  ShowAndTake(album, scene, prefix + "notice-save-restored", [&] {
    TellOfTheSave(floor,
                  {.Outcome = SaveLoadOutcome::RestoredPrevious,
                   .SetAside = {folder / "GameSave.unreadable-1"}},
                  folder, true);
  });
  ShowAndTake(album, scene, prefix + "notice-save-lost", [&] {
    TellOfTheSave(floor, {.Outcome = SaveLoadOutcome::Unreadable}, folder, true);
  });
  ShowAndTake(album, scene, prefix + "notice-save-unwritable",
              [&] { TellOfTheSave(floor, {.Outcome = SaveLoadOutcome::Loaded}, folder, false); });
  const std::pair<PlayerNotice, const char*> refusals[] = {
      {SecondCopy(folder), "refusal-second-copy"},
      {UnreadableGameData("GameData/Runtime/Towers: the record 'tower.fire': Damage: not a number"),
       "refusal-game-data"}};
  for (const auto& [refusal, name] : refusals) {
    ShowAndTake(album, scene, prefix + name, [&] {
      ShowNotice(floor.Assets, scene.Window.DialogLayer(), refusal.Title, refusal.Message);
    });
  }
  PhotographDialogs(album, scene, prefix);
  PhotographTowers(album, scene, prefix);
  PhotographTowerBattle(album, scene, prefix);
}

/// The battle against the bot, each in a scene of its own (one window at a time runs the
/// animations): early, late with both boards full, in co-op, and with bosses.
void PhotographBoards(Album& album, const Language& language, const Shape& shape) {
  const std::string prefix = fmt::format("{}-{}-", language.Name, shape.Name);
  const auto battle = [&](BattleType type, int playMs, const std::string& name,
                          const std::function<void(ManualScene&)>& before = {}) {
    ManualScene scene({.Width = shape.Width,
                       .Height = shape.Height,
                       .Language = language.Value,
                       .EditSetup = [](ClientSetup& setup) {
                         setup.Dev.OfflineMode = true;
                         setup.Dev.SkipBattleTutorial = true;
                         setup.Dev.SkipMenuTutorial = true;
                       }});
    if (!scene.PlayUntil([&] { return scene.Floor->Menus.MainMenu.View() != nullptr; }, 5000)) return;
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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    fmt::print(stderr, "Usage: brindlemoor-screenshots FOLDER\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  ErrorsOnlyLog log;
  Log::Init(&log);
  QGuiApplication qt(argc, argv);
  const fs::path folder = argv[1];
  std::error_code error;
  fs::create_directories(folder, error);

  Album album(folder);
  for (const Language& language :
       {Language{"en", SystemLanguage::English}, Language{"ru", SystemLanguage::Russian}}) {
    for (const Shape& shape :
         {Shape{"540x960", 540, 960}, Shape{"wide", 960, 600}, Shape{"tall", 540, 1200}}) {
      Photograph(album, language, shape);
      PhotographShop(album, language, shape);
      // In scenes of its own, once the one before has gone: one clock drives a scene at a time.
      PhotographBattle(album, language, shape, fmt::format("{}-{}-", language.Name, shape.Name));
      PhotographBoards(album, language, shape);
    }
  }
  fmt::print("{} screenshots in {}\n", album.Taken() - album.Failures(), folder.string());
  return album.Failures() == 0 ? 0 : 1;
}
