#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include <sys/types.h>
#include <unistd.h>

namespace Kestrava::Stress {

/// A copy of this process that does one job and sends messages back. It is killed with this object at the latest.
class ChildProcess {
public:
    /// The child's end of the line. A message that was sent survives the child's death.
    struct Sender {
        int pipe;

        template <class Message>
        void operator()(const Message& message) const {
            static_assert(std::is_trivially_copyable_v<Message>);
            if (::write(pipe, &message, sizeof message) != sizeof message)
                ::_exit(1);
        }
    };

    explicit ChildProcess(const std::function<void(Sender)>& job);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Waits for the next message. None once the child is gone and all has been read.
    template <class Message>
    std::optional<Message> Receive() {
        Message message;
        return ::read(_pipe, &message, sizeof message) == sizeof message ? std::optional(message) : std::nullopt;
    }

    /// Sends SIGKILL. False when the child had ended by itself.
    bool Kill();

private:
    pid_t _id = 0;
    int _pipe = -1;
};

} // namespace Kestrava::Stress
