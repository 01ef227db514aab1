import QtQuick
import Brindlemoor.Ui

// A line to type into, in a sunken well.
InputFieldView {
    id: layer
    width: parent ? parent.width : 0
    implicitHeight: 64

    Panel {
        anchors.fill: parent
        deep: true
    }
    TextInput {
        id: input
        objectName: "input"
        anchors.fill: parent
        anchors.margins: Theme.gap
        verticalAlignment: TextInput.AlignVCenter
        horizontalAlignment: TextInput.AlignHCenter
        color: Theme.text
        selectionColor: Theme.heather
        font.family: Theme.fontFamily
        font.pixelSize: Theme.textBody
        maximumLength: layer.maxLength > 0 ? layer.maxLength : 32767   // Qt's own "any"
        clip: true
        text: layer.text
        onTextEdited: layer.text = text
    }
}
