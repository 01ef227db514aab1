/*
 * Runs the shell's life from opening to closing. Showing resets the content to transparent and
 * starts the opening motion; hiding plays the closing motion and then releases the layers
 * registered for this dialog. The setters signal QML only on a real change.
 */
#include "ui/dialogs/custom_popup_view.h"

#include "engine/window/game_window.h"

namespace quarn {

CustomPopupView::CustomPopupView(QQuickItem* parent) : PopupMotion(parent) {
  setVisible(false);
}

QQuickItem* CustomPopupView::ContentContainer() const {
  return FindItem(const_cast<CustomPopupView&>(*this), "content");
}

QQuickItem* CustomPopupView::ActionsContainer() const {
  return FindItem(const_cast<CustomPopupView&>(*this), "actions");
}

void CustomPopupView::Show() {
  Stop();
  // Left at zero here, so whoever fills the dialog must call `EnableAlpha` after each `Show`.
  SetContentOpacity(0);
  setVisible(true);
  SetPanelShown(true);
  SetBackdrop(QColor(0, 0, 0, 0));
  Open(0, OpeningScaleMs);
}

void CustomPopupView::Hide() {
  // Only an opening is cut short; a closing already under way isn't stopped here.
  if (IsMoving() && !Closing()) {
    Stop();
    SoftHide();
  }
  Close([this] {
    setVisible(false);
    SoftHide();
    // Dropped last: were it cleared while the item was still visible, `IsShown` would briefly be
    // true.
    SetClosing(false);
  });
}

void CustomPopupView::SoftHide() {
  Stop();
  SetPanelShown(false);
  for (const QPointer<QQuickItem>& layer : _spawnedLayers) {
    // Null when the layer was destroyed elsewhere.
    if (!layer) continue;
    // Out of the scene now, so that it takes no further press; deleted once the event is done.
    layer->setVisible(false);
    layer->setParentItem(nullptr);
    layer->deleteLater();
  }
  _spawnedLayers.clear();
}

void CustomPopupView::SwitchCloseButton(bool show) {
  if (show == _closeButtonShown) return;
  _closeButtonShown = show;
  emit closeButtonShownChanged();
}

void CustomPopupView::SetTitle(const QString& title) {
  if (title == _title) return;
  _title = title;
  emit titleChanged();
}

void CustomPopupView::SetContentOpacity(qreal opacity) {
  if (qFuzzyCompare(opacity, _contentOpacity)) return;
  _contentOpacity = opacity;
  emit contentOpacityChanged();
}

void CustomPopupView::SetPanelShown(bool shown) {
  if (shown == _panelShown) return;
  _panelShown = shown;
  emit panelShownChanged();
}

}  // namespace quarn
