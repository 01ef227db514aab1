import QtQuick
import Brindlemoor.Ui

SplashView {
    id: splash
    anchors.fill: parent

    // Beside the moor in a wide window: its sky and its ground, drawn on.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#1c1830" }
            GradientStop { position: 0.45; color: "#4a2f5c" }
            GradientStop { position: 0.6; color: "#3b2a4a" }
            GradientStop { position: 0.7; color: "#15121a" }
        }
    }
    Sprite {
        // The moor keeps its shape and the window's height; the portrait window sees its middle third.
        address: "Ui/splash-moor"
        height: parent.height
        width: height * 1620 / 960
        anchors.horizontalCenter: parent.horizontalCenter
        fillMode: Image.Stretch
        asynchronous: true   // the largest picture of the game is drawn while the game starts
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
