#pragma once

#include <QQuickItem>

#include "core/localization/localization_manager.h"

namespace quarn {

/// Fills every visible text below `root`, `root` included, that names a key: an item with a
/// `textKey` property gets the key's text, in the current language, as its `gameText`.
void FillLocalizedTexts(QQuickItem& root, const LocalizationManager& texts);

/// The same, hidden parts too: for a part made hidden that shows later, such as a dialog's
/// screens that come and go with its stage.
void FillEveryLocalizedText(QQuickItem& root, const LocalizationManager& texts);

}  // namespace quarn
