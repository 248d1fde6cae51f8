// Starts a program that reports "first-shown <nanoseconds>" (see FirstShownReport.h), lets it run
// for a while after that, ends it and prints how long it took to show its first window, its peak
// resident memory by then and its peak resident memory over the whole run:
//     startup_probe SETTLE_MILLISECONDS PROGRAM [ARGUMENTS...]
//     -> startup_ms=123.4 shown_peak_kib=34567 peak_kib=45678

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

extern char** environ;

namespace {

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// The time in the program's report, or -1 when it ended or stayed silent for 30 seconds.
long long readReport(int fd)
{
    std::string received;
    const long long deadline = monotonicNanoseconds() + 30'000'000'000LL;
    while (monotonicNanoseconds() < deadline) {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, 100) <= 0)
            continue;
        char buffer[256];
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count <= 0)
            return -1;
        received.append(buffer, std::size_t(count));
        const std::size_t at = received.find("first-shown ");
        if (at != std::string::npos && received.find('\n', at) != std::string::npos)
            return std::atoll(received.c_str() + at + 12);
    }
    return -1;
}

// The process's peak resident memory so far, in KiB (VmHWM); -1 when unknown.
long peakKibSoFar(pid_t process)
{
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string field;
    while (status >> field) {
        if (field == "VmHWM:") {
            long kib = -1;
            status >> kib;
            return kib;
        }
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SETTLE_MILLISECONDS PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const int settleMilliseconds = std::atoi(argv[1]);
    int report[2];
    if (pipe(report) != 0)
        return 1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, report[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, report[0]);
    // Qt's warnings about the session would drown the figures.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    const long long launched = monotonicNanoseconds();
    pid_t child = 0;
    if (posix_spawn(&child, argv[2], &actions, nullptr, argv + 2, environ) != 0) {
        std::perror(argv[2]);
        return 1;
    }
    close(report[1]);
    const long long shown = readReport(report[0]);
    const long shownPeakKib = peakKibSoFar(child);
    if (shown >= 0) {
        const timespec settle{settleMilliseconds / 1000, (settleMilliseconds % 1000) * 1000000L};
        nanosleep(&settle, nullptr);
    }
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (shown < 0) {
        std::fprintf(stderr, "%s showed no window\n", argv[2]);
        return 1;
    }
    std::printf("startup_ms=%.1f shown_peak_kib=%ld peak_kib=%ld\n", double(shown - launched) / 1e6,
                shownPeakKib, usage.ru_maxrss);
    return 0;
}
