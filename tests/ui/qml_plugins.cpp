#include <QtQml/qqmlextensionplugin.h>

// The game's static QML modules, for every test of this program.
Q_IMPORT_QML_PLUGIN(Brindlemoor_EnginePlugin)
Q_IMPORT_QML_PLUGIN(Brindlemoor_UiPlugin)
Q_IMPORT_QML_PLUGIN(Brindlemoor_WindowPlugin)
