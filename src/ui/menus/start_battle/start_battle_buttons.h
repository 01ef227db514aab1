#pragma once

#include "data/entities/map_entity.h"
#include "ui/widgets/button_view.h"

namespace quarn {

/// A button that starts a battle of its `battleType` (a `BattleType` number).
class StartBattleButton : public quarn::ButtonView {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int battleType MEMBER _battleType)

 public:
  using ButtonView::ButtonView;

  quarn::BattleType BattleType() const { return static_cast<quarn::BattleType>(_battleType); }

 private:
  int _battleType = 0;
};

/// A button that joins the fixed room every player knows, for a quick duel between two devices.
class ConnectToFriendButton : public quarn::ButtonView {
  Q_OBJECT
  QML_ELEMENT

 public:
  using ButtonView::ButtonView;
};

}  // namespace quarn
