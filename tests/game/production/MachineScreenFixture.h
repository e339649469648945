#pragma once

#include <memory>
#include <string>

#include "data/IndicationHelper.h"
#include "data/ItemDataManager.h"
#include "data/vo/BreadGroupVO.h"
#include "data/vo/HelpIndicatorVO.h"
#include "game/production/MachineFixture.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchProcessor.h"
#include "view/ui/AbstractPopup.h"
#include "view/ui/RootUI.h"
#include "view/ui/UIGauge.h"
#include "view/ui/UILabel.h"

namespace velku::test {

// The machines' bakery with the UI root on the stage, and taps on machines and on the controls of
// the screens they open.
class MachineScreenTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    if (RootUI::getInstance().parent() == nullptr) stage->addChild(RootUI::getInstance().sharedFromThis());
  }
  static BreadPtr butterBread() {
    return std::dynamic_pointer_cast<BreadGroupVO>(ItemDataManager::getInstance().findItemByCode("QXBREAD0022"))
        ->currentBread();
  }
  // Taps the machine's picture at that share of its height.
  void tap(const Machine& machine, float height = 0.8f) {
    const platform::Rectangle bounds = machine.furnitureImg()->getBounds(nullptr);
    tapAt(bounds.x + bounds.width / 2, bounds.y + bounds.height * height);
    runFor(AbstractPopup::POP_IN_TIME + 0.1);
  }
  // Taps a control of an open screen.
  void tap(AbstractUIComp& popup, const std::string& id) {
    const auto control = popup.findChildByID(id);
    ASSERT_TRUE(control) << id;
    tapOn(*control);
  }
  static std::string label(const AbstractUIComp& popup, const std::string& id) {
    const auto found = std::dynamic_pointer_cast<UILabel>(popup.findChildByID(id));
    return found ? found->text() : "<none>";
  }
  static std::string price(const AbstractPopup& popup, const std::string& button) {
    const auto found = popup.findChildByID(button);
    const auto label = found ? std::dynamic_pointer_cast<UILabel>(found->findChildByID("priceTf")) : nullptr;
    return label ? label->text() : "<none>";
  }
  static double gauge(const AbstractPopup& popup) {
    return std::dynamic_pointer_cast<UIGauge>(popup.findChildByID("timeGauge"))->ratio();
  }
  // During the tutorial a control takes a tap only when the tutorial points at it.
  void tapIndicated(AbstractPopup& popup, const std::string& id) {
    IndicationHelper::getInstance().pushIndications({std::make_shared<HelpIndicatorVO>(HelpIndicatorVO{id, {}})});
    tap(popup, id);
    IndicationHelper::getInstance().clearIndications();
  }
  template <class P>
  static std::shared_ptr<P> topPopup() {
    const auto layer = RootUI::getInstance().layer(UILayerConstants::POPUP_LAYER);
    return layer->numChildren() > 0 ? std::dynamic_pointer_cast<P>(layer->getChildAt(layer->numChildren() - 1)) : nullptr;
  }
  static void setMoney(int cash, int eventCash) {
    ItemDataManager& items = ItemDataManager::getInstance();
    items.getItem("MN00002", cash - stock("MN00002"));
    items.getItem("MN00005", eventCash - stock("MN00005"));
  }
};

}  // namespace velku::test
