/*
 * Turns addresses into compiled QML templates, items and sprite URLs. Preloading puts components
 * that are still loading into a cache, and a handler run by the update system walks the list in
 * order, moving past an address once its loading has ended. Template lookups use the same cache
 * and may replace or drop an entry before the handler reaches it, so the handler copes with
 * missing entries. Templates outside the cache are compiled afresh and not stored.
 */
#include "engine/assets/asset_loader.h"

#include <utility>

#include <QFile>
#include <QQmlEngine>

#include "core/log/log.h"
#include "engine/text/localized_texts.h"

namespace quarn {
namespace {

constexpr const char* Tag = "[AddressableLoadService]";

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
  // Asked for in the list's order, after whatever the loader thread has been asked for already.
  for (const std::string& address : _preloads) {
    const QUrl url = TemplateUrl(address);
    // A URL path such as /qt/qml/A.qml becomes :/qt/qml/A.qml, the form in which QFile finds
    // resources. A missing file gets no cache entry, and FollowPreload logs it when its turn in
    // the list comes.
    if (_cache.contains(address) || !QFile::exists(":" + url.path())) continue;
    auto component = std::make_shared<QQmlComponent>(&_engine);
    component->loadUrl(url, QQmlComponent::Asynchronous);
    _cache.emplace(address, std::move(component));
  }
  // FollowPreload takes its own handler off through this pointer, so `updates` has to live until
  // the list is done.
  _updates = &updates;
  _holdingLoaded = true;
  _preloadHandler = updates.Add([this] { FollowPreload(); });
}

// An empty list counts as done, which also avoids dividing by zero; three of four addresses passed
// give 0.75.
float AssetLoader::PreloadProgress() const {
  return _preloads.empty() ? 1.0f
                           : static_cast<float>(_preloaded) / static_cast<float>(_preloads.size());
}

void AssetLoader::FollowPreload() {
  // Nothing waits for the preload: a template still loading when it is first made is waited for
  // then. So the loading ends at the first frame, as it would with every template at hand.
  if (std::exchange(_holdingLoaded, false)) _tasks.FinishTask(GameLoadedTask);
  while (_preloaded < _preloads.size()) {
    const std::string& address = _preloads[_preloaded];
    const auto cached = _cache.find(address);
    // No entry means either that the file is missing, which is logged here, or that a failed
    // compile was already logged and its entry erased, so nothing more is said.
    if (cached == _cache.end()) {
      if (!QFile::exists(":" + TemplateUrl(address).path()))
        Log::Info("{} Nothing to preload at '{}'", Tag, address);
    } else if (cached->second->isLoading()) {
      return;  // loaded in order: the rest are behind it
    } else if (cached->second->isError()) {
      LogCompileError(address, *cached->second);
      _cache.erase(cached);
    }
    ++_preloaded;
  }
  if (_preloadHandler == HandlerToken::None) return;
  _updates->Remove(_preloadHandler);
  _preloadHandler = HandlerToken::None;
}

std::shared_ptr<QQmlComponent> AssetLoader::LoadTemplate(std::string_view address) {
  if (address.empty()) return nullptr;
  const auto cached = _cache.find(address);
  if (cached == _cache.end()) return Compile(address);
  if (cached->second->isLoading()) {
    // Preloaded and not yet there: compiled now, which waits for the loader thread's work.
    std::shared_ptr<QQmlComponent> component = Compile(address);
    if (component) {
      cached->second = component;
    } else {
      _cache.erase(cached);
    }
    return component;
  }
  if (cached->second->isError()) {
    LogCompileError(address, *cached->second);
    // Erased so that the next request compiles the template again instead of meeting the same
    // failed component.
    _cache.erase(cached);
    return nullptr;
  }
  Log::Info("{} Load from cache: '{}'", Tag, address);
  return cached->second;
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
    LogCompileError(address, *component);
    return nullptr;
  }
  return component;
}

void AssetLoader::LogCompileError(std::string_view address, const QQmlComponent& component) {
  Log::Error("{} The template '{}' doesn't compile: {}", Tag, address,
             component.errorString().trimmed().toStdString());
}

QQuickItem* AssetLoader::Instantiate(std::string_view address, QQuickItem* container,
                                     bool withLocalizedText) {
  // Held here because a template from outside the cache has no other owner while the item is being
  // made.
  const auto component = LoadTemplate(address);
  return component ? Instantiate(*component, container, withLocalizedText) : nullptr;
}

QQuickItem* AssetLoader::Instantiate(QQmlComponent& component, QQuickItem* container,
                                     bool withLocalizedText) {
  QObject* created = component.beginCreate(_engine.rootContext());
  auto* item = qobject_cast<QQuickItem*>(created);
  if (!item) {
    // A root that isn't a visual item still has its creation open, so that is completed before the
    // object is deleted.
    if (created) {
      component.completeCreate();
      delete created;
    }
    Log::Error("{} The template '{}' makes no item", Tag, component.url().toString().toStdString());
    return nullptr;
  }
  // Placed before it completes, so that its bindings see their parent from the start.
  if (container) {
    // The first parent places the item in the scene; the second makes the container delete it
    // along with itself.
    item->setParentItem(container);
    item->setParent(container);
  }
  // Keeps the QML engine's garbage collector from deleting an item that C++ code still points to.
  QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
  component.completeCreate();
  if (withLocalizedText) FillLocalizedTexts(*item, _texts);
  return item;
}

}  // namespace quarn
