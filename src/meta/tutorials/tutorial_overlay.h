#pragma once

#include <optional>
#include <string>

#include "core/streams/stream.h"
#include "meta/tutorials/tutorial_framework.h"

namespace quarn {

/// The tutorial's closing popup: its texts by key, and no closing but by its button.
struct TutorialPopup {
  std::string TitleKey;
  std::string DescriptionKey;
  std::string ButtonKey;
};

/// What the tutorial overlay must show over the game. The steps write it; whoever draws it reads
/// it whenever `Changed` is published. Texts are localization keys.
class TutorialOverlay {
 public:
  const std::string& MessageKey() const { return _messageKey; }
  /// The control the hand points at, by the step whose anchor it is; `None` for no hand.
  BattleTutorialStep Pointer() const { return _pointer; }
  /// A drag hint from a single tower to one it can be stacked with.
  bool IsStackHelpShown() const { return _isStackHelpShown; }
  const std::optional<TutorialPopup>& Popup() const { return _popup; }

  const StreamBase<TutorialOverlay*>& Changed() const { return _changed; }

  void ShowMessage(std::string messageKey) { Set(_messageKey, std::move(messageKey)); }
  void ShowPointer(BattleTutorialStep step) { Set(_pointer, step); }
  void HidePointer() { Set(_pointer, BattleTutorialStep::None); }
  void ShowTowerStackHelp() { Set(_isStackHelpShown, true); }
  void HideTowerStackHelp() { Set(_isStackHelpShown, false); }
  void ShowPopup(TutorialPopup popup) { Set(_popup, std::optional(std::move(popup))); }
  void HidePopup() { Set(_popup, std::optional<TutorialPopup>()); }

  /// Takes everything away, as at the end of a tutorial.
  void Clear() {
    _messageKey.clear();
    _pointer = BattleTutorialStep::None;
    _isStackHelpShown = false;
    _popup.reset();
    _changed.OnNext(this);
  }

 private:
  template <class T>
  void Set(T& member, T value) {
    member = std::move(value);
    _changed.OnNext(this);
  }

  std::string _messageKey;
  BattleTutorialStep _pointer = BattleTutorialStep::None;
  bool _isStackHelpShown = false;
  std::optional<TutorialPopup> _popup;
  StreamBase<TutorialOverlay*> _changed;
};

}  // namespace quarn
