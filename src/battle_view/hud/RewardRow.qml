import QtQuick
import Brindlemoor.Ui
import Brindlemoor.BattleView

// One row of the rewards: its name, then experience, embers of the menu's money and gems, each
// with its icon; the win streak's multiplier when it has one.
Item {
    id: row
    property string titleKey
    property bool total: false
    implicitHeight: 40

    GameText {
        id: title
        width: 132
        anchors.verticalCenter: parent.verticalCenter
        textKey: row.titleKey
        font.pixelSize: Theme.textSmall
        font.bold: row.total
        color: row.total ? Theme.lantern : Theme.textDim
    }
    Row {
        anchors.left: title.right
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacing
        RewardValue { objectName: "exp"; icon: "Sprites/Items/experience" }
        RewardValue { objectName: "soft"; icon: "Sprites/Items/soft" }
        RewardValue { objectName: "hard"; icon: "Sprites/Items/hard" }
        RewardValue {
            objectName: "multiplier"
            icon: ""
            positivePrefix: "×"
            visible: false
        }
    }
}
