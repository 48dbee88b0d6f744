// Start-up of the program against a bare Qt MDI program, both built here and both ended by the same hook right
// after the main window's first paint: the wall time from start to that paint and the peak memory, each the
// median of runs that alternate which program goes first.

#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr double kGoal = 1.05;

struct Run {
    double milliseconds;
    long peakKilobytes;
};

// Starts the program in `folder` (its working folder and its home, so no settings of the user's are read or
// written) and waits for its end.
Run runOnce(const char* program, const std::string& folder)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(folder.c_str()) != 0)
            _exit(126);
        setenv("HOME", folder.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (folder + "/.config").c_str(), 1);
        // Their messages (a platform plugin's notes) are no part of the figures.
        if (freopen("/dev/null", "w", stderr) == nullptr || freopen("/dev/null", "w", stdout) == nullptr)
            _exit(126);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != TARVIX_FIRST_PAINT_STATUS) {
        std::fprintf(stderr, "%s did not end at its first paint (status %d)\n", program, status);
        std::exit(1);
    }
    return { std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss };
}

template <typename T> T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}

int main(int argc, char* argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    char folderTemplate[] = "/tmp/tarvix-startup-XXXXXX";
    const char* made = mkdtemp(folderTemplate);
    if (made == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string folder = made;

    // One start of each first, so that both find their libraries in the page cache.
    runOnce(TARVIX_STARTUP_PROGRAM, folder);
    runOnce(TARVIX_BARE_PROGRAM, folder);
    std::vector<double> programTimes, bareTimes;
    std::vector<long> programPeaks, barePeaks;
    for (int run = 0; run < runs; ++run) {
        const bool programFirst = run % 2 == 0;
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn == 0) == programFirst) {
                const Run r = runOnce(TARVIX_STARTUP_PROGRAM, folder);
                programTimes.push_back(r.milliseconds);
                programPeaks.push_back(r.peakKilobytes);
            } else {
                const Run r = runOnce(TARVIX_BARE_PROGRAM, folder);
                bareTimes.push_back(r.milliseconds);
                barePeaks.push_back(r.peakKilobytes);
            }
        }
    }
    std::string clean = "rm -rf '" + folder + "'";
    if (std::system(clean.c_str()) != 0)
        std::fprintf(stderr, "could not remove %s\n", folder.c_str());

    const double programTime = median(programTimes);
    const double bareTime = median(bareTimes);
    const long programPeak = median(programPeaks);
    const long barePeak = median(barePeaks);
    std::printf("start-up to the first paint, median of %d runs each\n", runs);
    std::printf("%-30s %10s %10s\n", "", "time (ms)", "peak (KB)");
    std::printf("%-30s %10.1f %10ld\n", "Tarvix Plenar!", programTime, programPeak);
    std::printf("%-30s %10.1f %10ld\n", "bare Qt MDI program", bareTime, barePeak);
    std::printf("\n%-52s %6s %6s\n", "against its yardstick", "ratio", "goal");
    const auto line = [](const char* what, double ratio) {
        std::printf("%-52s %6.2f %6.2f  %s\n", what, ratio, kGoal, ratio <= kGoal ? "met" : "MISSED");
    };
    line("start-up time", programTime / bareTime);
    line("peak memory at the first paint", static_cast<double>(programPeak) / static_cast<double>(barePeak));
    return 0;
}
