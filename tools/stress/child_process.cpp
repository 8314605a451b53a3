/*
 * Forks a copy of the process to do one job, joined to the parent by a pipe. Messages flow from
 * child to parent only.
 */
#include "stress/child_process.h"

#include "base/files.h"
#include "base/log.h"

#include <csignal>
#include <utility>

#include <sys/wait.h>

namespace Kestrava::Stress {
namespace {

[[noreturn]] void RunAsChild(const std::function<void(ChildProcess::Sender)>& job, int pipe) {
    try {
        job({pipe});
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    ::_exit(0); // What the parent built is not the child's to destroy.
}

} // namespace

ChildProcess::ChildProcess(const std::function<void(Sender)>& job) {
    int ends[2];
    if (::pipe(ends) != 0 || (_id = ::fork()) < 0)
        ThrowFileError("start", "a child process");
    // Each side closes the end it does not use. The parent could never read the end of the
    // messages while it held a writing end itself.
    const auto [reading, writing] = ends;
    if (_id == 0) {
        ::close(reading);
        RunAsChild(job, writing);
    }
    ::close(writing);
    _pipe = reading;
}

ChildProcess::~ChildProcess() {
    Kill();
    ::close(_pipe);
}

bool ChildProcess::Kill() {
    if (_id == 0)
        return false;
    // A child that has ended keeps its id until it is waited for, so the signal cannot hit a
    // stranger. The status then shows its own exit, not SIGKILL.
    int status = 0;
    ::kill(_id, SIGKILL);
    ::waitpid(std::exchange(_id, 0), &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

} // namespace Kestrava::Stress
