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

/// A button that opens the choice of language.
class ChangeLanguageButton : public quarn::ButtonView {
  Q_OBJECT
  QML_ELEMENT

 public:
  using ButtonView::ButtonView;
};

}  // namespace quarn
