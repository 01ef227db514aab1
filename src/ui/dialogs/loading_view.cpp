#include "ui/dialogs/loading_view.h"

#include "core/log/log.h"

namespace quarn {

inline constexpr std::string_view LoadingDialogAddress = "Brindlemoor/Ui/dialogs/LoadingDialog";

void LoadingView::componentComplete() {
  QuarnPopupBase::componentComplete();
  for (const char* name : {"close", "cancel"}) {
    for (ButtonView* button : ButtonsNamed(name)) {
      button->SetOnClick([this] {
        HidePopup(false);
        if (OnUserCancelAction) OnUserCancelAction();
      });
    }
  }
}

void LoadingView::SetTexts(const QString& title, const QString& text, const QString& buttonText) {
  _title = title;
  _text = text;
  _buttonText = buttonText;
  emit textsChanged();
}

void LoadingView::SetIsClosable(bool closable) {
  if (closable == _isClosable) return;
  _isClosable = closable;
  emit isClosableChanged();
}

void LoadingPresenter::Start(AssetLoader& assets) {
  _view = MakeDialog<LoadingView>(assets, LoadingDialogAddress, _dialogLayer);
}

void LoadingPresenter::ShowPopup(const std::string& title, const std::string& text,
                                 const std::string& cancelButtonText, bool closable,
                                 std::function<void()> onUserCancelAction) {
  if (!_view) return;
  _view->SetTexts(QString::fromStdString(title), QString::fromStdString(text),
                  QString::fromStdString(cancelButtonText));
  _view->SetIsClosable(closable);
  _view->OnUserCancelAction = std::move(onUserCancelAction);
  _view->ShowPopup();
  _hidden = false;
}

void LoadingPresenter::HidePopup() {
  if (_hidden || !_view) return;
  _view->HidePopup(false);
  _hidden = true;
}

}  // namespace quarn
