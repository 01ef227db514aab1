import QtQuick
import Brindlemoor.Ui

// Over the whole battle screen: the tutorial's hand, which points anywhere on it.
Item {
    anchors.fill: parent

    FingerPointer {}
}
