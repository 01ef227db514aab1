#pragma once

#include <QPointer>

#include "ui/dialogs/popup_motion.h"
#include "ui/widgets/button_view.h"

namespace quarn {

/// A dialog whose content is fixed in its QML: it opens and closes with the shared motion over a
/// dimmed backdrop, and gives its subclasses a hook after it opens and one after it has closed.
/// Closed, its item is hidden.
class QuarnPopupBase : public quarn::PopupMotion {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr int OpeningScaleMs = 250;

  explicit QuarnPopupBase(QQuickItem* parent = nullptr);

  /// Opens with the opening motion, cutting whatever motion runs; returns at once.
  void ShowPopup();
  /// Closes with the closing motion; unless `blockCallback`, `OnHidden` runs once it is gone.
  void HidePopup(bool blockCallback);
  /// Lays the dialog out anew at the next polish, for presenters that have filled it with rows.
  void RefreshLayout() { polish(); }
  /// Each button closes the dialog (`HidePopup(false)`), with no click sound.
  void SubscribeCloseButtons(const std::vector<ButtonView*>& buttons);
  /// Every button under this dialog named `name`.
  std::vector<ButtonView*> ButtonsNamed(const QString& name);

  bool IsOpen() const { return isVisible() && !Closing(); }

 protected:
  virtual void OnShow() {}
  virtual void OnHidden() {}
};

}  // namespace quarn
