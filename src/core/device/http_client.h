#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace quarn {

/// A form's fields, by name and not yet URL-encoded.
using HttpForm = std::vector<std::pair<std::string, std::string>>;

struct HttpResponse {
  int Status = 0;  // 0 when no answer came
  std::string Body;

  bool IsSuccess() const { return Status >= 200 && Status < 300; }
};

/// The device's way to a web server.
class IHttpClient {
 public:
  virtual ~IHttpClient() = default;

  /// Returns at once. `onFinished` is called once, later, on the main thread.
  virtual void PostForm(const std::string& url, const HttpForm& form,
                        std::function<void(const HttpResponse&)> onFinished) = 0;
};

}  // namespace quarn
