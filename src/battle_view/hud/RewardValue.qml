import QtQuick
import Brindlemoor.Ui
import Brindlemoor.BattleView

// A gain in moss, a loss in ember, each with its sign, so that the two differ without colour too.
RewardView {
    id: value
    property string icon
    implicitWidth: 78
    implicitHeight: 32
    negativePrefix: ""

    Row {
        spacing: 3
        anchors.verticalCenter: parent.verticalCenter
        Sprite {
            visible: value.icon.length > 0
            width: 24
            height: 24
            address: value.icon
            anchors.verticalCenter: parent.verticalCenter
        }
        GameText {
            gameText: value.valueText
            font.pixelSize: Theme.textSmall
            font.bold: true
            color: value.negative ? Theme.ember : value.value > 0 ? "#a8d27c" : Theme.textDim
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
