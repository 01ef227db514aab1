// Writes a picture of every screen and dialog, in every language and at three window shapes, into
// the folder named on the command line: for looking at the game without playing it.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <fmt/core.h>

#include "app/window/manual_scene.h"
#include "app/window/notice/notice.h"
#include "app/window/notice/refusals.h"
#include "app/window/notice/save_notices.h"
#include "battle_view/actors/bullet_actor.h"
#include "battle_view/actors/spawned_tower_actor.h"
#include "battle_view/actors/tower_battle_frame.h"
#include "commands/cards/card_levels.h"
#include "core/log/log_system.h"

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

void ShowAndTake(Album& album, ManualScene& scene, const std::string& name,
                 const std::function<void()>& show) {
  show();
  album.Take(scene, name);
  // Gone before the next one, as when the player presses OK.
  for (QQuickItem* dialog : scene.Window.DialogLayer().childItems()) delete dialog;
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
      bullet->LookAt(bullet->Position() + QPointF(1, -1));
      if (landed) {
        bullet->setProperty("destroyDelayMs", 60000);  // held, to be seen
        bullet->Deactivate();
      }
    }
  }
  album.Take(scene, prefix + "battle-towers");
  delete ground;
}

/// The deck tab of a new player and of one who owns every tower, far up in level; the collection
/// scrolled down; and the tower description in its forms, for towers of a few kinds.
void PhotographDecks(Album& album, ManualScene& scene, const std::string& prefix) {
  Client& game = *scene.Game;
  PrivateOnlineContext& account = game.Data.Account;
  const TowerSettingsEntity& settings = game.Data.Settings.TowerSettings;
  DeckPresenters& decks = scene.Floor->Decks;
  const auto scrollCollection = [&](double share) {
    QQuickItem* deck = decks.Deck.View();
    QQuickItem* collection = deck ? FindItem(*deck, "collection") : nullptr;
    if (!collection) return;
    const double range = collection->property("contentHeight").toReal() - collection->height();
    collection->setProperty("contentY", std::max(0.0, range * share));
  };
  const auto describe = [&](const std::string& name, const std::function<void()>& show) {
    ShowAndTake(album, scene, prefix + "deck-describe-" + name, show);
  };
  const auto tower = [&](std::string_view id) -> const TowerEntity& {
    return *scene.GameData.Towers.Get(id);
  };

  game.State.Menus.Open(MenuType::Deck);
  album.Take(scene, prefix + "deck-new");
  scrollCollection(1);
  album.Take(scene, prefix + "deck-new-scrolled");
  scrollCollection(0);

  // A card with a level-up due, one at rest, a tower not owned, and the short form.
  TowerModel& first = account.Towers.front();
  first.Exp = GetExpForNextLevel(settings, first);
  describe("upgradable", [&] { decks.Popup.ShowDescription(first); });
  first.Exp = 0;
  describe("owned", [&] { decks.Popup.ShowDescription(account.Towers.back()); });
  describe("unowned", [&] { decks.Popup.ShowDescription(tower("tower.death")); });
  describe("short", [&] { decks.Popup.ShowShortDescription(tower("tower.chameleon")); });
  for (const TowerEntity& each : scene.GameData.Towers) {
    if (each.Type != TowerType::Buff) continue;
    describe("buff", [&] { decks.Popup.ShowDescription(each); });
    break;
  }

  // Every tower owned, most of them near the top, and a deck of the rarest.
  for (const TowerEntity& each : scene.GameData.Towers)
    if (!account.FindCard(each.Id)) account.Towers.push_back(CreateTowerCard(settings, each));
  SortCards(account.Towers);
  for (std::size_t i = 0; i < account.Towers.size(); ++i) {
    TowerModel& card = account.Towers[i];
    const auto levels = settings.ExpMap.find(card.Entity->Quality);
    if (levels == settings.ExpMap.end() || levels->second.empty()) continue;
    card.Level = levels->second.rbegin()->first + (i % 3 == 0 ? 1 : 0);
    card.Exp = i % 3 == 1 ? GetExpForNextLevel(settings, card) : 0;
  }
  account.CritPower = 2.35f;
  account.Wallet["item.soft"].Amount = 987654;
  TowerBattleSet& deck = account.SelectedTowerSet();
  for (int i = 0; i < DeckSize && i < static_cast<int>(deck.Towers.size()); ++i)
    deck.Towers[i] = account.Towers[account.Towers.size() - 1 - i].Entity;
  game.Commands.Sync.Sync(SyncFlag::TowerCollection);
  album.Take(scene, prefix + "deck-advanced");
  scrollCollection(0.6);
  album.Take(scene, prefix + "deck-advanced-scrolled");
  describe("top", [&] { decks.Popup.ShowDescription(account.Towers.back()); });
}

void Photograph(Album& album, const Language& language, const Shape& shape) {
  const std::string prefix = fmt::format("{}-{}-", language.Name, shape.Name);
  ManualScene scene({.Width = shape.Width, .Height = shape.Height, .Language = language.Value});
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
  PhotographTowers(album, scene, prefix);
  PhotographDecks(album, scene, prefix);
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
         {Shape{"540x960", 540, 960}, Shape{"wide", 960, 600}, Shape{"tall", 540, 1200}})
      Photograph(album, language, shape);
  }
  fmt::print("{} screenshots in {}\n", album.Taken() - album.Failures(), folder.string());
  return album.Failures() == 0 ? 0 : 1;
}
