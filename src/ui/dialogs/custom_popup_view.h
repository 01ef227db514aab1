#pragma once

#include <vector>

#include <QPointer>

#include "ui/dialogs/popup_motion.h"
#include "ui/widgets/button_view.h"

namespace quarn {

/// A control on the dialog shell whose click asks to close the dialog: its close button, and the
/// backdrop.
class CloseCustomPopupView : public quarn::ButtonView {
  Q_OBJECT
  QML_ELEMENT

 public:
  using ButtonView::ButtonView;
};

/// The one shell of every data-driven dialog: a backdrop, a panel with a title line and a close
/// button, a content area and an actions area. Closed, its item is hidden. Its content stays
/// transparent until `EnableAlpha`, so a dialog is never seen half laid out.
class CustomPopupView : public quarn::PopupMotion {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString title READ Title NOTIFY titleChanged)
  Q_PROPERTY(bool closeButtonShown READ CloseButtonShown NOTIFY closeButtonShownChanged)
  Q_PROPERTY(qreal contentOpacity READ ContentOpacity NOTIFY contentOpacityChanged)
  Q_PROPERTY(bool panelShown READ PanelShown NOTIFY panelShownChanged)

 public:
  static constexpr int OpeningScaleMs = 200;

  explicit CustomPopupView(QQuickItem* parent = nullptr);

  QQuickItem* ContentContainer() const;
  QQuickItem* ActionsContainer() const;

  /// Opens the panel from nothing over a clear backdrop.
  void Show();
  /// Closes it; cut short in its opening, its content goes at once.
  void Hide();
  /// Stops any motion and takes away the panel and every layer, at once.
  void SoftHide();
  void EnableAlpha() { SetContentOpacity(1); }
  void SwitchCloseButton(bool show);
  void SetTitle(const QString& title);
  void RegisterLayer(QQuickItem& layer) { _spawnedLayers.emplace_back(&layer); }

  QString Title() const { return _title; }
  bool CloseButtonShown() const { return _closeButtonShown; }
  qreal ContentOpacity() const { return _contentOpacity; }
  bool PanelShown() const { return _panelShown; }
  bool IsShown() const { return isVisible() && !Closing(); }
  std::size_t LayerCount() const { return _spawnedLayers.size(); }

 signals:
  void titleChanged();
  void closeButtonShownChanged();
  void contentOpacityChanged();
  void panelShownChanged();

 private:
  void SetContentOpacity(qreal opacity);
  void SetPanelShown(bool shown);

  QString _title;
  bool _closeButtonShown = true;
  qreal _contentOpacity = 0;
  bool _panelShown = false;
  std::vector<QPointer<QQuickItem>> _spawnedLayers;
};

}  // namespace quarn
