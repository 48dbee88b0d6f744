#pragma once

// Makes the windows of every section that is built known to the window registry, before the main window opens
// any. The program and its whole-program test wire themselves through this one call, so the test sees the
// program as it runs.
void registerSections();
