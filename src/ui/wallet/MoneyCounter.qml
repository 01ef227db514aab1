import QtQuick
import Brindlemoor.Ui

// A money counter of the header: counts to its amount, and its icon is where coins land.
MoneyView {
    id: money
    property string iconAddress

    implicitWidth: counter.implicitWidth
    implicitHeight: counter.implicitHeight
    width: implicitWidth
    height: implicitHeight
    flyingDestination: true
    icon: landing

    Counter {
        id: counter
        anchors.fill: parent
        icon: money.iconAddress
        gameText: money.shownAmount.toString()
    }
    Item {
        id: landing
        width: parent.height
        height: parent.height
    }
}
