#pragma once

#include "ui/widgets/button_view.h"

namespace quarn {

/// A button that opens the settings dialog.
class SettingsButton : public quarn::ButtonView {
  Q_OBJECT
  QML_ELEMENT

 public:
  using ButtonView::ButtonView;
};

/// A button that offers the paid reset of the battle record; it reads the reset's price.
class ResetProgressButton : public quarn::ButtonView {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString text READ Text NOTIFY textChanged)  // game text: sprites and colours

 public:
  using ButtonView::ButtonView;

  QString Text() const { return _text; }
  void SetText(const QString& text) {
    if (text == _text) return;
    _text = text;
    emit textChanged();
  }

 signals:
  void textChanged();

 private:
  QString _text;
};

/// A button that opens the choice of language.
class ChangeLanguageButton : public quarn::ButtonView {
  Q_OBJECT
  QML_ELEMENT

 public:
  using ButtonView::ButtonView;
};

}  // namespace quarn
