import QtQuick
import Brindlemoor.Engine

// The window's content: the 540×960 design, scaled to fit the window, and stretched along the
// window's longer side so that nothing is letterboxed.
Item {
    id: stage

    Item {
        id: design
        width: Display.width
        height: Display.height
        scale: Display.scale
        transformOrigin: Item.TopLeft

        Item {
            objectName: "screens"
            anchors.fill: parent
        }
        Item {
            objectName: "dialogs"
            anchors.fill: parent
        }
    }

    // Qt's animation timer stalls between animations on a driver it doesn't own; one that never
    // ends keeps the game's clock running all the time. It moves nothing that is drawn.
    QtObject {
        id: heartbeat
        property real phase: 0
    }
    NumberAnimation {
        target: heartbeat
        property: "phase"
        from: 0
        to: 1
        duration: 1000
        loops: Animation.Infinite
        running: true
    }
}
