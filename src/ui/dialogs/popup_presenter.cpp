/*
 * Turns each published description into items inside one reused shell, and hides the shell on a
 * null. A layer's class name picks its template, its type picks the container, and its dynamic
 * class picks the routine that fills the new instance. Presses travel the other way: buttons and
 * close controls call the popup system, whose next publication comes back here. Two updates after
 * the latest draw the shell's `EnableAlpha` is called.
 */
#include "ui/dialogs/popup_presenter.h"

#include "core/log/log.h"
#include "engine/window/game_window.h"
#include "ui/dialogs/popup_layer_views.h"

namespace quarn {
namespace {

// Tries the instance itself, then what lies under it, and gives null when nothing matches. The
// walk goes on after a match, so the `!found` test is what keeps the first one.
template <class View>
View* FirstView(QQuickItem& instance) {
  if (auto* view = qobject_cast<View*>(&instance)) return view;
  View* found = nullptr;
  WalkItems(instance, [&](QQuickItem& item) {
    if (!found) found = qobject_cast<View*>(&item);
  });
  return found;
}

}  // namespace

std::string DialogTemplateAddress(std::string_view gameDataAddress) {
  constexpr std::string_view Prefabs = "Prefabs/";
  // "Prefabs/Row" becomes "Brindlemoor/Ui/dialogs/Row"; an address without the prefix passes
  // through unchanged.
  if (!gameDataAddress.starts_with(Prefabs)) return std::string(gameDataAddress);
  return "Brindlemoor/Ui/dialogs/" + std::string(gameDataAddress.substr(Prefabs.size()));
}

PopupPresenter::~PopupPresenter() {
  // The pending handler captures `this`, so it must not outlive the presenter.
  if (_reveal != HandlerToken::None) _updates.Remove(_reveal);
}

void PopupPresenter::Start() {
  _view.Reserve(_dialogLayer, [this](QQuickItem& place) {
    auto* view = qobject_cast<CustomPopupView*>(
        _assets.Instantiate(CustomPopupAddress, &place, /*withLocalizedText=*/true));
    if (!view) {
      Log::Error("No dialog shell at '{}'", CustomPopupAddress);
      return view;
    }
    // Wired once, as the shell is reused. `HideByCustom` looks at the dialog current at the time
    // of the press, so nothing needs rewiring for each draw.
    WalkItems(*view, [this](QQuickItem& item) {
      if (auto* close = qobject_cast<CloseCustomPopupView*>(&item))
        _clicks.Set(*close, [this] { _popups.HideByCustom(); });
    });
    return view;
  });
  // A description makes the shell if need be; a null uses `IfMade`, so that no shell is created
  // merely to be hidden.
  _following = _popups.Opened().Subscribe([this](const PopupConfigPtr& config) {
    if (config) {
      if (CustomPopupView* view = View()) Draw(*view, config);
    } else if (CustomPopupView* view = _view.IfMade()) {
      view->Hide();
    }
  });
}

void PopupPresenter::Draw(CustomPopupView& view, const PopupConfigPtr& config) {
  // Templates load at once here, so a draw always ends before the next publication: no dialog
  // can mix the layers of two descriptions, or open after its own close.
  view.SoftHide();
  for (const std::shared_ptr<PopupLayer>& layer : config->Layers) {
    if (layer) DrawLayer(view, *layer);
  }
  view.SwitchCloseButton(!config->NoCustomClose);
  const std::optional<std::string>& title = config->Title;
  // A missing title is set as an empty one, or the previous dialog's title would stay in the
  // reused shell.
  view.SetTitle(title ? QString::fromStdString(*title) : QString());
  view.Show();
  RevealAfterTwoFrames();
}

void PopupPresenter::DrawLayer(CustomPopupView& view, PopupLayer& layer) {
  const std::string name(layer.ClassName());
  const auto address = _templates.Prefabs.find(name);
  // A layer that can't be placed is logged and skipped; the rest of the dialog is still drawn.
  if (address == _templates.Prefabs.end()) {
    Log::Error("Unable to find popup layer prefab for '{}'", name);
    return;
  }
  QQuickItem* container = layer.Type() == PopupLayerType::Content  ? view.ContentContainer()
                          : layer.Type() == PopupLayerType::Action ? view.ActionsContainer()
                                                                   : nullptr;
  if (!container) {
    Log::Error("Unable to find popup layer container for '{}'", name);
    return;
  }
  QQuickItem* instance = _assets.Instantiate(DialogTemplateAddress(address->second), container,
                                             /*withLocalizedText=*/false);
  if (!instance) return;
  // Registered before it is filled, so the shell knows of the instance even if the routine below
  // finds no view in it.
  view.RegisterLayer(*instance);
  if (auto* text = dynamic_cast<TextPopupLayer*>(&layer)) {
    DrawText(*text, *instance);
  } else if (auto* stars = dynamic_cast<StarsPopupLayer*>(&layer)) {
    DrawStars(*stars, *instance);
  } else if (auto* field = dynamic_cast<InputFieldLayer*>(&layer)) {
    DrawInputField(*field, *instance);
  } else if (auto* buttons = dynamic_cast<ButtonsPopupLayer*>(&layer)) {
    DrawButtons(*buttons, *instance);
  }
}

void PopupPresenter::DrawText(TextPopupLayer& layer, QQuickItem& instance) {
  QPointer<TextPopupLayerView> view = FirstView<TextPopupLayerView>(instance);
  if (!view) return;
  // The layer outlives its views: a change after the dialog has gone finds no view, and stops.
  auto apply = [view, &layer] {
    if (!view) return;
    // Without an override the colour isn't touched, which leaves the template's own.
    if (layer.OverrideColor()) view->SetColor(layer.ColorHex());
    view->SetText(QString::fromStdString(layer.Text()));
  };
  // Run once by hand for the text the layer already has; the subscription then repeats it on
  // changes.
  apply();
  layer.SubscribeTextChanged(apply);
}

void PopupPresenter::DrawStars(StarsPopupLayer& layer, QQuickItem& instance) {
  // The view gets its own copy of the callback, so assigning `OnStarClicked` after the draw has no
  // effect on it.
  if (auto* view = FirstView<StarsPopupLayerView>(instance)) view->SetOnClick(layer.OnStarClicked);
}

void PopupPresenter::DrawInputField(InputFieldLayer& layer, QQuickItem& instance) {
  QPointer<InputFieldView> view = FirstView<InputFieldView>(instance);
  if (!view) return;
  // Only passed on to the QML: `SetText` itself doesn't shorten a longer text.
  view->SetMaxLength(layer.MaxLength);
  view->SetOnTextChange([onChange = layer.OnTextChanged](const QString& text) {
    if (onChange) onChange(text.toStdString());
  });
  // Text set from code goes through the view's `SetText`, so a text that differs is also reported
  // to `OnTextChanged`.
  layer.SubscribeTextSet([view](const std::string& text) {
    if (view) view->SetText(QString::fromStdString(text));
  });
}

void PopupPresenter::DrawButtons(ButtonsPopupLayer& layer, QQuickItem& instance) {
  auto* row = FirstView<ButtonsPopupLayerView>(instance);
  if (!row) return;
  const std::string address = DialogTemplateAddress(_templates.ButtonPrefabAddress);
  for (const std::shared_ptr<PopupButton>& button : layer.Buttons) {
    if (!button) continue;
    QQuickItem* made = _assets.Instantiate(address, &row->Container(), false);
    if (!made) continue;
    QPointer<PopupButtonView> view = FirstView<PopupButtonView>(*made);
    if (!view) {
      // Unparented at once, since `deleteLater` waits for the event loop and the row would hold
      // the stray item until then.
      made->setParentItem(nullptr);
      made->deleteLater();
      continue;
    }
    // `SetBackground` also makes the button visible; without a sprite, its visibility and
    // background stay as the template has them.
    if (const auto sprite = _templates.ButtonsSprites.find(button->Type);
        sprite != _templates.ButtonsSprites.end()) {
      view->SetBackground(QString::fromStdString(sprite->second));
    } else {
      Log::Error("No button sprite for the kind {}", static_cast<int>(button->Type));
    }
    view->SetText(QString::fromStdString(button->Text));
    // Weak, because the button's own subscription below captures it, and a strong pointer there
    // could keep the button alive for ever.
    std::weak_ptr<PopupButton> weak = button;
    _clicks.Set(*view, [this, weak] {
      const std::shared_ptr<PopupButton> pressed = weak.lock();
      if (!pressed) return;
      // The action runs while its dialog is still current, so a dialog it shows without `inStack`
      // is queued rather than drawn at once.
      if (pressed->OnClick) pressed->OnClick();
      // `CancelStack` wins when both flags are set.
      if (pressed->CancelStack) {
        _popups.HideStack();
      } else if (pressed->AutoClose) {
        _popups.Hide();
      }
    });
    view->SetInteractable(button->IsInteractable());
    button->SubscribeInteractableChanged([view, weak] {
      const std::shared_ptr<PopupButton> changed = weak.lock();
      if (view && changed) view->SetInteractable(changed->IsInteractable());
    });
  }
}

void PopupPresenter::RevealAfterTwoFrames() {
  // A draw within the two frames starts the count again, so an earlier dialog's count can't reveal
  // this one early.
  if (_reveal != HandlerToken::None) _updates.Remove(_reveal);
  _reveal = _updates.Add([this, frames = 0]() mutable {
    if (++frames < 2) return;
    if (CustomPopupView* view = _view.IfMade()) view->EnableAlpha();
    _updates.Remove(_reveal);
    // `None` means no handler is pending, which keeps the destructor and the next draw from
    // removing this one again.
    _reveal = HandlerToken::None;
  });
}

}  // namespace quarn
