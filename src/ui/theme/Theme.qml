pragma Singleton
import QtQuick

// The moor at dusk: peat and slate grounds, heather, moss, and lantern amber for whatever can be
// pressed. Sizes are design pixels of the 540×960 layout.
QtObject {
    // Grounds, darkest first
    readonly property color peat: "#1b171f"
    readonly property color slate: "#2a2b36"
    readonly property color slateLight: "#3a3c4b"
    readonly property color mist: "#8d8fa6"

    readonly property color heather: "#8a5a9e"
    readonly property color heatherDeep: "#5b3a6e"
    readonly property color moss: "#6f8f4e"
    readonly property color mossDeep: "#46603a"
    readonly property color lantern: "#f2b544"
    readonly property color lanternDeep: "#c97f1e"
    readonly property color ember: "#d9573b"   // warnings and what can't be paid

    readonly property color text: "#f3ecdf"
    readonly property color textDim: "#b7b0c2"
    readonly property color textOnLantern: "#2b1a0c"
    readonly property color outline: "#120f14"

    // One spacing scale, one radius, one outline weight
    readonly property real spacing: 8
    readonly property real gap: spacing * 2
    readonly property real margin: spacing * 3
    readonly property real radius: 14
    readonly property real outlineWidth: 3
    readonly property real touchTarget: 48   // nothing pressable is smaller than 44

    // Three text sizes
    readonly property real textSmall: 18
    readonly property real textBody: 24
    readonly property real textTitle: 34
    readonly property string fontFamily: "Comfortaa"

    // Timing of the widgets' own motions, in ms
    readonly property int pressMs: 150
    readonly property int fadeMs: 220
}
