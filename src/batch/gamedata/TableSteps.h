#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "batch/AbstractBatchTask.h"

namespace velku {

class SWFAssetValueObject;

// Game data: reads one data table whole and hands the parsed value to its owner. A table that is
// missing or not JSON stops start-up at this step (StartupFailure), unless its owner can go on
// without it: then the owner is told instead.
class LoadTableTask : public AbstractBatchTask {
 public:
  using Taker = std::function<void(const nlohmann::json& table)>;
  using MissingHandler = std::function<void()>;

  LoadTableTask(std::string path, Taker take, MissingHandler missing = nullptr)
      : path_(std::move(path)), take_(std::move(take)), missing_(std::move(missing)) {}
  void execute() override;
  const std::string& path() const { return path_; }
  // The step after this one starts in the next frame: the tables are loaded in one chain, which
  // would otherwise fill a single frame.
  void endFrameAfter() { endsFrame_ = true; }

  // The parsed file, nothing when it cannot be read or is not JSON (the loader logs why).
  static std::optional<nlohmann::json> read(const std::string& path);
  // A file of the embedded language folder and one of the unpacked resource package.
  static std::string embedded(const std::string& file);
  static std::string package(const std::string& file);

 private:
  std::string path_;
  Taker take_;
  MissingHandler missing_;
  bool endsFrame_ = false;
};

// The tables, each with its owner. The item table comes first among the catalogue tables: its
// loader empties the catalogue, the next three add to it.
class LoadTextureDataTask : public LoadTableTask {
 public:
  LoadTextureDataTask();
};
class LoadTextDataTask : public LoadTableTask {
 public:
  LoadTextDataTask();
};
class LoadItemDataTask : public LoadTableTask {
 public:
  LoadItemDataTask();
};
class LoadDecoItemDataTask : public LoadTableTask {
 public:
  LoadDecoItemDataTask();
};
class LoadBreadDataTask : public LoadTableTask {
 public:
  LoadBreadDataTask();
};
class LoadIABItemDataTask : public LoadTableTask {
 public:
  LoadIABItemDataTask();
};
class LoadLevelTableTask : public LoadTableTask {
 public:
  LoadLevelTableTask();
};
class LoadUserTitleDataTask : public LoadTableTask {
 public:
  LoadUserTitleDataTask();
};
// The rewards of the shop's chores (take-outs, wake-ups, table clears); without the file they pay
// no gold.
class LoadExtraDataTask : public LoadTableTask {
 public:
  static inline const std::string TABLE = "ExtraData.json";
  LoadExtraDataTask();
};
// Without the character table the shop has no figures.
class LoadCharacterDataTask : public LoadTableTask {
 public:
  LoadCharacterDataTask();
};
// Without the lottery table there is no lottery.
class LoadLotteryDataTask : public LoadTableTask {
 public:
  LoadLotteryDataTask();
};
// Without the reaction table the player character says nothing.
class LoadPlayerCharacterReactionTask : public LoadTableTask {
 public:
  LoadPlayerCharacterReactionTask();
};
// Without the drink table no customer asks for a drink.
class LoadDrinkDataTask : public LoadTableTask {
 public:
  LoadDrinkDataTask();
};
// The four quest definition tables, in this order. Without one of them the game runs with no quests.
class LoadMainQuestDataTask : public LoadTableTask {
 public:
  LoadMainQuestDataTask();
};
class LoadSubQuestDataTask : public LoadTableTask {
 public:
  LoadSubQuestDataTask();
};
class LoadQuestCondDataTask : public LoadTableTask {
 public:
  LoadQuestCondDataTask();
};
class LoadQuestIndicationDataTask : public LoadTableTask {
 public:
  LoadQuestIndicationDataTask();
};

// Game data: loads every asset library of "json/SWFResourceData.json" in list order, one after
// the other, their pictures decoding meanwhile, moving the loading gauge from 0 before the first
// to 1 after the last. A library whose file is missing is skipped. Stops every sound at the end,
// and ends once every library's pictures are decoded.
class LoadSWFAssetsTask : public AbstractBatchTask {
 public:
  static inline const std::string TABLE = "json/SWFResourceData.json";
  void execute() override;
  // Where a library lies: the embedded "embedSWF/1280x720/" folder, or the package's "swf/".
  static std::string libraryPath(const SWFAssetValueObject& library);

 private:
  void loadNext();
  // Ends the step once the pictures of every library loaded are decoded, yielding the frames till then.
  void finishWhenDecoded();

  std::deque<std::shared_ptr<SWFAssetValueObject>> left_;
  std::size_t total_ = 0;
  std::deque<std::string> decoding_;
};

// Game data: the event banners' library "event" from the package root into the domain "event";
// finishes at once when the package has none.
class LoadEventSWFTask : public AbstractBatchTask {
 public:
  void execute() override;
  static std::string libraryPath();
};

}  // namespace velku
