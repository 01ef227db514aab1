import QtQuick
import Brindlemoor.Engine

// A nine-sliced SVG frame that stretches to any size. Its art is drawn three times over (288 px for
// a 96 px frame), and the frame is laid out at that size and scaled down, so that its corners stay
// crisp up to three window pixels a design pixel.
Item {
    id: frame
    property string address
    property real border: 24   // design pixels of the corners that never stretch

    BorderImage {
        readonly property real artScale: 3
        width: frame.width * artScale
        height: frame.height * artScale
        scale: 1 / artScale
        transformOrigin: Item.TopLeft
        // Drawn once at its natural size and kept between starts (SpriteImages).
        source: Display.spriteImage(frame.address, false)
        border.left: frame.border * artScale
        border.right: frame.border * artScale
        border.top: frame.border * artScale
        border.bottom: frame.border * artScale
        smooth: true
    }
}
