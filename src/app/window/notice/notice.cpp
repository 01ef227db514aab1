#include "app/window/notice/notice.h"

#include "engine/window/game_window.h"
#include "ui/widgets/button_view.h"

namespace quarn {

QQuickItem* ShowNotice(AssetLoader& assets, QQuickItem& layer, const std::string& title,
                       const std::string& body, std::function<void()> onClose) {
  QQuickItem* notice = assets.Instantiate(NoticeAddress, &layer, /*withLocalizedText=*/true);
  if (!notice) return nullptr;
  notice->setProperty("titleText", QString::fromStdString(title));
  notice->setProperty("body", QString::fromStdString(body));
  if (auto* ok = qobject_cast<ButtonView*>(FindItem(*notice, "ok"))) {
    QPointer<QQuickItem> guarded(notice);
    ok->SetOnClick([guarded, onClose = std::move(onClose)] {
      if (guarded) guarded->deleteLater();
      if (onClose) onClose();
    });
  }
  return notice;
}

}  // namespace quarn
