#pragma once

#include <QString>
#include <QVariantList>

#include "ui/dialogs/quarn_popup_base.h"

namespace quarn {

/// What a loot gives, before the player takes it: a title, a row of item entries and a row of card
/// entries (each an icon and an amount), and an action button under them that buys, offers or is
/// hidden. Kept between showings; closing clears it.
class LootPreviewPopupView : public quarn::QuarnPopupBase {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString title MEMBER _title NOTIFY changed)
  // Each entry: icon (a sprite address, empty for the entry's own picture), amount, and unknown
  // (a card yet to be drawn, its icon the frame of its quality).
  Q_PROPERTY(QVariantList items MEMBER _items NOTIFY changed)
  Q_PROPERTY(QVariantList towers MEMBER _towers NOTIFY changed)
  Q_PROPERTY(bool actionShown MEMBER _actionShown NOTIFY changed)
  Q_PROPERTY(bool actionInteractable MEMBER _actionInteractable NOTIFY changed)
  Q_PROPERTY(QString actionText MEMBER _actionText NOTIFY changed)

 public:
  using QuarnPopupBase::QuarnPopupBase;

  struct Entry {
    QString Icon, Amount;
    bool Unknown = false;
  };

  void AddItem(const Entry& entry) { Add(_items, entry); }
  void AddTower(const Entry& entry) { Add(_towers, entry); }
  /// No entries; the button live again, with no action.
  void Clear();

  void SetTitle(const QString& title) { Set(_title, title); }
  void SetActiveActionButton(bool shown) { Set(_actionShown, shown); }
  void SetInteractableActionButton(bool interactable) { Set(_actionInteractable, interactable); }
  void SetActionButtonText(const QString& text) { Set(_actionText, text); }
  /// Replaces the button's action; none when `onClick` is empty.
  void SetActionButtonOnClick(std::function<void()> onClick) { _onAction = std::move(onClick); }

  /// The button's tap: once per showing, and never while the dialog closes.
  void RunAction();

  QString Title() const { return _title; }
  const QVariantList& Items() const { return _items; }
  const QVariantList& Towers() const { return _towers; }
  bool ActionShown() const { return _actionShown; }
  bool ActionInteractable() const { return _actionInteractable; }
  QString ActionText() const { return _actionText; }

 signals:
  void changed();

 protected:
  void OnHidden() override { Clear(); }

 private:
  void Add(QVariantList& list, const Entry& entry);
  template <class T>
  void Set(T& member, const T& value) {
    if (member == value) return;
    member = value;
    emit changed();
  }

  QString _title, _actionText;
  QVariantList _items, _towers;
  bool _actionShown = false;
  bool _actionInteractable = true;
  std::function<void()> _onAction;
};

}  // namespace quarn
