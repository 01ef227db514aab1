#pragma once

#include <functional>
#include <vector>

#include <QColor>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "ui/widgets/button_view.h"

namespace quarn {

/// A text layer of a dialog. Its colour is the QML's own until a colour is given.
class TextPopupLayerView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString text READ Text NOTIFY textChanged)
  Q_PROPERTY(bool hasColor READ HasColor NOTIFY colorChanged)
  Q_PROPERTY(QColor color READ Color NOTIFY colorChanged)

 public:
  using QQuickItem::QQuickItem;

  void SetText(const QString& text);
  /// "RRGGBB" or "RRGGBBAA"; empty, or unreadable (with an error line), gives back the QML's own.
  void SetColor(const std::string& colorHex);

  QString Text() const { return _text; }
  bool HasColor() const { return _hasColor; }
  QColor Color() const { return _color; }

 signals:
  void textChanged();
  void colorChanged();

 private:
  QString _text;
  bool _hasColor = false;
  QColor _color;
};

/// One star of a stars layer: filled or empty, and pressable.
class StarButtonView : public quarn::ButtonView {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool filled READ Filled NOTIFY filledChanged)

 public:
  using ButtonView::ButtonView;

  void SwitchIcon(bool filled);
  bool Filled() const { return _filled; }

 signals:
  void filledChanged();

 private:
  bool _filled = false;
};

/// A row of stars: a click fills the stars up to the clicked one and reports its index.
class StarsPopupLayerView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  using QQuickItem::QQuickItem;

  /// Replaces the callback.
  void SetOnClick(std::function<void(int)> onClick) { _onClick = std::move(onClick); }
  void OnClick(int index);
  std::vector<StarButtonView*> Stars();

 protected:
  void componentComplete() override;

 private:
  std::function<void(int)> _onClick;
};

/// The actions area's row, under which a dialog's buttons are made.
class ButtonsPopupLayerView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  using QQuickItem::QQuickItem;

  /// Where the buttons go: the item named "row" when the QML has one, else this.
  QQuickItem& Container();
};

/// One button of a dialog, its background chosen by its kind.
class PopupButtonView : public quarn::ButtonView {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString text READ Text NOTIFY textChanged)
  Q_PROPERTY(QString background READ Background NOTIFY backgroundChanged)

 public:
  using ButtonView::ButtonView;

  void SetText(const QString& text);
  /// A sprite address.
  void SetBackground(const QString& address);

  QString Text() const { return _text; }
  QString Background() const { return _background; }

 signals:
  void textChanged();
  void backgroundChanged();

 private:
  QString _text;
  QString _background;
};

/// A text field of a dialog; every edit is reported.
class InputFieldView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
  // UTF-16 units the field takes; 0 for any number
  Q_PROPERTY(int maxLength READ MaxLength NOTIFY maxLengthChanged)

 public:
  using QQuickItem::QQuickItem;

  /// Adds a listener.
  void SetOnTextChange(std::function<void(const QString&)> onChange) {
    _onChange.push_back(std::move(onChange));
  }
  /// The QML's field writes here on each edit, and code may too.
  void SetText(const QString& text);
  QString Text() const { return _text; }
  int MaxLength() const { return _maxLength; }
  void SetMaxLength(int maxLength) {
    if (maxLength == _maxLength) return;
    _maxLength = maxLength;
    emit maxLengthChanged();
  }

 signals:
  void textChanged();
  void maxLengthChanged();

 private:
  QString _text;
  int _maxLength = 0;
  std::vector<std::function<void(const QString&)>> _onChange;
};

}  // namespace quarn
