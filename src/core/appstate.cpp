#include "core/appstate.h"

namespace {

AppState& instance()
{
    static AppState state;
    return state;
}

}

AppState& appState() { return instance(); }

void resetAppState() { instance() = AppState {}; }
