#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "core/util/pinned.h"
#include "engine/loop/game_animation_driver.h"
#include "engine/window/display.h"
#include "engine/window/font_warm_up.h"

namespace quarn {

/// How a window starts.
struct WindowOptions {
  int Width = static_cast<int>(Display::DesignWidth);
  int Height = static_cast<int>(Display::DesignHeight);
  std::filesystem::path ArtFolder;    // the sprites' SVGs
  std::filesystem::path FontFolder;   // .ttf files to load before anything is drawn
  FontWarmUp* Fonts = nullptr;        // the system's font configuration, read ahead; waited for
  std::filesystem::path SpriteCache;  // where drawn sprites are kept between starts; none: nowhere
  // What the first screen uses, made ready while QML's loader thread reads Qt Quick's types: the
  // pixel sizes its texts take in the fonts of `FontFolder` (regular and bold, and bold alone),
  // and the templates it compiles (addresses, as `TemplateUrl` takes them), which that thread goes
  // on to load.
  std::vector<int> TextSizes;
  std::vector<int> BoldTextSizes;
  std::vector<std::string> Templates;
};

/// The game's one window: a resizable portrait scene of Qt Quick whose content is laid out at
/// 540×960 and scaled to the window, with a layer for screens and one above it for dialogs.
///
/// Time in it passes only by `Step`: the frame handler first (the game's loop), then every
/// animation, on the same milliseconds.
class GameWindow : Pinned {
 public:
  using FrameHandler = std::function<void(int elapsedMs)>;

  explicit GameWindow(const WindowOptions& options = {});
  ~GameWindow();

  /// One frame, `elapsedMs` after the last.
  void Step(int elapsedMs);
  void SetFrameHandler(FrameHandler onFrame) { _onFrame = std::move(onFrame); }

  /// Renders the window as it stands, whether it is shown or not.
  QImage Grab();

  QQmlEngine& Engine() { return _engine; }
  QQuickWindow& Window() { return *_window; }
  quarn::Display& Display() { return Display::Of(_engine); }
  /// Where screens go, one above the other; and above them, dialogs.
  QQuickItem& ScreenLayer() { return *_screenLayer; }
  QQuickItem& DialogLayer() { return *_dialogLayer; }

  /// Starts loading the templates at `addresses` on QML's loader thread, for a compilation later on
  /// this one to find them loaded.
  void LoadAhead(const std::vector<std::string>& addresses);
  /// Returns once every template asked for ahead is loaded: before the first frame, so that its
  /// compilations find their work done, as its texts find their fonts matched (by the constructor,
  /// while the loader thread read Qt Quick's types).
  void FinishLoadingAhead();

  /// Milliseconds of animation played so far.
  qint64 AnimationTimeMs() const { return _driver.elapsed(); }

 private:
  void FollowSize();

  GameAnimationDriver _driver;  // first: the animations must run on it from the start
  QQmlEngine _engine;
  std::unique_ptr<QQuickWindow> _window;
  std::unique_ptr<QQuickItem> _stage;
  QQuickItem* _screenLayer = nullptr;
  QQuickItem* _dialogLayer = nullptr;
  std::vector<std::unique_ptr<QQmlComponent>> _loadingAhead;
  FrameHandler _onFrame;
};

/// The first item below `root`, depth first, whose objectName is `name`; delegates and loaded
/// items included, which QObject::findChild misses.
QQuickItem* FindItem(QQuickItem& root, const QString& name);

/// Visits every item below `root`, depth first.
void WalkItems(QQuickItem& root, const std::function<void(QQuickItem&)>& visit);

}  // namespace quarn
