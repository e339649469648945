/*
 * Builds the panels of the story album from chapter and quest records. The constructors do the
 * filling, writing into layout controls found by id and skipping absent ones; the chapter panel
 * also holds a picture that it gives back on disposal.
 */
#include "view/ui/charroom/AlbumDPs.h"

#include "data/TextDataManager.h"
#include "data/asset/SWFDomains.h"
#include "platform/display/Image.h"
#include "view/ui/UILabel.h"

namespace velku {

namespace {

constexpr const char* NUMBERING_TEXT = "#UI_TEXT_000002";

void setText(const AbstractUIComp& panel, const std::string& id, const std::string& text) {
  if (const auto label = std::dynamic_pointer_cast<UILabel>(panel.findChildByID(id))) label->setText(text);
}

}  // namespace

// Received and cleared are read separately: a chapter received but not cleared shows its title and
// coloured picture, with the cover still on.
ChapterDP::ChapterDP(const ScenarioPtr& chapter, Callback onSelected) : AbstractDP(chapter, LAYOUT, std::move(onSelected)) {
  const bool received = chapter->isReceived();
  setText(*this, "storylisttitle", received ? chapter->title() : UNKNOWN_TITLE);
  if (const auto cover = findChildByID("inactBtn")) cover->setVisible(!chapter->isCleared());
  const auto holder = findChildByID("storycharacterdp");
  if (holder && picture_.show(*holder, SWFDomains::ALBUM_DP, "story_" + chapter->code() + ".png")) {
    // The picture takes no touches, so it does not become the target of a tap meant for the panel.
    picture_.image()->setTouchable(false);
    if (!received) picture_.image()->setColor(HIDDEN_COLOUR);
  }
}

void ChapterDP::onDispose() {
  picture_.release();
  AbstractDP::onDispose();
}

// With the code "ab12" the numbering text is followed by "12"; a code of two characters or fewer
// adds nothing, and the length test keeps substr from throwing on a shorter one.
std::string episodeNumber(const QuestVO& quest) {
  const std::string code = quest.code();
  return TextDataManager::getInstance().getText(NUMBERING_TEXT) + (code.size() > 2 ? code.substr(2) : std::string());
}

OpenEpisodeDP::OpenEpisodeDP(const QuestPtr& quest, Callback onSelected) : AbstractDP(quest, LAYOUT, std::move(onSelected)) {
  setText(*this, "storyhavecategory", episodeNumber(*quest));
  setText(*this, "storyhavetitle", quest->title());
}

CloseEpisodeDP::CloseEpisodeDP(const QuestPtr& quest, Callback onSelected) : AbstractDP(quest, LAYOUT, std::move(onSelected)) {
  setText(*this, "storyhavenocategory", episodeNumber(*quest));
}

}  // namespace velku
