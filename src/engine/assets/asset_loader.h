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

/// The one way to templates and sprites by address. Templates are compiled once for the cache when
/// listed to preload, and otherwise each time they are asked for.
class AssetLoader : Pinned {
 public:
  AssetLoader(QQmlEngine& engine, TaskTrackerSystem& tasks, const LocalizationManager& texts,
              std::filesystem::path artFolder);

  /// Preloads `addresses` one after another from the next frame on, as many a frame as fit in its
  /// budget, holding "GameLoaded" until the last is in the cache. One that isn't there, or listed
  /// twice, is logged and passed at once.
  void Preload(std::vector<std::string> addresses, UpdateSystem& updates);
  /// Of the addresses given to preload, the share done, from 0 to 1.
  float PreloadProgress() const;

  /// The compiled template, from the cache or freshly: null, with an error line, when there is
  /// none.
  std::shared_ptr<QQmlComponent> LoadTemplate(std::string_view address);
  /// The sprite's SVG, or an empty URL when the art has none.
  QUrl LoadSprite(std::string_view address) const;

  /// A new item of the template at `address` below `container` (or on its own, owned by the
  /// caller), with its texts filled when `withLocalizedText`. Null for an empty address or no
  /// template.
  QQuickItem* Instantiate(std::string_view address, QQuickItem* container, bool withLocalizedText);
  /// The same from a template at hand.
  QQuickItem* Instantiate(QQmlComponent& component, QQuickItem* container, bool withLocalizedText);

  bool IsCached(std::string_view address) const { return _cache.contains(std::string(address)); }

 private:
  void PreloadNext();
  std::shared_ptr<QQmlComponent> Compile(std::string_view address);

  QQmlEngine& _engine;
  TaskTrackerSystem& _tasks;
  const LocalizationManager& _texts;
  std::filesystem::path _artFolder;
  std::map<std::string, std::shared_ptr<QQmlComponent>, std::less<>> _cache;
  std::vector<std::string> _preloads;
  std::size_t _preloaded = 0;
  UpdateSystem* _updates = nullptr;
  HandlerToken _preloadHandler = HandlerToken::None;
};

}  // namespace quarn
