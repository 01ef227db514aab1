import QtQuick
import Brindlemoor.Engine

// An SVG sprite by address, drawn at the window's own resolution, so sharp at any scale.
Image {
    property string address

    source: Display.spriteUrl(address)
    sourceSize.width: Math.ceil(width * Display.pixelScale)
    sourceSize.height: Math.ceil(height * Display.pixelScale)
    fillMode: Image.PreserveAspectFit
    smooth: true
    asynchronous: false
}
