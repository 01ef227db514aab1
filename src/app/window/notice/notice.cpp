/*
 * Builds a notice dialog straight from its asset, fills in its texts and shows it, without going
 * through a popup queue.
 */
#include "app/window/notice/notice.h"

#include "engine/window/game_window.h"
#include "ui/dialogs/quarn_popup_base.h"
#include "ui/widgets/button_view.h"

namespace quarn {

QQuickItem* ShowNotice(AssetLoader& assets, QQuickItem& layer, const std::string& title,
                       const std::string& body, std::function<void()> onClose) {
  // The cast gives null both when nothing was made and when the item is of another type.
  auto* notice = qobject_cast<QuarnPopupBase*>(
      assets.Instantiate(NoticeAddress, &layer, /*withLocalizedText=*/true));
  if (!notice) return nullptr;
  notice->setProperty("titleText", QString::fromStdString(title));
  notice->setProperty("body", QString::fromStdString(body));
  if (auto* ok = qobject_cast<ButtonView*>(FindItem(*notice, "ok"))) {
    QPointer<QuarnPopupBase> guarded(notice);
    ok->SetOnClick([guarded, onClose = std::move(onClose)] {
      if (guarded) {
        guarded->HidePopup(true);
        // Deleted later, because this runs inside a click of the notice's own button, which an
        // immediate delete would destroy mid-call.
        guarded->deleteLater();
      }
      if (onClose) onClose();
    });
  }
  notice->ShowPopup();
  return notice;
}

}  // namespace quarn
