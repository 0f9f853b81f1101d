#pragma once

#include <exception>
#include <functional>
#include <grp.h>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// The unprivileged user and group that permission tests act as.
constexpr uid_t NobodyUid = 65534;
constexpr gid_t NobodyGid = 65534;

namespace asNobodyDetail {

inline void writeAllTo(int fd, const std::string &text)
{
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written <= 0)
            return;
        done += std::size_t(written);
    }
}

inline std::string readAllFrom(int fd)
{
    std::string text;
    char chunk[512];
    ssize_t got = 0;
    while ((got = ::read(fd, chunk, sizeof chunk)) > 0)
        text.append(chunk, std::size_t(got));
    return text;
}

// In the child: become nobody for good, run fn, send back what it returned.
[[noreturn]] inline void runInChild(const std::function<std::string()> &fn, int channel)
{
    if (::setgroups(0, nullptr) != 0 || ::setgid(NobodyGid) != 0 || ::setuid(NobodyUid) != 0) {
        writeAllTo(channel, "could not become nobody");
        ::_exit(1);
    }
    std::string result;
    try {
        result = fn();
    } catch (const std::exception &error) {
        result = std::string("exception: ") + error.what();
    }
    writeAllTo(channel, result);
    ::_exit(0);
}

} // namespace asNobodyDetail

// Runs fn as the user nobody and returns what it returned. Permissions do not
// stop root, so a root process runs fn in a child process that has dropped to
// nobody; any other process is stopped by permissions already and runs fn itself.
inline std::string runAsNobody(const std::function<std::string()> &fn)
{
    if (::geteuid() != 0)
        return fn();
    int channel[2];
    if (::pipe(channel) != 0)
        return "no pipe to the child";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        asNobodyDetail::runInChild(fn, channel[1]);
    }
    ::close(channel[1]);
    const std::string result = child < 0 ? "no child" : asNobodyDetail::readAllFrom(channel[0]);
    ::close(channel[0]);
    int status = 0;
    if (child > 0)
        ::waitpid(child, &status, 0);
    if (child < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child failed: " + result;
    return result;
}
