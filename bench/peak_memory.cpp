// peak_memory [--status-1-ok] PROGRAM [ARGUMENT...]: runs the program with
// its output discarded and prints its peak resident memory in kilobytes;
// fails when the program does. --status-1-ok lets it end with 1 too, which
// is how check says it found problems.
//
// A benchmark cannot ask the kernel for this itself: a child inherits, in its
// own peak, the memory of the process that started it, and benchmarks are
// large. This helper is small, so what it passes on is next to nothing.

#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    const bool oneIsOk = argc > 1 && std::strcmp(argv[1], "--status-1-ok") == 0;
    if (oneIsOk) {
        --argc;
        ++argv;
    }
    if (argc < 2) {
        std::fputs("usage: peak_memory PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    const pid_t child = fork();
    if (child < 0)
        return 1;
    if (child == 0) {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
        execv(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || (WEXITSTATUS(status) != 0 && !(oneIsOk && WEXITSTATUS(status) == 1)))
        return 1;
    std::printf("%ld\n", usage.ru_maxrss);
    return 0;
}
