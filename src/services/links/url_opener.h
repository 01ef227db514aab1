#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quarn {

/// Opens an address outside the game: a mail to the makers, the store's page.
class IUrlOpener {
 public:
  virtual ~IUrlOpener() = default;

  virtual void OpenUrl(std::string_view url) = 0;
};

/// The stand-in while no browser is bound: it writes the address to the log and keeps it, and
/// nothing leaves the machine.
class LoggedUrlOpener final : public IUrlOpener {
 public:
  void OpenUrl(std::string_view url) override;

  const std::vector<std::string>& Opened() const { return _opened; }

 private:
  std::vector<std::string> _opened;
};

}  // namespace quarn
