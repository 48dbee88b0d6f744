#pragma once

#include <QString>

// The three desktop programs the Accessories menu starts. Each is looked for under the names this desktop
// usually gives it, in order; the first that starts runs on its own and is not watched.
namespace shell {

enum class Accessory { Calculator, Clock, WordPad };

// False when none of the accessory's programs could be started.
bool startAccessory(Accessory accessory);
// What to tell the user when it could not be started.
QString accessoryMissingMessage(Accessory accessory);

}
