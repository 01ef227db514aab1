#include "engine/window/game_window.h"

#include <stdexcept>
#include <utility>

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputMethod>
#include <QQmlComponent>
#include <QStringList>

#include "core/log/log.h"
#include "engine/assets/asset_loader.h"
#include "engine/assets/sprite_images.h"

namespace quarn {
namespace {

constexpr const char* StageAddress = "Brindlemoor/Engine/window/Stage";

/// The families of the fonts it adds.
QStringList LoadFonts(const std::filesystem::path& folder) {
  QStringList families;
  std::error_code error;
  if (folder.empty() || !std::filesystem::is_directory(folder, error)) return families;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() != ".ttf") continue;
    const int id = QFontDatabase::addApplicationFont(QString::fromStdString(entry.path().string()));
    if (id < 0) {
      Log::Error("[Window] Unable to load the font {}", entry.path().string());
      continue;
    }
    for (const QString& family : QFontDatabase::applicationFontFamilies(id))
      if (!families.contains(family)) families.append(family);
  }
  return families;
}

/// QML's loader thread asks this one to set up each module it imports (a plugin's
/// `initializeEngine`) and waits for the answer, which this thread gives only as it handles its
/// posted events. Answered between the pieces of a long piece of work, the loading goes on beside
/// it rather than after it.
void AnswerLoader() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::User);
}

/// Qt matches a font to the system's configuration the first time a family, size and weight is
/// asked for, and keeps the match for this thread: asked here, a text of that font finds it made.
/// The application's own font too, which a text that names no font has. Each match is a
/// millisecond or so of fontconfig's work: the loader thread is answered between them.
void MatchFonts(const QStringList& families, const std::vector<int>& pixelSizes,
                const std::vector<int>& boldPixelSizes) {
  AnswerLoader();
  (void)QFontMetricsF(QFont()).height();
  const auto match = [](const QString& family, int size, bool bold) {
    AnswerLoader();
    QFont font(family);
    font.setPixelSize(size);
    font.setBold(bold);
    (void)QFontMetricsF(font).height();
  };
  for (const QString& family : families) {
    for (const int size : pixelSizes)
      for (const bool bold : {false, true}) match(family, size, bold);
    for (const int size : boldPixelSizes) match(family, size, true);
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

  // Everything the first screen compiles loads on QML's loader thread, the stage first (its
  // imports bring Qt Quick's types), while this thread adds the fonts and matches them at the sizes
  // the first screen draws them; then it makes the stage, the window, and whatever the caller makes
  // next, and `FinishLoadingAhead` waits for what is left of the loading.
  LoadAhead({StageAddress});
  LoadAhead(options.Templates);
  // Before the window, which would otherwise take their coming for a change, and lay out every
  // text of its first frame twice.
  if (options.Fonts) options.Fonts->Wait();
  MatchFonts(LoadFonts(options.FontFolder), options.TextSizes, options.BoldTextSizes);
  QQmlComponent stage(&_engine, TemplateUrl(StageAddress), QQmlComponent::PreferSynchronous);
  std::unique_ptr<QObject> created(stage.create());
  if (!qobject_cast<QQuickItem*>(created.get()))
    throw std::runtime_error("The window's stage can't be made: " +
                             stage.errorString().toStdString());
  _stage.reset(static_cast<QQuickItem*>(created.release()));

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
  _loadingAhead.clear();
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

void GameWindow::LoadAhead(const std::vector<std::string>& addresses) {
  for (const std::string& address : addresses) {
    const QUrl url = TemplateUrl(address);
    if (!QFile::exists(":" + url.path())) continue;  // told of when it is compiled
    auto component = std::make_unique<QQmlComponent>(&_engine);
    component->loadUrl(url, QQmlComponent::Asynchronous);
    _loadingAhead.push_back(std::move(component));
  }
}

void GameWindow::FinishLoadingAhead() {
  // A synchronous component of a URL still loading waits for that loading.
  for (const std::unique_ptr<QQmlComponent>& ahead : _loadingAhead)
    if (ahead->isLoading()) QQmlComponent(&_engine, ahead->url(), QQmlComponent::PreferSynchronous);
  _loadingAhead.clear();
}

QImage GameWindow::Grab() {
  return _window->grabWindow();
}

void GameWindow::FollowSize() {
  _stage->setSize(QSizeF(_window->width(), _window->height()));
  Display().SetWindowSize(_window->width(), _window->height(), _window->devicePixelRatio());
}

QQuickItem* FindItem(QQuickItem& root, const QString& name) {
  // Depth first, as `WalkItems` goes, and no further than the first found.
  for (QQuickItem* child : root.childItems()) {
    if (child->objectName() == name) return child;
    if (QQuickItem* found = FindItem(*child, name)) return found;
  }
  return nullptr;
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
