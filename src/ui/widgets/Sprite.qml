import QtQuick
import Brindlemoor.Engine

// An SVG sprite by address, drawn at the window's own resolution, so sharp at any scale.
Image {
    property string address

    source: Display.spriteUrl(address)
    // This linter knows no QSize, though the property is Image's own.
    // qmllint disable
    sourceSize: Qt.size(Math.ceil(width * Display.pixelScale), Math.ceil(height * Display.pixelScale))
    // qmllint enable
    fillMode: Image.PreserveAspectFit
    smooth: true
    asynchronous: false
}
