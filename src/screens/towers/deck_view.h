#pragma once

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace quarn {

/// The deck tab's page: the deck tabs, the five slots of the selected deck, the crit power, and
/// below them either the collection or the picked tower waiting for a slot.
class DeckView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString critText MEMBER _critText NOTIFY changed)
  Q_PROPERTY(bool selecting MEMBER _selecting NOTIFY changed)
  Q_PROPERTY(int selectedDeck MEMBER _selectedDeck NOTIFY changed)
  Q_PROPERTY(bool closedTitleShown MEMBER _closedTitleShown NOTIFY changed)

 public:
  using QQuickItem::QQuickItem;

  void SetCritText(const QString& text) {
    _critText = text;
    emit changed();
  }
  /// The picked tower's panel in place of the collection, or back.
  void SetSelecting(bool selecting) {
    _selecting = selecting;
    emit changed();
  }
  void SetSelectedDeck(int index) {
    _selectedDeck = index;
    emit changed();
  }
  void SetClosedTitleShown(bool shown) {
    _closedTitleShown = shown;
    emit changed();
  }
  bool Selecting() const { return _selecting; }
  int SelectedDeck() const { return _selectedDeck; }

 signals:
  void changed();

 private:
  QString _critText;
  bool _selecting = false;
  int _selectedDeck = 0;
  bool _closedTitleShown = true;
};

}  // namespace quarn
