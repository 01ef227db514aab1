import QtQuick
import Brindlemoor.Ui
import Brindlemoor.Screens

// One quest: what to do, a bar of how far along it is, its rewards, and Take or Reroll.
QuestItemView {
    id: row
    width: parent ? parent.width : 440
    height: 168

    Panel {
        anchors.fill: parent
        deep: true
        padding: Theme.gap

        Column {
            width: parent.width - buttons.width - Theme.gap
            spacing: Theme.spacing

            GameText {
                objectName: "description"
                gameText: row.description
                width: parent.width
                height: 56
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                font.pixelSize: Theme.textSmall
                verticalAlignment: Text.AlignTop
            }
            ProgressBar {
                objectName: "bar"
                width: parent.width
                height: 30
                value: row.current
                maxValue: row.total
                displayType: 2
            }
            Row {
                spacing: Theme.gap
                Repeater {
                    model: 3
                    ResourceSlot { objectName: "slot" }
                }
            }
        }
        Item {
            id: buttons
            width: 176
            height: parent.height
            anchors.right: parent.right

            // The reward's coins fly from where it was taken.
            CoinSourceView {
                id: coins
                objectName: "coins"
                anchors.fill: parent
            }
            GameButton {
                id: take
                objectName: "take"
                visible: row.buttonType === 2
                onPressedChanged: if (take.pressed) coins.press()
                gameText: row.takeText
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
            }
            // Taken: a tick and the word, where the Take button stood.
            Row {
                objectName: "taken"
                visible: row.taken
                spacing: Theme.spacing
                anchors.centerIn: parent
                Sprite {
                    address: "Ui/taken"
                    width: 40
                    height: 40
                    anchors.verticalCenter: parent.verticalCenter
                }
                GameText {
                    objectName: "takenText"
                    gameText: row.takenText
                    font.bold: true
                    color: Theme.moss
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            GameButton {
                objectName: "reroll"
                visible: row.buttonType === 1
                primary: false
                icon: "Ui/reroll"
                gameText: row.rerollText
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
