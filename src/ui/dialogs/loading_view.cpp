/*
 * Fills, shows and hides the waiting dialog. The presenter builds the view on the first show and
 * hands it the texts and the cancel action; the view's own buttons then hide it and run that
 * action.
 */
#include "ui/dialogs/loading_view.h"

#include "core/log/log.h"

namespace quarn {

inline constexpr std::string_view LoadingDialogAddress = "Brindlemoor/Ui/dialogs/LoadingDialog";

void LoadingView::componentComplete() {
  QuarnPopupBase::componentComplete();
  for (const char* name : {"close", "cancel"}) {
    for (ButtonView* button : ButtonsNamed(name)) {
      button->SetOnClick([this] {
        // Hidden before the action runs, so an action that shows the dialog again isn't undone.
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
  // The loader is captured by reference and used at the first `View` or `ShowPopup`, so it must
  // live until then.
  _view.Reserve(_dialogLayer, [&assets](QQuickItem& place) {
    return MakeDialog<LoadingView>(assets, LoadingDialogAddress, place);
  });
}

void LoadingPresenter::ShowPopup(const std::string& title, const std::string& text,
                                 const std::string& cancelButtonText, bool closable,
                                 std::function<void()> onUserCancelAction) {
  LoadingView* view = View();
  if (!view) return;
  view->SetTexts(QString::fromStdString(title), QString::fromStdString(text),
                 QString::fromStdString(cancelButtonText));
  view->SetIsClosable(closable);
  // Replaces the previous show's action, even with an empty one.
  view->OnUserCancelAction = std::move(onUserCancelAction);
  view->ShowPopup();
  _hidden = false;
}

void LoadingPresenter::HidePopup() {
  // Asks only for a dialog already made, so that hiding never builds one.
  LoadingView* view = _view.IfMade();
  if (_hidden || !view) return;
  view->HidePopup(false);
  _hidden = true;
}

}  // namespace quarn
