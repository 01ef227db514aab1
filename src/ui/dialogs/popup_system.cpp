#include "ui/dialogs/popup_system.h"

namespace quarn {

void PopupSystem::Publish(const PopupConfigPtr& config) {
  // Current first: a listener that shows another dialog meanwhile sees this one up.
  _currentPopup = config;
  _openPopupStream.OnNext(config);
}

void PopupSystem::Close() {
  // Published first: a listener that shows another dialog meanwhile still sees the closing one.
  _openPopupStream.OnNext(nullptr);
  _currentPopup = nullptr;
}

void PopupSystem::Show(PopupConfigPtr config, bool inStack) {
  if (!_currentPopup) {
    Publish(config);
  } else if (inStack) {
    _currentStack.push_back(_currentPopup);
    Publish(config);
  } else {
    _nextPopups.push_back(std::move(config));
  }
}

void PopupSystem::Hide() {
  Close();
  if (!_currentStack.empty()) {
    PopupConfigPtr interrupted = std::move(_currentStack.back());
    _currentStack.pop_back();
    Publish(interrupted);
  } else if (!_nextPopups.empty()) {
    PopupConfigPtr next = std::move(_nextPopups.front());
    _nextPopups.pop_front();
    Publish(next);
  }
}

void PopupSystem::HideByCustom() {
  if (_currentPopup && !_currentPopup->NoCustomClose) Hide();
}

void PopupSystem::HideStack() {
  Close();
  _currentStack.clear();
}

}  // namespace quarn
