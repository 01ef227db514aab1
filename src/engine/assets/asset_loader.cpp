#include "engine/assets/asset_loader.h"

#include <QElapsedTimer>
#include <QFile>
#include <QQmlEngine>

#include "core/log/log.h"
#include "engine/text/localized_texts.h"

namespace quarn {
namespace {

constexpr const char* Tag = "[AddressableLoadService]";
// Preloading compiles templates while a frame has spent less than this on them: a short list is
// done in one frame, and a long one still lets the splash move.
constexpr qint64 PreloadBudgetMs = 8;

}  // namespace

QUrl TemplateUrl(std::string_view address) {
  return {"qrc:/qt/qml/" + QString::fromUtf8(address.data(), address.size()) + ".qml"};
}

std::filesystem::path SpritePath(const std::filesystem::path& artFolder, std::string_view address) {
  return artFolder / (std::string(address) + ".svg");
}

AssetLoader::AssetLoader(QQmlEngine& engine, TaskTrackerSystem& tasks,
                         const LocalizationManager& texts, std::filesystem::path artFolder)
    : _engine(engine), _tasks(tasks), _texts(texts), _artFolder(std::move(artFolder)) {}

void AssetLoader::Preload(std::vector<std::string> addresses, UpdateSystem& updates) {
  _tasks.StartTask(GameLoadedTask);
  _preloads = std::move(addresses);
  _preloaded = 0;
  if (_preloads.empty()) {
    _tasks.FinishTask(GameLoadedTask);
    return;
  }
  _updates = &updates;
  _preloadHandler = updates.Add([this] { PreloadNext(); });
}

float AssetLoader::PreloadProgress() const {
  return _preloads.empty() ? 1.0f
                           : static_cast<float>(_preloaded) / static_cast<float>(_preloads.size());
}

void AssetLoader::PreloadNext() {
  // One at a time, as many as the frame's budget allows; what isn't there costs nothing.
  QElapsedTimer spent;
  spent.start();
  while (_preloaded < _preloads.size() && spent.elapsed() < PreloadBudgetMs) {
    const std::string& address = _preloads[_preloaded++];
    if (!QFile::exists(":" + TemplateUrl(address).path())) {
      Log::Info("{} Nothing to preload at '{}'", Tag, address);
    } else if (!_cache.contains(address)) {
      if (auto component = Compile(address)) _cache.emplace(address, std::move(component));
    }
  }
  if (_preloaded < _preloads.size() || _preloadHandler == HandlerToken::None) return;
  _updates->Remove(_preloadHandler);
  _preloadHandler = HandlerToken::None;
  _tasks.FinishTask(GameLoadedTask);
}

std::shared_ptr<QQmlComponent> AssetLoader::LoadTemplate(std::string_view address) {
  if (address.empty()) return nullptr;
  if (const auto cached = _cache.find(address); cached != _cache.end()) {
    Log::Info("{} Load from cache: '{}'", Tag, address);
    return cached->second;
  }
  return Compile(address);
}

QUrl AssetLoader::LoadSprite(std::string_view address) const {
  if (address.empty()) return {};
  const std::filesystem::path path = SpritePath(_artFolder, address);
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    Log::Error("{} No sprite at '{}'", Tag, address);
    return {};
  }
  return QUrl::fromLocalFile(QString::fromStdString(path.string()));
}

std::shared_ptr<QQmlComponent> AssetLoader::Compile(std::string_view address) {
  const QUrl url = TemplateUrl(address);
  if (!QFile::exists(":" + url.path())) {
    Log::Error("{} No template at '{}'", Tag, address);
    return nullptr;
  }
  auto component = std::make_shared<QQmlComponent>(&_engine, url, QQmlComponent::PreferSynchronous);
  if (component->isError()) {
    Log::Error("{} The template '{}' doesn't compile: {}", Tag, address,
               component->errorString().trimmed().toStdString());
    return nullptr;
  }
  return component;
}

QQuickItem* AssetLoader::Instantiate(std::string_view address, QQuickItem* container,
                                     bool withLocalizedText) {
  const auto component = LoadTemplate(address);
  return component ? Instantiate(*component, container, withLocalizedText) : nullptr;
}

QQuickItem* AssetLoader::Instantiate(QQmlComponent& component, QQuickItem* container,
                                     bool withLocalizedText) {
  QObject* created = component.beginCreate(_engine.rootContext());
  auto* item = qobject_cast<QQuickItem*>(created);
  if (!item) {
    if (created) {
      component.completeCreate();
      delete created;
    }
    Log::Error("{} The template '{}' makes no item", Tag, component.url().toString().toStdString());
    return nullptr;
  }
  // Placed before it completes, so that its bindings see their parent from the start.
  if (container) {
    item->setParentItem(container);
    item->setParent(container);
  }
  QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
  component.completeCreate();
  if (withLocalizedText) FillLocalizedTexts(*item, _texts);
  return item;
}

}  // namespace quarn
