#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Whole-file access by address ("app:/...", "app-storage:/..." or a plain path). Failures are
// logged and reported through the result, never thrown.

// The whole content, or nothing when the file cannot be read.
std::optional<std::string> readFile(std::string_view address);
// Creates the missing folders on the path; an existing file is replaced.
bool writeFile(std::string_view address, std::string_view content);
bool fileExists(std::string_view address);
// Deleting a missing file succeeds.
bool deleteFile(std::string_view address);

// Writes on a background thread, one file after another in the order asked; `done` runs on the main
// thread (from MainThreadQueue::drain) with the outcome.
void writeFileAsync(std::string address, std::string content, std::function<void(bool written)> done);

// Runs `work` on the storage thread, after all the work asked for before it. Headless runs wait
// for it before each frame (a MainThreadQueue background job).
void runOnStorageThread(std::function<void()> work);
// Blocks until the storage thread has done all the work asked for so far.
void waitForStorageThread();

}  // namespace platform
