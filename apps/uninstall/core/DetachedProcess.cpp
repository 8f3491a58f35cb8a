#include "uninstall/core/DetachedProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs in the forked child, so only async-signal-safe calls.
[[noreturn]] void BecomeDetached(char* const* argv)
{
    if (setsid() < 0)
        _exit(1);
    // The grandchild is adopted by init, so nobody has to reap it.
    const pid_t grandchild = fork();
    if (grandchild != 0)
        _exit(grandchild < 0 ? 1 : 0);
    const int nullFd = open("/dev/null", O_RDWR);
    if (nullFd < 0 || dup2(nullFd, 0) < 0 || dup2(nullFd, 1) < 0 || dup2(nullFd, 2) < 0)
        _exit(127);
    if (close_range(3, ~0U, 0) != 0)
        for (int fd = 3; fd < 1024; ++fd)
            close(fd);
    // Holding no folder open lets the script remove any of them.
    if (chdir("/") != 0)
        _exit(127);
    execv(argv[0], argv);
    _exit(127);
}

} // namespace

bool StartDetached(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        return false;
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0)
        BecomeDetached(argv.data());
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
