#pragma once

#include <stdexcept>

namespace Kestrava {

/// The root of our own errors. They report mistakes of programming or set-up; a refusal in play answers false instead.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ArgumentError : Error {
    using Error::Error;
};

struct ArgumentOutOfRangeError : ArgumentError {
    using ArgumentError::ArgumentError;
};

/// A call that the object's present state does not allow.
struct InvalidOperationError : Error {
    using Error::Error;
};

/// A text, a document or an asset that is not well formed.
struct FormatError : Error {
    using Error::Error;
};

/// A scene that lacks a component or a reference that it must have.
struct MissingComponentError : Error {
    using Error::Error;
};

/// A file or a device that could not be read, written or opened.
struct IoError : Error {
    using Error::Error;
};

} // namespace Kestrava
