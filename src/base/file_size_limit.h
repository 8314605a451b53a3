#pragma once

#include <csignal>

#include <sys/resource.h>

namespace Kestrava {

/// While it lives, no file may grow past the given size, so that a write past it fails part of the way through, as on
/// a disk that fills up. It needs no privileges.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // Such a write then fails with an error, in place of a signal that ends the process.
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &_usual);
        const rlimit tight{bytes, _usual.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &tight);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &_usual); }

private:
    rlimit _usual{};
};

} // namespace Kestrava
