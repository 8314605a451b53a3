#pragma once

#include <memory>
#include <utility>

namespace Kestrava {

/// Lets a callback that may arrive late, such as a store's answer, find out that its owner is gone.
///
///     store.Purchase(sku, _lifetime.Guard([this](bool bought) { ... }));
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    /// Wraps a callback so that it does nothing once this object has died or been renewed.
    template <class Callback>
    auto Guard(Callback callback) const {
        return [token = Token(), callback = std::move(callback)](auto&&... args) mutable {
            if (!token.expired())
                callback(std::forward<decltype(args)>(args)...);
        };
    }

    std::weak_ptr<const void> Token() const { return _token; }

    /// Silences every callback guarded so far.
    void Renew() { _token = std::make_shared<char>(); }

private:
    std::shared_ptr<const void> _token = std::make_shared<char>();
};

} // namespace Kestrava
