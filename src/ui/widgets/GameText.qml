import QtQuick
import Brindlemoor.Engine
import Brindlemoor.Ui

// Every text the player reads. Plain unless `rich`, when the game's colour and sprite tags show.
// A `textKey` is filled in the current language when the text's template is made.
Text {
    property string textKey
    property string gameText
    property bool rich: false

    text: rich ? Display.richText(gameText, font.pixelSize) : gameText
    textFormat: rich ? Text.StyledText : Text.PlainText
    color: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: Theme.textBody
    elide: Text.ElideRight
    wrapMode: Text.NoWrap
    verticalAlignment: Text.AlignVCenter
}
