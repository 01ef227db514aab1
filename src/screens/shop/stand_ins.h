#pragma once

#include <QPointer>
#include <QQuickItem>

#include "core/localization/localization_manager.h"
#include "core/loop/update_system.h"
#include "screens/shop/shop_dialog.h"
#include "services/adverts/ad_service.h"
#include "services/store/store.h"

namespace quarn {

/// This machine's store and advert network answer through these dialogs, which say plainly that
/// they stand in for the real ones and cost nothing. The stand-in network loads an advert in half a
/// second.
class StandInDialogs : Pinned {
 public:
  struct Ports {
    LocalStore& Store;
    LocalAdService& Adverts;
    AssetLoader& Assets;
    ButtonClickSystem& Clicks;
    const LocalizationManager& Texts;
    QQuickItem& Layer;
    UpdateSystem& Updates;
  };

  explicit StandInDialogs(const Ports& ports) : _ports(ports) {}
  ~StandInDialogs();

  void Start();

  QQuickItem* StoreDialog() const { return _storeDialog; }
  QQuickItem* AdvertDialog() const { return _advertDialog; }

 private:
  void Update();

  Ports _ports;
  QPointer<QQuickItem> _storeDialog;
  QPointer<QQuickItem> _advertDialog;
  static constexpr int LoadingFrames = 30;
  int _loadingFrames = 0;
  bool _asked = false;  // the advert being shown has its dialog
  HandlerToken _frame = HandlerToken::None;
};

}  // namespace quarn
