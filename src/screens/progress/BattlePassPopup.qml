import QtQuick
import Brindlemoor.Ui
import Brindlemoor.Screens

// The battle pass: the free track and the lantern track side by side, step after step down a
// list that scrolls.
QuarnPopupBase {
    id: popup
    anchors.fill: parent

    PopupPanel {
        motion: popup
        panelWidth: 500

        Row {
            width: parent.width
            spacing: Theme.gap

            GameText {
                textKey: "battle_pass.track.free"
                width: (parent.width - Theme.gap) / 2
                horizontalAlignment: Text.AlignHCenter
                font.bold: true
                color: Theme.moss
            }
            GameText {
                textKey: "battle_pass.track.premium"
                width: (parent.width - Theme.gap) / 2
                horizontalAlignment: Text.AlignHCenter
                font.bold: true
                color: Theme.lantern
            }
        }
        Flickable {
            objectName: "list"
            width: parent.width
            height: 560
            contentHeight: tracks.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Row {
                id: tracks
                width: parent.width
                spacing: Theme.gap

                BattlePassContainerView {
                    objectName: "free"
                    cellTemplate: "Brindlemoor/Screens/progress/BattlePassCell"
                    width: (tracks.width - Theme.gap) / 2
                    height: freeCells.implicitHeight
                    Column { id: freeCells; objectName: "cells"; width: parent.width }
                }
                BattlePassContainerView {
                    objectName: "premium"
                    isPremium: true
                    cellTemplate: "Brindlemoor/Screens/progress/BattlePassCell"
                    width: (tracks.width - Theme.gap) / 2
                    height: premiumCells.implicitHeight
                    Column { id: premiumCells; objectName: "cells"; width: parent.width }
                }
            }
        }
    }
}
