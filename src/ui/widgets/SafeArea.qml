import QtQuick
import Brindlemoor.Engine

// Fills its parent but for the notch and the rounded corners the device reports.
Item {
    anchors.fill: parent
    anchors.leftMargin: Display.safeLeft
    anchors.rightMargin: Display.safeRight
    anchors.topMargin: Display.safeTop
}
