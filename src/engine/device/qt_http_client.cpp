/*
 * Percent-encodes the form into a body, posts it without waiting, and hands the caller status and
 * body once the reply has finished, whether it succeeded or failed.
 */
#include "engine/device/qt_http_client.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

namespace quarn {

void QtHttpClient::PostForm(const std::string& url, const HttpForm& form,
                            std::function<void(const HttpResponse&)> onFinished) {
  QUrlQuery fields;
  for (const auto& [name, value] : form) {
    // The query's own encoding leaves '+' as it is, which a form reads as a space.
    fields.addQueryItem(QUrl::toPercentEncoding(QString::fromStdString(name)),
                        QUrl::toPercentEncoding(QString::fromStdString(value)));
  }
  QNetworkRequest request(QUrl(QString::fromStdString(url)));
  request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
  QNetworkReply* reply = _network.post(request, fields.query(QUrl::FullyEncoded).toUtf8());
  QObject::connect(
      reply, &QNetworkReply::finished, reply, [reply, onFinished = std::move(onFinished)] {
        HttpResponse response;
        // With no HTTP answer at all the attribute is an empty variant, and `toInt` makes it 0.
        response.Status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        response.Body = reply->readAll().toStdString();
        // The reply is still emitting the signal that runs this lambda, so deleting it at once
        // would free both in mid-call.
        reply->deleteLater();
        if (onFinished) onFinished(response);
      });
}

}  // namespace quarn
