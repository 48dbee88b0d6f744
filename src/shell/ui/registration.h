#pragma once

namespace shell {

// Makes the welcome, games menu and please-wait windows known by their names.
void registerWindows();

}
