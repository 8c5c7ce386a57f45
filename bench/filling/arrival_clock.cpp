// Runs in the terminal that a typing benchmark types into: reads its keyboard raw
// and notes on the system's monotonic clock when the first and the last of the
// expected bytes arrived, so that the benchmark can time from its own clock.
//   arrival_clock OUT COUNT READY
// writes the bytes to OUT and "first_ns last_ns" to OUT.times; READY appears once
// the terminal is raw. When the terminal goes before all came, it writes what came.

#include <signal.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

long long nowNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

void stopReading(int) {}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4)
        return 2;
    const std::string out = argv[1];
    const long long expected = std::atoll(argv[2]);
    termios raw{};
    if (tcgetattr(STDIN_FILENO, &raw) == 0) {
        cfmakeraw(&raw);
        tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    }
    // Interrupts the read instead of ending the program.
    struct sigaction hangUp{};
    hangUp.sa_handler = stopReading;
    sigaction(SIGHUP, &hangUp, nullptr);
    sigaction(SIGTERM, &hangUp, nullptr);
    if (FILE *ready = std::fopen(argv[3], "w"))
        std::fclose(ready);

    std::string got;
    long long first = 0;
    long long last = 0;
    char buffer[4096];
    while (static_cast<long long>(got.size()) < expected) {
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0)
            break;
        const long long at = nowNs();
        if (got.empty())
            first = at;
        last = at;
        got.append(buffer, static_cast<size_t>(n));
    }
    // The times first: whoever waits for the bytes finds them once the bytes are there.
    if (FILE *times = std::fopen((out + ".times").c_str(), "w")) {
        std::fprintf(times, "%lld %lld\n", first, last);
        std::fclose(times);
    }
    if (FILE *bytes = std::fopen(out.c_str(), "wb")) {
        std::fwrite(got.data(), 1, got.size(), bytes);
        std::fclose(bytes);
    }
    return 0;
}
