/*
 * Keeps one AppState in a function-local static; resetting assigns a default-built one.
 */
#include "core/appstate.h"

namespace core {

namespace {

    AppState& instance()
    {
        static AppState state;
        return state;
    }

}

AppState& appState() { return instance(); }

void resetAppState() { instance() = AppState {}; }

}
