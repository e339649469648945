/*
 * Turns a number into digit images, each placed at the right edge of those before it. create() is
 * the way in: it adds the digits and the listener that releases the atlas on removal from the
 * stage.
 */
#include "view/ui/levelup/NumberComponent.h"

#include <string>

#include "data/asset/SWFDomains.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"

namespace velku {

std::shared_ptr<NumberComponent> NumberComponent::create(int number) {
  std::shared_ptr<NumberComponent> component(new NumberComponent(number));
  component->addDigits();
  // The listener holds a plain pointer, since a shared one would make the component keep itself
  // alive.
  component->addEventListener(platform::DisplayEvent::REMOVED_FROM_STAGE, [raw = component.get()](platform::Event&) {
    raw->atlas_.release();
    raw->dispose();
  });
  return component;
}

NumberComponent::NumberComponent(int number) : number_(number), atlas_(SWFDomains::USER_INTERFACE, ATLAS) {}

void NumberComponent::addDigits() {
  if (number_ <= 0) return;
  const auto atlas = atlas_.atlas();
  for (const char digit : std::to_string(number_)) {
    const auto frame = atlas ? atlas->getTexture(std::string("number") + digit + ".png") : nullptr;
    if (!frame) continue;
    auto image = std::make_shared<platform::Image>(frame);
    image->setName(std::string("number") + digit);
    // The width so far is the next digit's position: digits 30 wide land at 0, 30 and 60. A digit
    // without a picture is skipped and leaves no gap.
    image->setX(width());
    addChild(image);
  }
}

}  // namespace velku
