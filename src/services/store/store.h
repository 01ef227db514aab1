#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarn {

/// A purchase that the store has taken the money for, as it reports it.
struct StorePurchase {
  std::string ProductId;
  std::string TransactionId;
  std::string IsoCurrencyCode;
  double LocalizedPrice = 0;  // in that currency
};

/// What the game needs of an in-app store.
class IStore {
 public:
  using CompletedHandler = std::function<void(const StorePurchase&)>;

  virtual ~IStore() = default;

  virtual bool IsInitialized() const = 0;

  /// Completions are reported to `onCompleted`, possibly from another thread.
  virtual void Initialize(CompletedHandler onCompleted) = 0;

  /// False when the store can't start it: not initialised, an unknown product, or one under way.
  virtual bool StartPurchase(std::string_view productId) = 0;
};

/// A store on this machine that takes no money. A purchase waits until whoever stands in for the
/// store's own dialog, a window or a test, confirms or cancels it.
class LocalStore final : public IStore {
 public:
  struct Product {
    std::string Id;
    std::string IsoCurrencyCode;
    double Price = 0;
  };

  explicit LocalStore(std::vector<Product> products) : _products(std::move(products)) {}

  bool IsInitialized() const override { return static_cast<bool>(_onCompleted); }
  void Initialize(CompletedHandler onCompleted) override { _onCompleted = std::move(onCompleted); }
  bool StartPurchase(std::string_view productId) override;

  const std::vector<Product>& Products() const { return _products; }

  /// The product of the purchase that waits for an answer, if one does.
  const std::optional<std::string>& Pending() const { return _pending; }

  /// Completes the waiting purchase, once; false when none waits.
  bool Confirm();

  /// Drops the waiting purchase: nothing is reported. False when none waits.
  bool Cancel();

 private:
  const Product* Find(std::string_view productId) const;

  std::vector<Product> _products;
  CompletedHandler _onCompleted;
  std::optional<std::string> _pending;
  int _transactions = 0;
};

}  // namespace quarn
