#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QUrl>

#include "core/localization/localization_manager.h"
#include "core/loop/task_tracker_system.h"
#include "core/loop/update_system.h"
#include "core/util/pinned.h"

namespace quarn {

/// Where an address leads. A template address is the path of a QML file below the QML import root,
/// without ".qml" ("Brindlemoor/Ui/widgets/Badge"); a sprite address is the path of an SVG below
/// the art folder, without ".svg" ("Items/item.soft").
QUrl TemplateUrl(std::string_view address);
std::filesystem::path SpritePath(const std::filesystem::path& artFolder, std::string_view address);

/// The one way to templates and sprites by address. Templates listed to preload are loaded once for
/// the cache, on QML's loader thread; any other is compiled each time it is asked for.
class AssetLoader : Pinned {
 public:
  AssetLoader(QQmlEngine& engine, TaskTrackerSystem& tasks, const LocalizationManager& texts,
              std::filesystem::path artFolder);

  /// Starts loading `addresses` on QML's loader thread, in order, holding "GameLoaded" until the
  /// next frame: nothing waits for them but their first use, which waits for that one if it is
  /// still loading. One that isn't there is logged and passed; one listed twice loads once.
  void Preload(std::vector<std::string> addresses, UpdateSystem& updates);
  /// Of the addresses given to preload, the share whose loading has ended, from 0 to 1.
  float PreloadProgress() const;

  /// The compiled template, from the cache (waiting for its loading if it is still under way) or
  /// freshly: null, with an error line, when there is none.
  std::shared_ptr<QQmlComponent> LoadTemplate(std::string_view address);
  /// The sprite's SVG, or an empty URL when the art has none.
  QUrl LoadSprite(std::string_view address) const;

  /// A new item of the template at `address` below `container` (or on its own, owned by the
  /// caller), with its texts filled when `withLocalizedText`. Null for an empty address or no
  /// template.
  QQuickItem* Instantiate(std::string_view address, QQuickItem* container, bool withLocalizedText);
  /// The same from a template at hand.
  QQuickItem* Instantiate(QQmlComponent& component, QQuickItem* container, bool withLocalizedText);

  /// Preloaded and loaded, or compiled since.
  bool IsCached(std::string_view address) const {
    const auto cached = _cache.find(address);
    return cached != _cache.end() && cached->second->isReady();
  }

 private:
  void FollowPreload();
  std::shared_ptr<QQmlComponent> Compile(std::string_view address);
  static void LogCompileError(std::string_view address, const QQmlComponent& component);

  QQmlEngine& _engine;
  TaskTrackerSystem& _tasks;
  const LocalizationManager& _texts;
  std::filesystem::path _artFolder;
  std::map<std::string, std::shared_ptr<QQmlComponent>, std::less<>> _cache;
  std::vector<std::string> _preloads;
  std::size_t _preloaded = 0;  // of `_preloads`, how many have ended loading, in order
  bool _holdingLoaded = false;
  UpdateSystem* _updates = nullptr;
  HandlerToken _preloadHandler = HandlerToken::None;
};

}  // namespace quarn
