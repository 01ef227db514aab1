/*
 * Plays the game as a random user would, in the game time of a manual scene, and checks after each
 * event that the rules still hold. Run opens a scene on the save folder, then alternates Event and
 * Check until the game time is spent or the test has a failure, and ends by finding the way home
 * and closing. Each choice draws from the one seeded generator, so adding, dropping or reordering
 * a draw changes everything a seed does after it. The wallet snapshot ties the parts together:
 * commands refresh it, and Check compares against it.
 */
#include "monkey.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/scene_clicks.h"
#include "ui/dialogs/popup_layer_views.h"
#include "ui/widgets/button_view.h"

namespace quarn {
namespace {

/// What a player might type into a field: letters of both alphabets, a letter beyond the basic
/// plane, markup, spaces, and more than any field takes.
const std::vector<QString> Typings = {"Heath",
                                      "Вереск",
                                      "a",
                                      "  ",
                                      "<b>bold</b>",
                                      "#ff0000",
                                      "\U0001F43A wolf",
                                      "0123456789",
                                      "Torfmoor-äöü",
                                      "\\n%s{}{0}",
                                      "ThisNameIsFarTooLongForAnyFieldOfTheGameToHoldAtAll"};

/// The product of an item's own opacity and its parents': what the player sees of it.
qreal SeenOpacity(const QQuickItem& item) {
  // An item at 0.2 in a parent at 0.2 is seen at 0.04, which is under the 0.05 that Target and
  // WayHome ask for.
  qreal opacity = 1;
  for (const QQuickItem* at = &item; at; at = at->parentItem()) opacity *= at->opacity();
  return opacity;
}

// Goes through UTF-16 units, so a letter beyond the basic plane arrives as two key presses, one
// for each surrogate. The key code is unknown on purpose: only the event's text carries the
// letter. The window passes the events to whatever item has the focus.
void SendText(QQuickWindow& window, const QString& text) {
  for (const QChar letter : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(letter));
    QCoreApplication::sendEvent(&window, &press);
    QCoreApplication::sendEvent(&window, &release);
  }
}

}  // namespace

std::string MonkeyTally::ToString() const {
  return fmt::format(
      "{} s of game time: {} taps, {} drags, {} typings, {} restarts, {} lost links, {} ways "
      "home, {} battles",
      GameMs / 1000, Taps, Drags, Texts, Restarts, LostLinks, WaysHome, Battles);
}

Monkey::Monkey(const MonkeyOptions& options, std::filesystem::path dataFolder)
    : _options(options), _folder(std::move(dataFolder)), _random(options.Seed) {}

// Close leaves the scene null, so this does nothing after a finished Run; it matters when Run was
// left early, as by an exception.
Monkey::~Monkey() {
  if (_scene) Close(/*cleanly=*/true);
}

// The limit is looked at only between events, so the last one plays out in full beyond it.
// HasFailure covers the whole current test: a failure from before this call also keeps the loop
// from starting.
MonkeyTally Monkey::Run() {
  Open();
  while (_tally.GameMs < _options.GameMs && !testing::Test::HasFailure()) {
    Event();
    Check();
  }
  // After a failure the walk home is left out, since the state is already known to be wrong and a
  // second failure would only blur the first.
  if (!testing::Test::HasFailure()) {
    EXPECT_TRUE(WayHome()) << Where();
  }
  Close(/*cleanly=*/true);
  return _tally;
}

void Monkey::Open() {
  _saves = std::make_unique<GameSaveFile>(_folder);
  const LoadedSave loaded = _saves->Load();
  // Holds after an unclean Close too: a restart may find no save yet or a good one, but any other
  // outcome fails the run.
  EXPECT_TRUE(loaded.Outcome == SaveLoadOutcome::NewPlayer ||
              loaded.Outcome == SaveLoadOutcome::Loaded)
      << "the save after a restart: " << static_cast<int>(loaded.Outcome);
  ManualSceneOptions options;
  // Drawn anew at each start, so a restart can bring the same save up in the other language.
  options.Language = _random() % 2 ? SystemLanguage::English : SystemLanguage::Russian;
  options.Seed = _random();
  options.UtcNowMs = _utcNowMs;
  options.EditSetup = [this, save = loaded.Save](ClientSetup& setup) {
    setup.Dev.SkipBattleTutorial = true;
    setup.Dev.SkipMenuTutorial = true;
    setup.OfflineRoom = true;
    setup.Saves = _saves.get();
    setup.SavedGame = save;
  };
  _scene = std::make_unique<ManualScene>(options);
  _scene->Window.Window().show();
  // Each command refreshes the snapshot, so a change that comes with one is not held against the
  // game. The direct call below takes the starting wallet before any time is played.
  _completed = _scene->Game->Commands.Received.Stream.Subscribe(
      [this](const RpcCommandData&) { Remember(); });
  Remember();
  Play(1000);
}

// The order matters. The clock is read while the scene still lives, so that the next Open goes on
// from that time; the subscription goes before the game it listens to; the save file goes last,
// because the scene's setup was given a bare pointer to it.
void Monkey::Close(bool cleanly) {
  // Without the last flush, as when the process is killed: at most the last action is lost.
  if (cleanly) _scene->Game->Suspend();
  _utcNowMs = _scene->Clock.UtcNowMs();
  _completed = {};
  _scene.reset();
  // What the old window let go of goes now, before a new one's animations start.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  _saves.reset();
}

void Monkey::Event() {
  // One roll picks the event by ranges: 0 to 49 taps, 50 to 61 drags, 70 to 89 just lets time
  // pass, and so on. A roll of 95 restarts, with even odds of a clean close.
  const auto roll = static_cast<int>(_random() % 100);
  if (_trace) std::fprintf(stderr, "event %d: %s\n", roll, Where().c_str());
  if (roll < 50) {
    Tap();
  } else if (roll < 62) {
    Drag();
  } else if (roll < 70) {
    Type();
  } else if (roll < 90) {
    Play(200 + static_cast<int>(_random() % 8000));
  } else if (roll < 92) {
    LoseLink();
  } else if (roll < 94) {
    SeekABattle();
  } else if (roll < 96) {
    ++_tally.Restarts;
    Close(/*cleanly=*/_random() % 2 == 0);
    Open();
  } else {
    ++_tally.WaysHome;
    EXPECT_TRUE(WayHome()) << Where();
  }
}

QPointF Monkey::Target() {
  QQuickWindow& window = _scene->Window.Window();
  (void)_scene->Grab();  // the positioners lay out as a frame is drawn
  const QRectF inside(0, 0, window.width(), window.height());
  // Seven times in ten the target is the centre of something that can be pressed; otherwise, or
  // when nothing can be, it is any point of the window.
  if (_random() % 10 < 7) {
    std::vector<std::pair<QPointF, QQuickItem*>> pressable;
    WalkItems(*window.contentItem(), [&](QQuickItem& item) {
      if (!(item.acceptedMouseButtons() & Qt::LeftButton) || !item.isVisible() ||
          !item.isEnabled() || item.width() < 1 || item.height() < 1 || SeenOpacity(item) < 0.05)
        return;
      if (const auto* button = qobject_cast<ButtonView*>(&item); button && !button->Interactable())
        return;
      const QPointF center = item.mapToScene({item.width() / 2, item.height() / 2});
      // Items scrolled or slid out of the window are still visible to Qt, but a click can't reach
      // them.
      if (inside.contains(center)) pressable.emplace_back(center, &item);
    });
    if (!pressable.empty()) {
      const auto& [center, item] = pressable[_random() % pressable.size()];
      if (_trace) {
        std::fprintf(stderr, "  at %s \"%s\"\n", item->metaObject()->className(),
                     qPrintable(item->objectName()));
      }
      return center;
    }
  }
  const auto x = static_cast<qreal>(_random() % window.width());
  const auto y = static_cast<qreal>(_random() % window.height());
  return {x, y};
}

void Monkey::Tap() {
  ++_tally.Taps;
  const QPointF at = Target();
  QTest::mouseClick(&_scene->Window.Window(), Qt::LeftButton, {}, at.toPoint());
  Play(50 + static_cast<int>(_random() % 600));
}

void Monkey::Drag() {
  ++_tally.Drags;
  QPointF from = Target();
  QPointF to = Target();
  // In a battle, most drags take a tower onto another, as a player stacks them.
  const BattleContext* own = _scene->Game->Data.Match.GetOwnContext();
  // The size check also keeps the remainders below from dividing by zero. Both picks may be the
  // same tower, which makes a drag that ends where it began.
  if (own && _scene->Floor->Boards.Screen.View() && own->SpawnedTowers.size() >= 2 &&
      _random() % 3 != 0) {
    const auto& towers = own->SpawnedTowers;
    const SpawnedTowerModel& a = *towers[_random() % towers.size()];
    const SpawnedTowerModel& b = *towers[_random() % towers.size()];
    from = _scene->Floor->Boards.MapPositions.GetMapPositionInWindow(a.X, a.Y, false);
    to = _scene->Floor->Boards.MapPositions.GetMapPositionInWindow(b.X, b.Y, false);
  }
  QQuickWindow& window = _scene->Window.Window();
  QTest::mousePress(&window, Qt::LeftButton, {}, from.toPoint());
  _scene->Step();
  const int moves = 1 + static_cast<int>(_random() % 10);
  // Even steps that end exactly on the target: from x 100 to 300 in 4 moves gives 150, 200, 250,
  // 300. The scene steps after each, so that it sees the drag on its way and not just its ends.
  for (int i = 1; i <= moves; ++i) {
    QTest::mouseMove(&window, (from + (to - from) * i / moves).toPoint(), 1);
    _scene->Step();
  }
  QTest::mouseRelease(&window, Qt::LeftButton, {}, to.toPoint());
  Play(300);
}

void Monkey::Type() {
  ++_tally.Texts;
  QQuickWindow& window = _scene->Window.Window();
  SendText(window, Typings[_random() % Typings.size()]);
  constexpr Qt::Key Keys[] = {Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Escape,
                              Qt::Key_Tab,       Qt::Key_Left,   Qt::Key_Delete};
  if (_random() % 2) QTest::keyClick(&window, Keys[_random() % std::size(Keys)]);
  Play(100);
}

void Monkey::SeekABattle() {
  // Among so much to press, a monkey seldom finds the way into a battle by chance alone.
  QQuickItem& root = *_scene->Window.Window().contentItem();
  // Each stage needs what the one before it brought up; where something isn't there, the event
  // ends early and the run goes on.
  if (QQuickItem* tab = FindItem(root, "tab.battle"); tab && tab->isVisible()) {
    Click(*_scene, *tab);
    Play(600);
  }
  const char* names[] = {"start.pvp", "start.coop"};
  QQuickItem* start = FindItem(root, names[_random() % 2]);
  if (!start || !start->isVisible()) return;
  Click(*_scene, *start);
  Play(600);
  std::vector<PopupButtonView*> answers;
  for (PopupButtonView* answer : FindAll<PopupButtonView>(root)) {
    if (answer->isVisible() && answer->Interactable()) answers.push_back(answer);
  }
  if (answers.empty()) return;
  Click(*_scene, *answers[_random() % answers.size()]);
  // The search and the countdown take their time, as a player waits for them.
  (void)_scene->PlayUntil([&] { return _scene->Floor->Boards.Screen.View() != nullptr; }, 20000);
  Play(1000);
  if (_random() % 3 == 0) LoseLink();  // the link is most at risk in a battle's first moments
}

void Monkey::LoseLink() {
  // Only a joined room has a link to lose; in any other state the event passes without being
  // counted.
  if (_scene->Game->Commands.Connection.ConnectionStatus != RoomConnectionStatus::Joined) return;
  ++_tally.LostLinks;
  // The room's link drops; the game's own reconnection brings it back, or gives the room up.
  _scene->Game->Net.Rooms.OnDisconnected();
  Play(static_cast<int>(_random() % 3000));
}

// A dialog's view may exist without being shown, and that still counts as home.
bool Monkey::AtHome() {
  const CustomPopupView* dialog = _scene->Floor->Dialogs.Renderer.View();
  return _scene->Floor->Menus.MainMenu.View() && !_scene->Floor->Boards.Screen.View() &&
         _scene->Game->State.GameState.Value() == GameState::ConnectedToMaster &&
         !(dialog && dialog->IsShown());
}

bool Monkey::WayHome() {
  QQuickWindow& window = _scene->Window.Window();
  // At 800 ms a round, this gives up after 48 seconds of game time.
  for (int round = 0; round < 60; ++round) {
    if (AtHome()) return true;
    (void)_scene->Grab();
    // The way out of any screen: a close button, the battle's exit, or a dialog's button; a name
    // for a field that wants one.
    std::vector<QQuickItem*> closers;
    std::vector<QQuickItem*> answers;
    WalkItems(*window.contentItem(), [&](QQuickItem& item) {
      auto* button = qobject_cast<ButtonView*>(&item);
      if (!button || !button->isVisible() || !button->Interactable() || SeenOpacity(item) < 0.05)
        return;
      const QString name = item.objectName();
      if (name.endsWith("close") || name == "hud.leave") closers.push_back(&item);
      if (qobject_cast<PopupButtonView*>(&item)) answers.push_back(&item);
    });
    for (InputFieldView* field : FindAll<InputFieldView>(*window.contentItem())) {
      if (field->isVisible()) field->SetText("Heath");
    }
    // Odd rounds prefer a dialog's buttons, even rounds the closers, so neither kind can hold up
    // the other. With a dialog that has no closer, round 0 clicks nothing and round 1 answers it.
    std::vector<QQuickItem*>& choices = !answers.empty() && round % 2 ? answers : closers;
    if (!choices.empty()) {
      QQuickItem& item = *choices[_random() % choices.size()];
      const QPointF center = item.mapToScene({item.width() / 2, item.height() / 2});
      QTest::mouseClick(&window, Qt::LeftButton, {}, center.toPoint());
    }
    Play(800);
  }
  // The last round's click has not been looked at yet.
  return AtHome();
}

void Monkey::Play(int ms) {
  _scene->Play(ms);
  _tally.GameMs += ms;
}

void Monkey::Remember() {
  // Without this, an item that has left the wallet would stay in the snapshot and fail the
  // comparison in Check.
  _wallet.clear();
  for (const auto& [id, item] : _scene->Game->Data.Account.Wallet) _wallet[id] = item.Amount;
}

void Monkey::Check() {
  const Client& game = *_scene->Game;
  std::map<std::string, int> wallet;
  for (const auto& [id, item] : game.Data.Account.Wallet) {
    wallet[id] = item.Amount;
    EXPECT_GE(item.Amount, 0) << id << ", " << Where();
  }
  // Compares whole maps, so an item added or removed counts as a change as much as a different
  // amount.
  EXPECT_EQ(wallet, _wallet) << "the wallet changed outside a command, " << Where();
  _wallet = wallet;
  for (const BattleContext* board : game.Data.Match.GetBattleContexts()) {
    for (const auto& [id, item] : board->Wallet) EXPECT_GE(item.Amount, 0) << id << ", " << Where();
  }
  const bool inBattle = _scene->Floor->Boards.Screen.View() != nullptr;
  // Counts the moments the battle screen appears between two checks: no, yes, yes, no, yes makes
  // two battles.
  if (inBattle && !_inBattle) ++_tally.Battles;
  _inBattle = inBattle;
}

// Reads the live scene, so it may be called only between Open and Close. The seed comes first
// because it is what replays the run.
std::string Monkey::Where() {
  const CustomPopupView* dialog = _scene->Floor->Dialogs.Renderer.View();
  return fmt::format(
      "seed {}, at {} ms of game time, game state {}, local state {}, menu {}, battle {}, "
      "{}{}dialog \"{}\"",
      _options.Seed, _tally.GameMs, static_cast<int>(_scene->Game->State.GameState.Value()),
      static_cast<int>(_scene->Game->State.Local.ReactiveLocalGameState.Value()),
      static_cast<int>(_scene->Game->State.Local.OpenedMenu),
      static_cast<int>(_scene->Game->Data.Match.GetContext().Status.Value()),
      _scene->Floor->Menus.MainMenu.View() ? "main menu, " : "",
      _scene->Floor->Boards.Screen.View() ? "battle screen, " : "",
      dialog && dialog->IsShown() ? dialog->Title().toStdString() : "");
}

}  // namespace quarn
