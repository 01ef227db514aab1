import QtQuick
import Brindlemoor.Engine

// An SVG sprite by address, drawn at the window's own resolution, so sharp at any scale. Each size
// is drawn once and kept between starts (SpriteImages).
Image {
    property string address

    source: Display.spriteImage(address, fillMode !== Image.PreserveAspectFit && fillMode !== Image.PreserveAspectCrop)
    // This linter knows no QSize, though the property is Image's own.
    // qmllint disable
    sourceSize: Qt.size(Math.ceil(width * Display.pixelScale), Math.ceil(height * Display.pixelScale))
    // qmllint enable
    fillMode: Image.PreserveAspectFit
    smooth: true
    asynchronous: false
}
