/*
 * Makes a white, glowing, centred label from the fever combo value read at construction, and
 * floats it upwards while it fades. showAt creates the label, puts it on the UI root and starts
 * the tween, whose end removes and disposes it.
 */
#include "view/gameobj/etc/ComboTextComponent.h"

#include "data/constants/GameConstants.h"
#include "platform/anim/Juggler.h"
#include "platform/display/TextField.h"
#include "view/ui/RootUI.h"
#include "view/ui/TextFieldFactory.h"

namespace velku {

ComboTextComponent::ComboTextComponent()
    : field_(TextFieldFactory::makeTextField(WIDTH, HEIGHT, FONT_SIZE, 0xFFFFFF, [](platform::TextField& field) {
        field.setHAlign(platform::HAlign::Center);
        field.setVAlign(platform::VAlign::Center);
        field.setGlow(platform::GlowFilter{});
      })) {
  field_->setText(std::to_string(GameConstants::FEVER_COMBO) + " Combo!");
  addChild(field_);
}

const std::string& ComboTextComponent::text() const { return field_->text(); }

std::shared_ptr<ComboTextComponent> ComboTextComponent::showAt(platform::Point stagePoint) {
  auto label = std::make_shared<ComboTextComponent>();
  RootUI& root = RootUI::getInstance();
  // The label becomes a child of the root, so the stage point is first converted to the root's own
  // coordinates.
  const platform::Point at = root.globalToLocal(stagePoint);
  label->setX(at.x);
  label->setY(at.y);
  root.addChild(label);
  platform::Juggler::main().tween(label, RISE_SECONDS,
                                  platform::TweenOptions()
                                      .to("y", at.y - RISE)
                                      .to("alpha", 0)
                                      .onComplete([weak = std::weak_ptr<ComboTextComponent>(label)] {
                                        // The weak pointer keeps this callback from owning the
                                        // label; if the label is already gone, nothing is left to
                                        // remove.
                                        if (const auto done = weak.lock()) done->removeFromParent(true);
                                      }));
  return label;
}

}  // namespace velku
