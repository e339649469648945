#pragma once

#include <memory>
#include <string>

#include "data/vo/QuestVO.h"
#include "data/vo/ScenarioVO.h"
#include "view/ui/AbstractDP.h"
#include "view/ui/quest/HeldPicture.h"

namespace velku {

// A chapter of the story album: its title and picture once received ("?" and the picture in
// black before), and a cover while it is not cleared.
class ChapterDP : public AbstractDP {
 public:
  static constexpr const char* LAYOUT = "charshop_elbum_leftdp.json";
  static constexpr const char* UNKNOWN_TITLE = "?";
  static constexpr int HIDDEN_COLOUR = 0x000000;

  explicit ChapterDP(const ScenarioPtr& chapter, Callback onSelected = {});

  ScenarioPtr chapter() const { return std::static_pointer_cast<ScenarioVO>(valueObject()); }
  const HeldPicture& picture() const { return picture_; }

 protected:
  void onDispose() override;

 private:
  HeldPicture picture_;
};

// The episode number of an album row: the numbering text and the quest code past its first two
// characters.
std::string episodeNumber(const QuestVO& quest);

// An episode that can be watched again: its number and title.
class OpenEpisodeDP : public AbstractDP {
 public:
  static constexpr const char* LAYOUT = "charshop_elbum_havedp.json";

  explicit OpenEpisodeDP(const QuestPtr& quest, Callback onSelected = {});
};

// An episode not cleared yet: its number; the title stays hidden.
class CloseEpisodeDP : public AbstractDP {
 public:
  static constexpr const char* LAYOUT = "charshop_elbum_havenodp.json";

  explicit CloseEpisodeDP(const QuestPtr& quest, Callback onSelected = {});
};

}  // namespace velku
