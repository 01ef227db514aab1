/*
 * Runs the Qt-backed device classes against real counterparts on this machine: a window, a local
 * web server, the shipped sound files. Input and HTTP answers are both delivered later than the
 * call that causes them, so the tests first check that nothing has arrived, then drive the frame
 * or the event loop and look again. The web server shares the test's thread and works only while
 * that loop runs.
 */
#include <chrono>
#include <optional>

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gmock/gmock.h>

#include "core/device/resources.h"
#include "engine/device/open_url.h"
#include "engine/device/qt_http_client.h"
#include "engine/device/qt_sound_adapter.h"
#include "engine/input/pointer_input.h"
#include "engine/window/game_window.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace quarn {
namespace {

using testing::ElementsAre;

// Keeps presses (true) and releases (false) in one list, so that their order is checked as well.
struct TapLog final : IOnTapHandler {
  void OnMouseDown(ScreenPosition at) override { Taps.emplace_back(true, at); }
  void OnMouseUp(ScreenPosition at) override { Taps.emplace_back(false, at); }
  std::vector<std::pair<bool, ScreenPosition>> Taps;
};

TEST(PointerInput, TheWindowsPressesReachTheInputSystemInTheNextFrameInWindowPixels) {
  GameWindow window({.Width = 1080, .Height = 1920});
  window.Window().show();
  InputSystem input;
  PointerInput pointer(window.Window(), input);
  TapLog taps;
  input.AddTapHandler(taps);
  int keys = 0;
  input.AddKeyDownAction(Qt::Key_Escape, [&] { ++keys; });

  QTest::mousePress(&window.Window(), Qt::LeftButton, {}, QPoint(700, 1500));
  QTest::mouseRelease(&window.Window(), Qt::LeftButton, {}, QPoint(710, 1490));
  QTest::keyClick(&window.Window(), Qt::Key_Escape);
  EXPECT_TRUE(taps.Taps.empty());  // delivered from the frame loop, not from Qt's
  input.Update();
  // This window is twice the 540 by 960 design, so a position converted to design units would read
  // 350, 750 instead.
  EXPECT_THAT(taps.Taps, ElementsAre(std::pair(true, ScreenPosition{700, 1500}),
                                     std::pair(false, ScreenPosition{710, 1490})));
  EXPECT_EQ(keys, 1);
  EXPECT_EQ(input.PointerPosition(), (ScreenPosition{710, 1490}));
}

/// A web server on a free port of this machine that answers each request once.
class OneAnswerServer {
 public:
  explicit OneAnswerServer(const QByteArray& answer) {
    // Port 0 lets the system pick a free one; Url() can name it only after this call.
    _server.listen(QHostAddress::LocalHost, 0);
    // The answer is captured by copy, since the slot runs long after the constructor's argument is
    // gone.
    QObject::connect(&_server, &QTcpServer::newConnection, [this, answer] {
      QTcpSocket* socket = _server.nextPendingConnection();
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, answer] {
        Request += socket->readAll();
        // A request may come in pieces. Nothing is sent until the blank line that closes the
        // headers has arrived with some of the body behind it, so a form without fields would get
        // no answer here.
        if (!Request.contains("\r\n\r\n") || Request.endsWith("\r\n\r\n")) return;
        socket->write(answer);
        // Closes only after the written answer has gone out.
        socket->disconnectFromHost();
      });
    });
  }

  std::string Url() const {
    return "http://127.0.0.1:" + std::to_string(_server.serverPort()) + "/rpc";
  }

  QByteArray Request;

 private:
  QTcpServer _server;
};

std::optional<HttpResponse> Post(QtHttpClient& http, const std::string& url, const HttpForm& form) {
  std::optional<HttpResponse> response;
  http.PostForm(url, form, [&](const HttpResponse& answer) { response = answer; });
  EXPECT_FALSE(response) << "answered before the event loop ran";
  // Runs the event loop until the callback has filled the response, for 10 seconds at most.
  EXPECT_TRUE(QTest::qWaitFor([&] { return response.has_value(); }, 10000));
  return response;
}

TEST(QtHttpClient, PostsAnEncodedFormAndHandsBackTheAnswer) {
  OneAnswerServer server("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
  QtHttpClient http;
  const auto response =
      Post(http, server.Url(), {{"jsonCommand", R"({"a":"b c+d&e"})"}, {"playerGuid", "g"}});
  ASSERT_TRUE(response);
  EXPECT_EQ(response->Status, 200);
  EXPECT_EQ(response->Body, "ok");
  EXPECT_TRUE(server.Request.startsWith("POST /rpc "));
  EXPECT_TRUE(server.Request.contains("application/x-www-form-urlencoded"));
  // The value's own + and & must be escaped, or the server would read a space and the start of
  // another field. So b c+d&e travels as b%20c%2Bd%26e.
  EXPECT_TRUE(
      server.Request.endsWith("jsonCommand=%7B%22a%22%3A%22b%20c%2Bd%26e%22%7D&playerGuid=g"))
      << server.Request.toStdString();
}

TEST(QtHttpClient, NoServerIsAnAnswerOfStatusZero) {
  quint16 freePort = 0;
  {
    // Borrows a free port and gives it up at the end of the block, which leaves a port where
    // nobody listens.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    freePort = probe.serverPort();
  }
  QtHttpClient http;
  const auto response = Post(http, "http://127.0.0.1:" + std::to_string(freePort) + "/rpc", {});
  ASSERT_TRUE(response);
  EXPECT_EQ(response->Status, 0);
  EXPECT_FALSE(response->IsSuccess());
}

TEST(QtSoundAdapter, PlaysWhatItHasAndIsSilentForTheRestWithoutWaiting) {
  LogCapture log;
  TempFolder folder;
  QtSoundAdapter sound(ShippedResourcesFolder() / "sounds");
  sound.Play("Click");  // whether or not this machine has a sound device
  sound.PlayMusic("MenuAmbient");
  EXPECT_EQ(sound.Music(), "MenuAmbient");
  // Asking for unknown music also ends the current one, so the name becomes empty.
  sound.PlayMusic("NoSuchMusic");
  EXPECT_EQ(sound.Music(), "");
  QtSoundAdapter silent(folder.Path);
  silent.Play("Click");
  silent.Play("Click");
  EXPECT_THAT(log.Infos, ElementsAre("[Sound]: no music for 'NoSuchMusic'",
                                     "[Sound]: no sound for 'Click'"));  // once per event
  EXPECT_TRUE(log.Errors.empty());
  // Qt reads the files on a thread of its own, which must be done before the program ends.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The deadline keeps a load that never finishes from hanging the run.
  while (sound.IsLoading() && std::chrono::steady_clock::now() < deadline)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Tries refused addresses only, so no run opens a browser.
TEST(OpenUrl, OpensOnlyTheWeb) {
  EXPECT_FALSE(OpenUrl("file:///etc/passwd"));
  EXPECT_FALSE(OpenUrl("javascript:alert(1)"));
  EXPECT_FALSE(OpenUrl(""));
}

}  // namespace
}  // namespace quarn
