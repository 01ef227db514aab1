#pragma once

#include <functional>

#include "engine/assets/asset_loader.h"
#include "ui/dialogs/lazy_dialog.h"
#include "ui/dialogs/quarn_popup_base.h"

namespace quarn {

/// The dialog shown while something is awaited, with a spinner and, when it may be given up, a
/// cancel button. A cancel closes it and then runs the cancel action.
class LoadingView : public quarn::QuarnPopupBase {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString title READ Title NOTIFY textsChanged)
  Q_PROPERTY(QString text READ Text NOTIFY textsChanged)
  Q_PROPERTY(QString buttonText READ ButtonText NOTIFY textsChanged)
  Q_PROPERTY(bool isClosable READ IsClosable NOTIFY isClosableChanged)

 public:
  using QuarnPopupBase::QuarnPopupBase;

  QString Title() const { return _title; }
  QString Text() const { return _text; }
  QString ButtonText() const { return _buttonText; }
  bool IsClosable() const { return _isClosable; }
  void SetTexts(const QString& title, const QString& text, const QString& buttonText);
  /// Shows or hides every way to cancel.
  void SetIsClosable(bool closable);

  std::function<void()> OnUserCancelAction;

 signals:
  void textsChanged();
  void isClosableChanged();

 protected:
  void componentComplete() override;

 private:
  QString _title;
  QString _text;
  QString _buttonText;
  bool _isClosable = true;
};

/// Shows and hides the one loading dialog; a second hide does nothing.
class LoadingPresenter : Pinned {
 public:
  explicit LoadingPresenter(QQuickItem& dialogLayer) : _dialogLayer(dialogLayer) {}

  /// Keeps the dialog's place in the dialog layer; it is made, hidden, when first needed.
  void Start(AssetLoader& assets);

  void ShowPopup(const std::string& title, const std::string& text,
                 const std::string& cancelButtonText, bool closable,
                 std::function<void()> onUserCancelAction);
  void HidePopup();

  /// The dialog, made now if it hasn't been.
  LoadingView* View() { return _view.Get(); }

 private:
  QQuickItem& _dialogLayer;
  LazyDialog<LoadingView> _view;
  bool _hidden = true;
};

}  // namespace quarn
