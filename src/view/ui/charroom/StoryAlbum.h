#pragma once

#include <functional>
#include <memory>

#include "data/vo/QuestVO.h"
#include "data/vo/ScenarioVO.h"
#include "view/ui/quest/HeldPicture.h"

namespace velku {

class UIScrollLister;

// The story album of the character room: the main chapters, and the episodes of a chosen one. A
// cleared episode plays again: the room closes, the scene plays and a new room opens on the album.
class StoryAlbum {
 public:
  static constexpr const char* DEFAULT_PICTURE = "storyalbum_default.png";
  static constexpr const char* NOT_YET_TEXT = "#UI_TEXT_000057";

  // `closeRoom` closes the room before a replay.
  explicit StoryAlbum(std::function<void()> closeRoom) : closeRoom_(std::move(closeRoom)) {}
  StoryAlbum(const StoryAlbum&) = delete;
  StoryAlbum& operator=(const StoryAlbum&) = delete;

  void bind(std::shared_ptr<UIScrollLister> chapters, std::shared_ptr<UIScrollLister> episodes);
  void draw();
  void choose(ScenarioPtr chapter);
  // Takes the episode by value: closing the room may drop the panel that asked.
  // By value: closing the room may drop the panel that asked.
  void replay(QuestPtr episode);
  bool holdsDefaultPicture() const { return defaultPicture_.image() != nullptr; }
  void release() { defaultPicture_.release(); }

 private:
  std::function<void()> closeRoom_;
  std::weak_ptr<UIScrollLister> chapters_;
  std::weak_ptr<UIScrollLister> episodes_;
  HeldPicture defaultPicture_;
  bool replaying_ = false;
};

}  // namespace velku
