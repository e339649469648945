#include "batch/splash/ShowTitleSplashTask.h"

#include "data/ConfigurationDataManager.h"
#include "platform/core/Settings.h"
#include "platform/native/SystemBrowser.h"
#include "service/CoreMobileManager.h"
#include "view/splash/SplashLayers.h"
#include "view/splash/TitleSplash.h"

namespace velku {

void ShowTitleSplashTask::execute() {
  // The screen asks for the gate while it is built; the gate runs once the screen is in place,
  // so that the steps after this one never run before the title is shown.
  bool gateAsked = false;
  auto title = std::make_shared<TitleSplash>([&gateAsked] { gateAsked = true; });
  title->setName("title");
  SplashLayers::getInstance().baseLayer().addChild(title);
  if (gateAsked) gate();
}

void ShowTitleSplashTask::gate() {
  if (ConfigurationDataManager::getInstance().isContracted()) {
    finishBatch();
    return;
  }
  askForTerms();
}

void ShowTitleSplashTask::askForTerms() {
  auto self = std::static_pointer_cast<ShowTitleSplashTask>(shared_from_this());
  CoreMobileManager::getInstance().showModalServiceContracts(
      [self] {
        ConfigurationDataManager& config = ConfigurationDataManager::getInstance();
        config.setIsContracted(true);
        config.saveConfig();
        self->finishBatch();
      },
      [self] {
        self->askForTerms();
        platform::SystemBrowser::getInstance().open(platform::Settings::getInstance().get("account_host") + TERMS_PAGE);
      });
}

}  // namespace velku
