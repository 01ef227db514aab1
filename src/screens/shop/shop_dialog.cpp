#include "screens/shop/shop_dialog.h"

#include <memory>

#include "engine/window/game_window.h"
#include "ui/widgets/button_view.h"

namespace quarn {

QQuickItem* AskShopQuestion(AssetLoader& assets, ButtonClickSystem& clicks, QQuickItem& layer,
                            ShopQuestion question) {
  QQuickItem* dialog = assets.Instantiate(ShopDialogAddress, &layer, /*withLocalizedText=*/false);
  if (!dialog) return nullptr;
  dialog->setProperty("titleText", QString::fromStdString(question.Title));
  dialog->setProperty("body", QString::fromStdString(question.Body));
  dialog->setProperty("icon", QString::fromStdString(question.Icon));
  dialog->setProperty("confirmText", QString::fromStdString(question.ConfirmText));
  dialog->setProperty("cancelText", QString::fromStdString(question.CancelText));
  const QPointer<QQuickItem> guarded(dialog);
  const auto answered = std::make_shared<bool>(false);
  const std::pair<const char*, std::function<void()>> answers[] = {
      {"confirm", std::move(question.OnConfirm)}, {"cancel", std::move(question.OnCancel)}};
  for (const auto& [name, action] : answers) {
    auto* button = qobject_cast<ButtonView*>(FindItem(*dialog, name));
    if (!button) continue;
    clicks.Set(*button, [guarded, answered, action] {
      if (*answered) return;  // one answer, even with both pressed in one frame
      *answered = true;
      if (guarded) {
        guarded->setVisible(false);
        guarded->deleteLater();
      }
      if (action) action();
    });
  }
  return dialog;
}

}  // namespace quarn
