/*
 * Fills the action queue's hooks with factories for the story player and its window layout, so the
 * queue can create both without naming their classes.
 */
#include "novel/StoryScenes.h"

#include "batch/queue/ActionQueueHooks.h"
#include "novel/VelkuNovelPlayer.h"
#include "view/ui/AbstractUIComp.h"
#include "view/ui/UILayoutParser.h"

namespace velku {

void StoryScenes::install() {
  ActionQueueHooks& hooks = ActionQueueHooks::getInstance();
  hooks.makeNovelPlayer = [] { return std::make_shared<VelkuNovelPlayer>(); };
  hooks.buildLayout = [](const std::string& path) -> ActionQueueHooks::DisplayObjectPtr {
    UINode layout = UILayoutParser::getLayoutJson(path);
    // An empty layout gives null, not a component without content.
    if (!layout) return nullptr;
    return std::make_shared<AbstractUIComp>(std::move(layout));
  };
}

}  // namespace velku
