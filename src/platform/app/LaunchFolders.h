#pragma once

#include <string>

#include "platform/app/CommandLine.h"

namespace platform {

// Fills in the default folders (assets: the "app" folder next to the binary; storage: the
// user's preference folder), creates the storage folder, points "app:/" and "app-storage:/" at
// them and loads the settings of the storage folder. Returns an error line, empty on success.
std::string useLaunchFolders(LaunchOptions& options);

}  // namespace platform
