#pragma once

#include <QString>
#include <QVariantList>

#include "ui/dialogs/quarn_popup_base.h"

namespace quarn {

/// The tower description dialog: the tower's card, name, description and quality, its
/// characteristics two to a row, the crit text, and for an owned card the use and upgrade buttons
/// and the two buttons to hold for a peek at what a level or a power-up adds. It opens and closes
/// as every dialog does, and is kept between showings.
class TowerDescriptionPopupView : public quarn::QuarnPopupBase {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString name MEMBER _name NOTIFY changed)
  Q_PROPERTY(QString description MEMBER _description NOTIFY changed)
  Q_PROPERTY(QString quality MEMBER _quality NOTIFY changed)
  Q_PROPERTY(QString critText MEMBER _critText NOTIFY changed)
  Q_PROPERTY(bool detailed MEMBER _detailed NOTIFY changed)
  Q_PROPERTY(bool canSelect MEMBER _canSelect NOTIFY changed)
  Q_PROPERTY(bool canBeUpgraded MEMBER _canBeUpgraded NOTIFY changed)
  Q_PROPERTY(bool canPay MEMBER _canPay NOTIFY changed)
  Q_PROPERTY(QString upgradeText MEMBER _upgradeText NOTIFY changed)
  // Each cell: name, icon, value, extra (the increment shown, or empty) and extraKind (0 none,
  // 1 a card level's, 2 a power-up's), which picks the cell's background.
  Q_PROPERTY(QVariantList cells MEMBER _cells NOTIFY changed)

 public:
  using QuarnPopupBase::QuarnPopupBase;

  struct Texts {
    QString Name, Description, Quality;
  };
  struct Actions {
    bool Detailed = false, CanSelect = false, CanBeUpgraded = false, CanPay = false;
    QString UpgradeText;
  };

  void Show(const Texts& texts, const Actions& actions) {
    _name = texts.Name;
    _description = texts.Description;
    _quality = texts.Quality;
    _detailed = actions.Detailed;
    _canSelect = actions.CanSelect;
    _canBeUpgraded = actions.CanBeUpgraded;
    _canPay = actions.CanPay;
    _upgradeText = actions.UpgradeText;
    emit changed();
  }
  void SetCritText(const QString& text) {
    _critText = text;
    emit changed();
  }
  void SetCells(QVariantList cells) {
    _cells = std::move(cells);
    emit changed();
  }
  const QVariantList& Cells() const { return _cells; }
  QString CritText() const { return _critText; }
  bool Detailed() const { return _detailed; }
  bool CanSelect() const { return _canSelect; }
  bool CanBeUpgraded() const { return _canBeUpgraded; }

 signals:
  void changed();

 private:
  QString _name, _description, _quality, _critText, _upgradeText;
  bool _detailed = false, _canSelect = false, _canBeUpgraded = false, _canPay = false;
  QVariantList _cells;
};

}  // namespace quarn
