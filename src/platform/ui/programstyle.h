#pragma once

namespace platform {

// Makes the program's look the application's: on top of the platform's own style, the few things the era's
// controls did differently.
void installProgramStyle();

}
