import QtQuick
import Brindlemoor.Ui
import Brindlemoor.Window

SplashView {
    id: splash
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: "#15121a"
    }
    Sprite {
        // The moor keeps its shape: it covers the window, cut at the sides or the top.
        address: "Ui/splash-moor"
        width: Math.max(parent.width, parent.height * 540 / 960)
        height: width * 960 / 540
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        fillMode: Image.Stretch
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(Theme.margin, parent.height * 0.12)
        spacing: Theme.gap

        Sprite {
            address: "Ui/emblem"
            width: 180
            height: 180
            anchors.horizontalCenter: parent.horizontalCenter
        }
        GameText {
            gameText: "Brindlemoor"
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: 56
            font.bold: true
            color: Theme.lantern
            style: Text.Outline
            styleColor: Theme.outline
        }
    }
    Column {
        width: Math.min(parent.width - Theme.margin * 4, 400)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin * 3
        spacing: Theme.spacing

        GameText {
            objectName: "loading"
            textKey: "window.splash.loading"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.textSmall
            color: Theme.text
            style: Text.Outline
            styleColor: Theme.outline
        }
        ProgressBar {
            width: parent.width
            value: splash.progress
            maxValue: 1
            showText: false
        }
    }
}
