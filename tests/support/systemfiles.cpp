/*
 * Checks, around every test, that a fixed set of shared paths is left as it was. OnTestStart
 * stores a one-line description of each watched path, and OnTestEnd builds the list again,
 * describes each path once more and compares the two by position. Each mismatch is printed to
 * stderr with the test's name and sets the flag that the test program's exit code reads.
 */
#include "support/systemfiles.h"

#include "platform/settingsstore.h"

#include <cstdio>
#include <sys/stat.h>

namespace testing_support {

namespace {

    std::vector<std::string> watchedPaths()
    {
        // These device nodes are shared by every process on the machine, and their order must be
        // the same at start and end because the states are matched by index.
        std::vector<std::string> paths { "/dev/null", "/dev/zero", "/dev/full", "/dev/random", "/dev/urandom" };
        // The user's settings file, wherever the program would look for it.
        if (const std::string settings = platform::FileSettingsStore::userFile(); !settings.empty())
            paths.push_back(settings);
        return paths;
    }

    // What a test may not change about a path; the settings file's times count too, a device's do not (reading
    // and writing a device touch them).
    std::string stateOf(const std::string& path)
    {
        struct stat info { };
        // lstat does not follow a final symlink, so a path that is itself a link is described as a
        // link. A missing path reads as "nothing", so a path that appears or vanishes during a
        // test also counts as a change.
        if (::lstat(path.c_str(), &info) != 0)
            return "nothing";
        // Only the file-type bits and the permission bits (including setuid, setgid and sticky)
        // are kept; on Linux, a character device with mode 0666 gives "type 8192, mode 438".
        std::string state = "type " + std::to_string(info.st_mode & S_IFMT) + ", mode "
            + std::to_string(info.st_mode & 07777) + ", owner " + std::to_string(info.st_uid) + ":"
            + std::to_string(info.st_gid);
        if (S_ISREG(info.st_mode))
            state += ", " + std::to_string(info.st_size) + " bytes changed at " + std::to_string(info.st_mtim.tv_sec)
                + "." + std::to_string(info.st_mtim.tv_nsec);
        return state;
    }

}

void SystemFilesCheck::OnTestStart(const ::testing::TestInfo&)
{
    m_before.clear();
    for (const std::string& path : watchedPaths())
        m_before.push_back(stateOf(path));
}

void SystemFilesCheck::OnTestEnd(const ::testing::TestInfo& test)
{
    const std::vector<std::string> paths = watchedPaths();
    // Bounded by both sizes: if the settings file's name is found at one end of the test but not
    // the other, the extra path goes unchecked.
    for (std::size_t k = 0; k < paths.size() && k < m_before.size(); ++k) {
        const std::string now = stateOf(paths[k]);
        if (now == m_before[k])
            continue;
        m_changed = true;
        std::fprintf(stderr, "System file changed: %s.%s changed %s from %s to %s\n", test.test_suite_name(),
            test.name(), paths[k].c_str(), m_before[k].c_str(), now.c_str());
    }
}

SystemFilesCheck* installSystemFilesCheck()
{
    // The listener list owns the check; the pointer returned is for reading changed() after the
    // run.
    auto* check = new SystemFilesCheck;
    ::testing::UnitTest::GetInstance()->listeners().Append(check);
    return check;
}

}
