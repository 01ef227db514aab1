#pragma once

#include "core/localization/localization_manager.h"
#include "core/loop/update_system.h"
#include "screens/shop/shop_dialog.h"
#include "services/adverts/ad_service.h"
#include "services/store/store.h"
#include "ui/dialogs/popup_system.h"

namespace quarn {

/// This machine's store and advert network answer through these dialogs, which say plainly that
/// they stand in for the real ones and cost nothing. The stand-in network loads an advert in half a
/// second.
class StandInDialogs : Pinned {
 public:
  struct Ports {
    LocalStore& Store;
    LocalAdService& Adverts;
    PopupSystem& Popups;
    const LocalizationManager& Texts;
    UpdateSystem& Updates;
  };

  explicit StandInDialogs(const Ports& ports) : _ports(ports) {}
  ~StandInDialogs();

  void Start();

 private:
  void Update();

  static constexpr int LoadingFrames = 30;

  Ports _ports;
  int _loadingFrames = 0;
  bool _storeAsked = false;   // the purchase waiting has its dialog
  bool _advertAsked = false;  // the advert being shown has its dialog
  HandlerToken _frame = HandlerToken::None;
};

}  // namespace quarn
