#include <QGuiApplication>
#include <QString>
#include <gmock/gmock.h>

#include "core/log/log.h"

// Qt's own objects outlive the tests and count as leaks; these programs alone don't look for them.
extern "C" const char* __asan_default_options() {  // NOLINT: the sanitizer's own name
  return "detect_leaks=0";
}

namespace {

class FailOnErrorLog final : public quarn::ILogSystem {
 public:
  void Info(std::string_view) override {}
  void Error(std::string_view message) override { ADD_FAILURE() << "Error line: " << message; }
};

bool IsFromQml(const QMessageLogContext& context, const QString& message) {
  const QString category = context.category ? QString(context.category) : QString();
  return category.startsWith("qml") || category.startsWith("js") || category.startsWith("qt.qml") ||
         category.startsWith("qt.quick") || message.contains(".qml:") ||
         message.contains("qrc:/") || message.contains("<Unknown File>");
}

/// A QML warning is a fault of the scene: it fails the test that caused it.
void FailOnQmlWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtDebugMsg && type != QtInfoMsg && IsFromQml(context, message)) {
    ADD_FAILURE() << "QML: " << message.toStdString();
    return;
  }
  if (type != QtDebugMsg) fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char** argv) {
  // Offscreen on the software renderer, whatever the environment: that gives exact pictures.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  qInstallMessageHandler(FailOnQmlWarning);
  QGuiApplication application(argc, argv);
  FailOnErrorLog log;
  quarn::Log::Init(&log);
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
