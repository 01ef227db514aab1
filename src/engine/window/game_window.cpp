#include "engine/window/game_window.h"

#include <stdexcept>

#include <QFontDatabase>
#include <QGuiApplication>
#include <QInputMethod>
#include <QQmlComponent>

#include "core/log/log.h"
#include "engine/assets/sprite_images.h"

namespace quarn {
namespace {

constexpr const char* StageUrl = "qrc:/qt/qml/Brindlemoor/Engine/window/Stage.qml";

void LoadFonts(const std::filesystem::path& folder) {
  std::error_code error;
  if (folder.empty() || !std::filesystem::is_directory(folder, error)) return;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() != ".ttf") continue;
    if (QFontDatabase::addApplicationFont(QString::fromStdString(entry.path().string())) < 0)
      Log::Error("[Window] Unable to load the font {}", entry.path().string());
  }
}

}  // namespace

GameWindow::GameWindow(const WindowOptions& options) {
  // Under OpenGL Qt picks its threaded render loop, which installs an animation driver of its own
  // over the game's: the basic loop renders on this thread, at the game's frames, and leaves the
  // animations to the game's clock. Read when the first window is made; whatever a user asked for,
  // a loop that would take the clock from the game is no choice.
  qputenv("QSG_RENDER_LOOP", "basic");
  _driver.install();
  _engine.addImportPath("qrc:/qt/qml");
  Display::Of(_engine).SetArtFolder(options.ArtFolder);
  // The engine owns it.
  _engine.addImageProvider(SpriteImages::ProviderName,
                           new SpriteImages(options.ArtFolder, options.SpriteCache));

  QQmlComponent stage(&_engine, QUrl(StageUrl));
  std::unique_ptr<QObject> created(stage.create());
  if (!qobject_cast<QQuickItem*>(created.get()))
    throw std::runtime_error("The window's stage can't be made: " +
                             stage.errorString().toStdString());
  _stage.reset(static_cast<QQuickItem*>(created.release()));

  // The fonts after the stage, which draws no text, so that the configuration read ahead has had
  // longest to be read; and before the window, which would otherwise take their coming for a
  // change, and lay out every text of its first frame twice.
  if (options.Fonts) options.Fonts->Wait();
  LoadFonts(options.FontFolder);

  _window = std::make_unique<QQuickWindow>();
  _window->setTitle("Brindlemoor");
  _window->setColor(QColor(0x1b, 0x17, 0x1f));
  _window->setMinimumSize(QSize(270, 360));
  _window->resize(options.Width, options.Height);
  _stage->setParentItem(_window->contentItem());
  _screenLayer = FindItem(*_stage, "screens");
  _dialogLayer = FindItem(*_stage, "dialogs");
  if (!_screenLayer || !_dialogLayer) throw std::runtime_error("The stage has no layers");

  QObject::connect(_window.get(), &QWindow::widthChanged, [this] { FollowSize(); });
  QObject::connect(_window.get(), &QWindow::heightChanged, [this] { FollowSize(); });
  FollowSize();
}

GameWindow::~GameWindow() {
  // Views first, while the engine that made them still stands.
  _stage.reset();
  _window.reset();
  _driver.uninstall();
}

void GameWindow::Step(int elapsedMs) {
  if (_onFrame) _onFrame(elapsedMs);
  if (const QInputMethod* keyboard = QGuiApplication::inputMethod()) {
    const qreal height = keyboard->isVisible() ? keyboard->keyboardRectangle().height() : 0;
    if (height != Display().KeyboardHeight() * Display().Scale())
      Display().SetKeyboardHeight(height);
  }
  _driver.Advance(elapsedMs);
}

QImage GameWindow::Grab() {
  return _window->grabWindow();
}

void GameWindow::FollowSize() {
  _stage->setSize(QSizeF(_window->width(), _window->height()));
  Display().SetWindowSize(_window->width(), _window->height(), _window->devicePixelRatio());
}

QQuickItem* FindItem(QQuickItem& root, const QString& name) {
  QQuickItem* found = nullptr;
  WalkItems(root, [&](QQuickItem& item) {
    if (!found && item.objectName() == name) found = &item;
  });
  return found;
}

void WalkItems(QQuickItem& root, const std::function<void(QQuickItem&)>& visit) {
  // A snapshot of each level: a visit may add or remove children.
  const QList<QQuickItem*> children = root.childItems();
  for (QQuickItem* child : children) {
    visit(*child);
    WalkItems(*child, visit);
  }
}

}  // namespace quarn
