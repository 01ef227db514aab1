import QtQuick
import Brindlemoor.Ui

// One button of a dialog: its background tells its kind, its label what it does.
PopupButtonView {
    id: button
    // Two to a row at most; a lone button takes the row.
    width: parent ? (parent.children.length > 1 ? (parent.width - Theme.spacing) / 2 : parent.width)
                  : 200
    height: 64
    pressMs: Theme.pressMs

    Frame {
        anchors.fill: parent
        address: button.interactable ? button.background : "Ui/button-disabled"
        border: 22
    }
    GameText {
        anchors.fill: parent
        anchors.leftMargin: Theme.spacing   // a Russian label of two words fits half a row
        anchors.rightMargin: Theme.spacing
        anchors.bottomMargin: 4   // the frame's lower lip
        gameText: button.text
        rich: true   // a price label shows its money's picture
        horizontalAlignment: Text.AlignHCenter
        font.bold: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.textSmall
        color: button.interactable && button.background.endsWith("primary") ? Theme.textOnLantern
                                                                            : Theme.text
    }
}
