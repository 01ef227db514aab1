// The frames of a late battle with both boards full, offscreen on the software renderer with every
// frame drawn, beside the same frames replayed in a bare Qt Quick window in the same run: the same
// pictures, texts and shapes in the same places, set by plain items without the game; the game's
// own code time in each frame; and the memory after each of a row of battles.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QJSValue>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickPaintedItem>
#include <QQuickWindow>
#include <fmt/core.h>
#include <unistd.h>

#include "app/window/manual_scene.h"
#include "battle_view/actors/tower_outline.h"
#include "core/log/log_system.h"
#include "core/util/collections.h"
#include "engine/assets/sprite_images.h"
#include "offscreen_bench.h"

namespace {

using namespace quarn;
using Clock = std::chrono::steady_clock;

constexpr int MeasuredFrames = 600;
constexpr int LateMs = 150'000;  // of battle before the frames are measured
constexpr int Battles = 20;
constexpr int BattleMs = 30'000;  // of each battle of the row

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The processor time of this thread, in ms: unlike the wall clock, it doesn't count the time that
/// other work on the machine takes the core away. The software renderer draws on this thread.
double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
  return values[at];
}

double Mean(const std::vector<double>& values) {
  double sum = 0;
  for (const double value : values) sum += value;
  return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

/// Resident memory of this process, in MB.
double RssMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// A returning player's game whose battles are found at once against the bot, with a purse deep
/// enough to fill a board.
ManualSceneOptions Returning() {
  return {.EditSetup =
              [](ClientSetup& setup) {
                setup.OfflineRoom = true;
                setup.Dev.SkipBattleTutorial = true;
                setup.Dev.SkipMenuTutorial = true;
              },
          .EditGameData =
              [](GameDataProvider& data) {
                data.Settings.BattleSettings.Wallet["item.coin"] = 1'000'000;
                data.Settings.BattleSettings.PlayerLifeCount = 1'000;  // nobody loses early
              },
          .EditPlayer =
              [](Client& game) {
                game.Data.Account.GdprConsentReceived = true;
                game.Data.Profile.PlayerNickname = "Heath";
              }};
}

bool Join(ManualScene& scene) {
  Client& game = *scene.Game;
  (void)scene.PlayUntil([&] { return scene.Floor->Menus.MainMenu.View() != nullptr; }, 5000);
  game.Battle.Lifecycle.Connect.ConnectToBattle(BattleType::ClassicPvp);
  return scene.PlayUntil(
      [&] {
        const BattleContext* own = game.Data.Match.GetOwnContext();
        return game.Data.Match.GetContext().Is(BattleStatus::InBattle) && own &&
               game.Data.Time.GetBattleTime(*own) > 0;
      },
      30'000);
}

/// Builds on both boards until neither takes another tower.
void FillBoards(ManualScene& scene) {
  Client& game = *scene.Game;
  for (const bool isEnemy : {false, true}) {
    const auto board = [&] {
      return isEnemy ? game.Data.Match.GetEnemyContext() : game.Data.Match.GetOwnContext();
    };
    std::size_t before = 0;
    do {
      if (!board()) break;
      before = board()->SpawnedTowers.size();
      for (int i = 0; i < 8; ++i) game.Battle.TowerSpawner.SpawnTower(isEnemy);
      scene.Step();
    } while (board() && board()->SpawnedTowers.size() != before);
  }
}

void LeaveAndClose(ManualScene& scene) {
  Client& game = *scene.Game;
  game.Battle.Lifecycle.Leave.LeaveBattle();
  (void)scene.PlayUntil([&] { return game.Data.Match.GetContext().Is(BattleStatus::Finished); },
                        3000);
  game.Battle.Lifecycle.Close.CloseBattle();
  scene.Play(500);
}

/// One item of the game's window that draws: a picture, a framed picture, a text, a rectangle or a
/// tower's outline.
enum class Kind { Image, BorderImage, Text, Rectangle, Outline };

/// What an item looks like, apart from where it stands: the properties that its plain Qt Quick
/// twin takes, as the game's item holds them.
struct Look {
  std::vector<std::pair<const char*, QVariant>> Properties;
  std::vector<std::pair<const char*, QVariant>> Border;  // a rectangle's, or a framed picture's
  QPolygonF Corners;                                     // an outline's, in its own pixels
  QColor LineColor;
  qreal LineWidth = 0;

  bool operator==(const Look&) const = default;
};

/// Where a drawing item of the game stood in one frame, and how it looked if that changed.
struct Placed {
  int Item = 0;   // an index into `Recording::Kinds`
  int Look = -1;  // an index into `Recording::Looks`, or -1 as in the frame before
  QPointF Position;
  QSizeF Size;
  qreal Rotation = 0;  // degrees, about the item's top left, as is `Scale`
  qreal Scale = 1;
  qreal Opacity = 1;
};

/// The game window's drawing items frame by frame, in the order that Qt paints them, so that a bare
/// scene can draw the same pictures in the same places without the game.
struct Recording {
  QSize WindowSize;
  QColor WindowColor;
  std::vector<Kind> Kinds;         // of each item seen
  std::vector<QString> Gradients;  // of each item seen: a rectangle's gradient as QML, or empty
  std::vector<Look> Looks;
  std::vector<std::vector<Placed>> Frames;
  int Others = 0;  // items of other kinds, which draw but aren't replayed; none is expected

  std::map<std::pair<const QQuickItem*, Kind>, int> Seen;  // an address may be taken again
  std::vector<int> LastLook;                               // of each item seen
};

template <class... Names>
std::vector<std::pair<const char*, QVariant>> Read(const QObject& object, Names... names) {
  return {{names, object.property(names)}...};
}

/// A rectangle's gradient as QML, for its twin to be made with.
QString GradientQml(const QQuickItem& rectangle) {
  const auto* gradient = rectangle.property("gradient").value<QJSValue>().toQObject();
  if (!gradient) return {};
  QString qml = QString("gradient: Gradient { orientation: Gradient.%1; ")
                    .arg(gradient->property("orientation").toInt() == Qt::Horizontal ? "Horizontal"
                                                                                     : "Vertical");
  for (const QObject* stop : gradient->findChildren<QObject*>(Qt::FindDirectChildrenOnly)) {
    qml += QString("GradientStop { position: %1; color: \"%2\" } ")
               .arg(stop->property("position").toDouble())
               .arg(stop->property("color").value<QColor>().name(QColor::HexArgb));
  }
  return qml + "}";
}

std::optional<Kind> KindOf(const QQuickItem& item) {
  if (qobject_cast<const TowerOutline*>(&item)) return Kind::Outline;
  if (item.inherits("QQuickImage")) return Kind::Image;
  if (item.inherits("QQuickBorderImage")) return Kind::BorderImage;
  if (item.inherits("QQuickText")) return Kind::Text;
  if (item.inherits("QQuickRectangle")) return Kind::Rectangle;
  return std::nullopt;
}

Look LookOf(const QQuickItem& item, Kind kind) {
  Look look;
  switch (kind) {
    case Kind::Image:
      look.Properties = Read(item, "source", "sourceSize", "fillMode", "smooth", "mirror",
                             "horizontalAlignment", "verticalAlignment");
      break;
    case Kind::BorderImage:
      look.Properties = Read(item, "source", "sourceSize", "smooth", "mirror", "horizontalTileMode",
                             "verticalTileMode");
      if (const auto* border = item.property("border").value<QObject*>())
        look.Border = Read(*border, "left", "right", "top", "bottom");
      break;
    case Kind::Text:
      look.Properties =
          Read(item, "text", "textFormat", "color", "style", "styleColor", "font",
               "horizontalAlignment", "verticalAlignment", "wrapMode", "elide", "lineHeight",
               "lineHeightMode", "maximumLineCount", "fontSizeMode", "minimumPixelSize",
               "leftPadding", "rightPadding", "topPadding", "bottomPadding");
      break;
    case Kind::Rectangle:
      look.Properties = Read(item, "color", "radius");
      if (const auto* border = item.property("border").value<QObject*>())
        look.Border = Read(*border, "width", "color");
      break;
    case Kind::Outline: {
      const auto& outline = static_cast<const TowerOutline&>(item);
      for (const QPointF& corner : outline.Vertexes())  // the screen's y points down
        look.Corners << QPointF(item.width() / 2 + corner.x() * item.width(),
                                item.height() / 2 - corner.y() * item.width());
      look.LineColor = outline.Color();
      look.LineWidth = outline.property("lineWidth").toReal();
      break;
    }
  }
  return look;
}

/// Records one item and those it holds, in the order that Qt paints them: children below their
/// parent first, then the parent, then the rest, each by z and then as listed.
void RecordItem(Recording& recording, std::vector<Placed>& frame, QQuickItem& item, qreal opacity) {
  if (!item.isVisible() || item.opacity() <= 0) return;
  opacity *= item.opacity();
  QList<QQuickItem*> children = item.childItems();
  std::ranges::stable_sort(children, {}, &QQuickItem::z);
  for (QQuickItem* child : children)
    if (child->z() < 0) RecordItem(recording, frame, *child, opacity);

  if (item.flags() & QQuickItem::ItemHasContents) {
    if (const std::optional kind = KindOf(item)) {
      auto [seen, isNew] = recording.Seen.try_emplace({&item, *kind}, Count(recording.Kinds));
      if (isNew) {
        recording.Kinds.push_back(*kind);
        recording.Gradients.push_back(*kind == Kind::Rectangle ? GradientQml(item) : QString());
        recording.LastLook.push_back(-1);
      }
      Placed placed{.Item = seen->second, .Size = item.size(), .Opacity = opacity};
      Look look = LookOf(item, *kind);
      int& last = recording.LastLook[static_cast<std::size_t>(placed.Item)];
      if (last < 0 || !(recording.Looks[static_cast<std::size_t>(last)] == look)) {
        last = Count(recording.Looks);
        placed.Look = last;
        recording.Looks.push_back(std::move(look));
      }
      const QTransform toScene = item.itemTransform(nullptr, nullptr);
      placed.Position = toScene.map(QPointF(0, 0));
      placed.Scale = std::hypot(toScene.m11(), toScene.m12());
      placed.Rotation = std::atan2(toScene.m12(), toScene.m11()) * 180 / std::numbers::pi;
      frame.push_back(placed);
    } else if (&item != item.window()->contentItem()) {
      ++recording.Others;
    }
  }
  for (QQuickItem* child : children)
    if (child->z() >= 0) RecordItem(recording, frame, *child, opacity);
}

void RecordFrame(Recording& recording, QQuickWindow& window) {
  recording.WindowSize = window.size();
  recording.WindowColor = window.color();
  RecordItem(recording, recording.Frames.emplace_back(), *window.contentItem(), 1);
}

struct Frames {
  std::vector<double> Whole;  // the step and the drawing
  std::vector<double> Game;   // the client's own advance
  std::vector<double> Cpu;    // the step and the drawing, by this thread's processor time
  QImage Last;                // the last frame drawn
};

/// A late battle's frames, each the game's step and the whole window drawn.
Frames LateBattle(ManualScene& scene, int& sprites, Recording& recording) {
  Frames frames;
  if (!Join(scene)) {
    fmt::print(stderr, "The battle never started\n");
    return frames;
  }
  Client& game = *scene.Game;
  FillBoards(scene);
  fmt::print("filled: {} own towers, {} enemy towers\n",
             game.Data.Match.GetOwnContext()->SpawnedTowers.size(),
             game.Data.Match.GetEnemyContext()->SpawnedTowers.size());
  scene.Play(LateMs);
  FillBoards(scene);  // what stacking or the waves freed
  fmt::print("late: wave segment {}\n", game.Data.Match.GetContext().CurrentWaveSegment);
  for (int i = 0; i < MeasuredFrames; ++i) {
    const auto start = Clock::now();
    const double cpuStart = ThreadCpuMs();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    scene.Clock.Advance(ManualScene::FrameMs);
    // The window's step is the client's advance and then the animations: timed apart.
    const auto gameStart = Clock::now();
    game.Advance(ManualScene::FrameMs);
    frames.Game.push_back(MsSince(gameStart));
    scene.Window.SetFrameHandler({});
    scene.Window.Step(ManualScene::FrameMs);
    scene.Window.SetFrameHandler([&game](int elapsedMs) { game.Advance(elapsedMs); });
    frames.Last = scene.Grab();
    frames.Whole.push_back(MsSince(start));
    frames.Cpu.push_back(ThreadCpuMs() - cpuStart);
    RecordFrame(recording, scene.Window.Window());  // after the frame's time is taken
  }
  sprites = 0;
  if (QQuickItem* layer = scene.Floor->Boards.Screen.ActorLayer()) {
    WalkItems(*layer, [&](QQuickItem& item) { sprites += item.isVisible(); });
  }
  const BattleContext* own = game.Data.Match.GetOwnContext();
  const BattleContext* enemy = game.Data.Match.GetEnemyContext();
  fmt::print("late battle: {} own towers, {} enemy towers, {} own mobs, {} enemy mobs, {} items\n",
             own ? own->SpawnedTowers.size() : 0, enemy ? enemy->SpawnedTowers.size() : 0,
             own ? own->SpawnedMobs.size() : 0, enemy ? enemy->SpawnedMobs.size() : 0, sprites);
  LeaveAndClose(scene);
  return frames;
}

/// A tower's outline in a bare scene: the recorded polygon, drawn as the plainest painted item.
class BareOutline : public QQuickPaintedItem {
 public:
  void Take(const Look& look) {
    _look = &look;
    update();
  }
  void paint(QPainter* painter) override {
    if (!_look || _look->Corners.size() < 2) return;
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen(_look->LineColor, _look->LineWidth);
    pen.setJoinStyle(Qt::RoundJoin);
    painter->setPen(pen);
    painter->drawPolygon(_look->Corners);
  }

 private:
  const Look* _look = nullptr;
};

/// The recorded frames again in a bare Qt Quick window: one plain item for each of the game's
/// drawing items, all children of the window's own, set each frame to where and how the game's
/// stood and then drawn. Every item is made, and every picture loaded, before the frames are timed,
/// as the game's were by then. Its pictures come from the game's own sprite images, drawn from the
/// SVGs of `artFolder` as the game draws them.
std::vector<double> BareReplay(const Recording& recording, const std::filesystem::path& artFolder,
                               QImage& last, std::vector<double>& cpu) {
  QQmlEngine engine;
  engine.addImageProvider(SpriteImages::ProviderName, new SpriteImages(artFolder, {}));
  QQuickWindow window;
  window.resize(recording.WindowSize);
  window.setColor(recording.WindowColor);
  std::map<QString, std::unique_ptr<QQmlComponent>> components;
  const auto make = [&](const QString& qml) {
    auto& component = components[qml];
    if (!component) {
      component = std::make_unique<QQmlComponent>(&engine);
      component->setData(("import QtQuick\n" + qml).toUtf8(), QUrl());
    }
    auto* item = qobject_cast<QQuickItem*>(component->create());
    if (!item) fmt::print(stderr, "{}\n", component->errorString().toStdString());
    return item;
  };
  std::vector<std::unique_ptr<QQuickItem>> items;
  for (std::size_t i = 0; i < recording.Kinds.size(); ++i) {
    QQuickItem* item = nullptr;
    switch (recording.Kinds[i]) {
      case Kind::Image:
        item = make("Image { asynchronous: false }");
        break;
      case Kind::BorderImage:
        item = make("BorderImage { asynchronous: false }");
        break;
      case Kind::Text:
        item = make("Text {}");
        break;
      case Kind::Rectangle:
        item = make("Rectangle { " + recording.Gradients[i] + " }");
        break;
      case Kind::Outline:
        item = new BareOutline;
        item->setAntialiasing(true);
        break;
    }
    if (!item) continue;
    item->setTransformOrigin(QQuickItem::TopLeft);
    item->setVisible(false);
    item->setParentItem(window.contentItem());
    items.emplace_back(item);
  }
  if (items.size() != recording.Kinds.size()) {
    fmt::print(stderr, "The bare scene couldn't make its items\n");
    return {};
  }
  window.show();

  std::vector<int> shownIn(items.size(), -1);
  const auto play = [&](std::size_t index) {
    const int stamp = static_cast<int>(index);
    const std::vector<Placed>& frame = recording.Frames[index];
    for (std::size_t order = 0; order < frame.size(); ++order) {
      const Placed& placed = frame[order];
      QQuickItem& item = *items[static_cast<std::size_t>(placed.Item)];
      if (placed.Look >= 0) {
        const Look& look = recording.Looks[static_cast<std::size_t>(placed.Look)];
        if (auto* outline = dynamic_cast<BareOutline*>(&item)) outline->Take(look);
        for (const auto& [name, value] : look.Properties) item.setProperty(name, value);
        if (!look.Border.empty()) {
          QObject* border = item.property("border").value<QObject*>();
          for (const auto& [name, value] : look.Border) border->setProperty(name, value);
        }
      }
      item.setPosition(placed.Position);
      item.setSize(placed.Size);
      item.setRotation(placed.Rotation);
      item.setScale(placed.Scale);
      item.setOpacity(placed.Opacity);
      item.setZ(static_cast<qreal>(order));
      item.setVisible(true);
      shownIn[static_cast<std::size_t>(placed.Item)] = stamp;
    }
    for (std::size_t i = 0; i < items.size(); ++i)
      if (shownIn[i] != stamp && items[i]->isVisible()) items[i]->setVisible(false);
  };

  // Once untimed, so that every picture and glyph is loaded as the game's were.
  for (std::size_t index = 0; index < recording.Frames.size(); ++index) {
    play(index);
    (void)window.grabWindow();
  }
  std::ranges::fill(shownIn, -1);
  std::vector<double> frames;
  for (std::size_t index = 0; index < recording.Frames.size(); ++index) {
    const auto start = Clock::now();
    const double cpuStart = ThreadCpuMs();
    QCoreApplication::processEvents();
    play(index);
    last = window.grabWindow();
    frames.push_back(MsSince(start));
    cpu.push_back(ThreadCpuMs() - cpuStart);
  }
  return frames;
}

/// The share of pixels in which two frames differ by more than a shade, from 0 to 1.
double DifferingShare(const QImage& first, const QImage& second) {
  if (first.size() != second.size() || first.isNull()) return 1;
  const QImage a = first.convertToFormat(QImage::Format_ARGB32);
  const QImage b = second.convertToFormat(QImage::Format_ARGB32);
  long differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto* left = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* right = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      const int most = std::max({std::abs(qRed(left[x]) - qRed(right[x])),
                                 std::abs(qGreen(left[x]) - qGreen(right[x])),
                                 std::abs(qBlue(left[x]) - qBlue(right[x]))});
      differing += most > 16;
    }
  }
  return static_cast<double>(differing) / (static_cast<double>(a.width()) * a.height());
}

}  // namespace

int main(int argc, char** argv) {
  const OffscreenBench process;
  QGuiApplication qt(argc, argv);

  int sprites = 0;
  Frames game;
  Recording recording;
  std::filesystem::path artFolder;
  {
    ManualScene scene(Returning());
    artFolder = scene.ResourcesFolder / "art";
    scene.Window.Window().show();
    game = LateBattle(scene, sprites, recording);
  }
  QImage lastBare;
  std::vector<double> bareCpu;
  const std::vector<double> bare = BareReplay(recording, artFolder, lastBare, bareCpu);
  // `--pictures FOLDER` keeps the last frame of each, to be compared by eye.
  if (const QStringList arguments = qt.arguments();
      arguments.size() == 3 && arguments[1] == "--pictures") {
    game.Last.save(arguments[2] + "/late-battle-game.png");
    lastBare.save(arguments[2] + "/late-battle-bare.png");
  }
  std::size_t drawn = 0;
  for (const std::vector<Placed>& frame : recording.Frames) drawn = std::max(drawn, frame.size());
  fmt::print("frame, game window: p50 {:.2f} ms, p99 {:.2f} ms, worst {:.2f} ms\n",
             Percentile(game.Whole, 0.5), Percentile(game.Whole, 0.99),
             Percentile(game.Whole, 1.0));
  fmt::print(
      "frame, bare window of the game's {} drawing items replayed: p50 {:.2f} ms, p99 {:.2f} ms\n",
      drawn, Percentile(bare, 0.5), Percentile(bare, 0.99));
  fmt::print(
      "frame by processor time, game {:.2f} ms, bare {:.2f} ms: mean ratio game / bare {:.2f}\n",
      Mean(game.Cpu), Mean(bareCpu), Mean(game.Cpu) / std::max(Mean(bareCpu), 1e-6));
  fmt::print("the bare window's last frame differs from the game's in {:.2f} % of its pixels\n",
             100 * DifferingShare(game.Last, lastBare));
  if (recording.Others > 0)
    fmt::print(stderr, "{} drawings of kinds the bare scene doesn't make\n", recording.Others);
  fmt::print("p99 ratio game / bare: {:.2f}\n",
             Percentile(game.Whole, 0.99) / std::max(Percentile(bare, 0.99), 1e-6));
  fmt::print("client advance per frame: mean {:.3f} ms, p99 {:.3f} ms, worst {:.3f} ms\n",
             Mean(game.Game), Percentile(game.Game, 0.99), Percentile(game.Game, 1.0));

  ManualScene scene(Returning());
  scene.Window.Window().show();
  for (int battle = 1; battle <= Battles; ++battle) {
    if (!Join(scene)) fmt::print(stderr, "Battle {} never started\n", battle);
    FillBoards(scene);
    scene.Play(BattleMs);
    LeaveAndClose(scene);
    fmt::print("rss after battle {:2}: {:.1f} MB\n", battle, RssMb());
    std::fflush(stdout);
  }
  return 0;
}
