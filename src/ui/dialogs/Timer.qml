import QtQuick
import Brindlemoor.Ui

// A countdown: minutes and seconds, or hours and minutes from an hour on.
TimerView {
    id: timer
    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    GameText {
        id: label
        anchors.fill: parent
        gameText: timer.text
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
    }
}
