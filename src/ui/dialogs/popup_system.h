#pragma once

#include <deque>
#include <vector>

#include "core/streams/stream.h"
#include "ui/dialogs/popup_config.h"

namespace quarn {

/// Which data-driven dialog is on screen: one at a time, with a stack of the ones a newer dialog
/// interrupted and a queue of the ones waiting for the screen. It draws nothing: it publishes the
/// dialog to show, or null to close, and the renderer follows.
class PopupSystem : Pinned {
 public:
  /// With a dialog up: `inStack` interrupts it (it comes back when the new one closes), otherwise
  /// the new one waits its turn.
  void Show(PopupConfigPtr config, bool inStack);
  /// Closes the current dialog, then shows the last interrupted, or else the first waiting.
  void Hide();
  /// The player's close (close button, backdrop): as `Hide` unless the dialog forbids it.
  void HideByCustom();
  /// Closes the current dialog and forgets every one it interrupted; the waiting ones still wait.
  void HideStack();

  const StreamBase<PopupConfigPtr>& Opened() const { return _openPopupStream; }
  const PopupConfigPtr& Current() const { return _currentPopup; }
  std::size_t Waiting() const { return _nextPopups.size(); }

 private:
  void Publish(const PopupConfigPtr& config);
  void Close();

  StreamBase<PopupConfigPtr> _openPopupStream;
  std::vector<PopupConfigPtr> _currentStack;
  std::deque<PopupConfigPtr> _nextPopups;
  PopupConfigPtr _currentPopup;
};

}  // namespace quarn
