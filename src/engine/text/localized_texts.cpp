#include "engine/text/localized_texts.h"

#include <functional>

#include <QVariant>

namespace quarn {
namespace {

void Fill(QQuickItem& item, const LocalizationManager& texts, bool hiddenToo) {
  // A hidden part holds no texts the player sees yet; it is filled when it is made anew.
  if (!hiddenToo && !item.isVisible()) return;
  const QVariant key = item.property("textKey");
  if (key.isValid() && !key.toString().isEmpty())
    item.setProperty("gameText", QString::fromStdString(texts.Get(key.toString().toStdString())));
  const QList<QQuickItem*> children = item.childItems();
  for (QQuickItem* child : children) Fill(*child, texts, hiddenToo);
}

}  // namespace

void FillLocalizedTexts(QQuickItem& root, const LocalizationManager& texts) {
  Fill(root, texts, false);
}

void FillEveryLocalizedText(QQuickItem& root, const LocalizationManager& texts) {
  Fill(root, texts, true);
}

}  // namespace quarn
