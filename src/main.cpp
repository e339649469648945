/*
 * Runs the game from command line to exit code. Command line, script, launch folders, settings and
 * storage lock are handled in turn, and the first failure is reported and ends the process before
 * the application exists. After the run, the objects are taken down in a fixed order: game,
 * application, singletons, then SDL.
 */
#include <string>
#include <vector>

#include <SDL.h>

#include "VelkuBakery_Redesigned.h"
#include "platform/app/Application.h"
#include "platform/app/CommandLine.h"
#include "platform/app/LaunchFolders.h"
#include "platform/app/LaunchSettings.h"
#include "platform/app/Script.h"
#include "platform/core/Singleton.h"
#include "platform/storage/StorageLock.h"

int main(int argc, char** argv) {
  using platform::Application;
  const auto commandLine = platform::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!commandLine.options) {
    platform::reportFailure(commandLine.error);
    return Application::kBadInput;
  }
  platform::LaunchOptions options = *commandLine.options;

  // Comes before parseScript, so the game's own commands are already added when the script is
  // parsed.
  velku::VelkuBakery_Redesigned::addScriptCommands();
  std::optional<std::vector<platform::ScriptLine>> script;
  if (!options.script.empty()) {
    const auto text = platform::readScriptSource(options.script);
    if (!text) {
      platform::reportFailure("cannot read the script " + options.script);
      return Application::kBadInput;
    }
    auto parse = platform::parseScript(*text);
    if (!parse.error.empty()) {
      platform::reportFailure(options.script + ": " + parse.error);
      return Application::kBadInput;
    }
    script = std::move(parse.lines);
  }
  // Both steps work on the options before options.storage is used for the lock; an empty text from
  // a step means success.
  for (const auto& use : {platform::useLaunchFolders, platform::useLaunchSettings}) {
    if (const std::string error = use(options); !error.empty()) {
      platform::reportFailure(error);
      return Application::kBadInput;
    }
  }
  // Held by a local of main, so the lock covers the run and the singletons' teardown as well.
  const auto storageLock = platform::StorageLock::acquire(options.storage);
  if (!storageLock) {
    platform::reportFailure("the storage folder " + options.storage.string() + " is in use by another copy of the game");
    return Application::kFailure;
  }

  // The inner block ends the game and the application before resetAll takes the singletons away
  // from under them.
  int status = Application::kFailure;
  {
    Application application(options, std::move(script));
    velku::VelkuBakery_Redesigned game;  // ends before the application it runs in
    status = application.run([&game](platform::NativeStage& stage) { game.onApplicationComplete(stage); });
  }
  // The managers and screens go newest first while every one of them still exists: left to the end
  // of the process, a screen could outlive the animation clock it still runs on.
  platform::SingletonRegistry::resetAll();
  SDL_Quit();
  return status;
}
