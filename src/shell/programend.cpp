#include "shell/programend.h"

#include <QCoreApplication>

namespace shell {

namespace {

    std::function<void()>& programEnd()
    {
        static std::function<void()> end;
        return end;
    }

}

std::vector<int> shrinkingSizes(int from, int step)
{
    std::vector<int> sizes;
    if (step <= 0)
        return sizes;
    for (int size = from; size >= 0; size -= step)
        sizes.push_back(size);
    return sizes;
}

void endProgram()
{
    if (programEnd()) {
        programEnd()();
        return;
    }
    // Every event loop returns at once, so no handler of any window runs after this.
    QCoreApplication::exit(0);
}

void setProgramEnd(std::function<void()> end) { programEnd() = std::move(end); }

}
