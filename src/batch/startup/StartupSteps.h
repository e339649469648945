#pragma once

#include <string>

#include "batch/AbstractBatchTask.h"

namespace velku {

// The small steps of the start-up batch.

// Switches on the log tags of start-up, data loading and the game state.
class InitDebugModuleTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// The language code "KO": the embedded files lie below "assets/KO/".
class LoadLocaleTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// Puts the UI root on the root view, where the splash screens and the start-up prompts then show.
class InitUITask : public AbstractBatchTask {
 public:
  void execute() override;
};

// The system texts of "json/EmbedTextData.json" into the text table; stops start-up when the
// file is missing or not JSON.
class LoadEmbedTextDataTask : public AbstractBatchTask {
 public:
  static inline const std::string TABLE = "json/EmbedTextData.json";
  void execute() override;
};

// Loads the embedded "IntroSplash" library into "intro_splash", finishing when it is in and its
// pictures are decoded, and
// starts the "Sound" library into "sound" without waiting for it.
class LoadEmbedSWFTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// Opens the storage modules: the save file is read now, under "default_uid".
class InitDataLinkageTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// The option flags from the "config" slot.
class LoadConfigurationTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// Start-up goes no further when the resource package could not be installed: the tables would
// be missing. Shows the failure and stays; otherwise finishes at once.
class CheckDownloadResultTask : public AbstractBatchTask {
 public:
  void execute() override;
};

// Puts the world map under everything and lays the street; the customer spawner joins with the
// customers.
class InitMapTask : public AbstractBatchTask {
 public:
  void execute() override;
};

}  // namespace velku
