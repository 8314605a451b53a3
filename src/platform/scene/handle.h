#pragma once

#include "base/errors.h"

#include <concepts>
#include <memory>

namespace Kestrava::Engine {

/// A pointer to an object, a transform or a component that reads as none once its target is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _target(target), _token(target ? target->Token() : std::weak_ptr<const void>()) {}
    Handle(T& target) : Handle(&target) {}

    T* Get() const { return _token.expired() ? nullptr : _target; }
    explicit operator bool() const { return Get() != nullptr; }

    /// Using a handle that reads as none is an error, not undefined behaviour.
    T& operator*() const {
        if (_token.expired())
            throw MissingComponentError("A handle was used that is empty or whose target is destroyed.");
        return *_target;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    std::weak_ptr<const void> _token;
};

} // namespace Kestrava::Engine
