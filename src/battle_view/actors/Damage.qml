import QtQuick
import Brindlemoor.Engine
import Brindlemoor.Ui
import Brindlemoor.BattleView

// Rises for a quarter second, then rises on while it fades.
DamageLabel {
    id: label
    width: 72
    height: 36
    visible: false

    onPlayed: rise.restart()

    Item {
        id: body
        anchors.fill: parent

        Text {
            anchors.centerIn: parent
            // Rich: a tower's produce shows the item's picture after its amount.
            text: Display.richText(label.text, font.pixelSize)
            textFormat: Text.StyledText
            color: Theme.text
            style: Text.Outline
            styleColor: Theme.outline
            font.family: Theme.fontFamily
            font.pixelSize: Theme.textSmall
            font.bold: true
        }
    }
    // This linter knows no easing curve, though the property is the animation's own.
    // qmllint disable
    SequentialAnimation {
        id: rise
        PropertyAction { target: body; property: "opacity"; value: 1 }
        PropertyAction { target: body; property: "y"; value: 0 }
        NumberAnimation { target: body; property: "y"; to: -14; duration: 250; easing.type: Easing.InQuad }
        ParallelAnimation {
            NumberAnimation { target: body; property: "y"; to: -28; duration: 250; easing.type: Easing.InQuad }
            NumberAnimation { target: body; property: "opacity"; to: 0; duration: 250 }
        }
        PropertyAction { target: label; property: "visible"; value: false }
    }
    // qmllint enable
}
