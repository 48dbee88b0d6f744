#include "custom/ui/registration.h"

#include "shell/ui/windowregistry.h"

namespace custom {

void registerWindows() { }

}
