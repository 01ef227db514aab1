#pragma once

#include <QNetworkAccessManager>

#include "core/device/http_client.h"

namespace quarn {

/// Form posts over Qt's network access; each answer comes back through the event loop.
class QtHttpClient final : public IHttpClient {
 public:
  void PostForm(const std::string& url, const HttpForm& form,
                std::function<void(const HttpResponse&)> onFinished) override;

 private:
  QNetworkAccessManager _network;
};

}  // namespace quarn
