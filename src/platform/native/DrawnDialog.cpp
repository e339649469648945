/*
 * Builds a modal dialog from plain shapes and text fields, laid out once in fixed design units and
 * scaled as a whole to the stage. The constructor stacks backdrop, panel, texts and buttons from
 * back to front. A touch that ends on a button leads to the single exit, which removes the dialog
 * and then hands over the answer.
 */
#include "platform/native/DrawnDialog.h"

#include <algorithm>
#include <string>

#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/Touch.h"

namespace platform {
namespace {

// The layout in design units (1280 x 720).
constexpr float kDesignWidth = 1280, kDesignHeight = 720;
constexpr float kPanelWidth = 720, kPanelHeight = 400, kMargin = 32;
constexpr float kTitleHeight = 56, kButtonWidth = 220, kButtonHeight = 64, kButtonGap = 24;
constexpr int kTitleFontSize = 30, kMessageFontSize = 21, kButtonFontSize = 24;
constexpr Color kBackdrop = 0x000000, kPanel = 0xFFF8EE, kText = 0x3A2A1A, kButton = 0xE07A3A, kButtonText = 0xFFFFFF;
constexpr float kBackdropAlpha = 0.55f;

std::shared_ptr<TextField> text(float width, float height, const std::string& content, int fontSize, Color color) {
  auto field = std::make_shared<TextField>(width, height, content, FontRegistry::DEFAULT_FONT, fontSize, color);
  // Text would otherwise cover the shapes behind it and take their touches.
  field->setTouchable(false);
  return field;
}

void place(DisplayObject& object, float x, float y) {
  object.setX(x);
  object.setY(y);
}

}  // namespace

DrawnDialog::DrawnDialog(const DialogRequest& request, float stageWidth, float stageHeight, NativeDialog::Answer answer)
    : answer_(std::move(answer)) {
  setName(NAME);
  // Drawn at the design size and scaled to the stage like the game's own root view.
  setScaleX(stageWidth / kDesignWidth);
  // The axes scale separately: a 1920 x 1080 stage gives 1.5 for both, while 1280 x 1080 stretches
  // only the height.
  setScaleY(stageHeight / kDesignHeight);
  auto backdrop = std::make_shared<Quad>(kDesignWidth, kDesignHeight, kBackdrop);
  backdrop->setAlpha(kBackdropAlpha);
  // Added first so that everything else lies above it.
  addChild(backdrop);

  // Centred: (1280 - 720) / 2 = 280 across and (720 - 400) / 2 = 160 down.
  const float panelX = (kDesignWidth - kPanelWidth) / 2;
  const float panelY = (kDesignHeight - kPanelHeight) / 2;
  auto panel = std::make_shared<Quad>(kPanelWidth, kPanelHeight, kPanel);
  place(*panel, panelX, panelY);
  addChild(panel);

  const float innerWidth = kPanelWidth - 2 * kMargin;
  auto title = text(innerWidth, kTitleHeight, request.title, kTitleFontSize, kText);
  place(*title, panelX + kMargin, panelY + kMargin / 2);
  addChild(title);

  // What the other rows leave: 400 - 56 - 64 - 64 = 216 units, so the message spans 232 to 448 and
  // the buttons start at 496.
  const float messageHeight = kPanelHeight - kTitleHeight - kButtonHeight - 2 * kMargin;
  auto message = text(innerWidth, messageHeight, request.message, kMessageFontSize, kText);
  place(*message, panelX + kMargin, panelY + kMargin / 2 + kTitleHeight);
  addChild(message);

  addButtons(request, panelX, panelY);
}

void DrawnDialog::addButtons(const DialogRequest& request, float panelX, float panelY) {
  const auto count = static_cast<float>(request.buttons.size());
  // Two buttons take 2 * 220 + 24 = 464, so the first starts at 280 + 128 = 408 and the second at
  // 652. The max keeps an empty row from getting a negative gap.
  const float rowWidth = count * kButtonWidth + std::max(0.0f, count - 1) * kButtonGap;
  float x = panelX + (kPanelWidth - rowWidth) / 2;
  const float y = panelY + kPanelHeight - kMargin - kButtonHeight;
  for (std::size_t i = 0; i < request.buttons.size(); ++i) {
    auto button = std::make_shared<Sprite>();
    button->setName("button" + std::to_string(i));
    button->addChild(std::make_shared<Quad>(kButtonWidth, kButtonHeight, kButton));
    button->addChild(text(kButtonWidth, kButtonHeight, request.buttons[i], kButtonFontSize, kButtonText));
    place(*button, x, y);
    const int index = static_cast<int>(i);
    // The button is captured as a raw pointer: a shared one would make the button own itself
    // through its listener and never be freed.
    button->addEventListener(TouchEvent::TOUCH, [this, target = button.get(), index](Event& event) {
      // The cast relies on TOUCH being sent only as a TouchEvent.
      if (static_cast<TouchEvent&>(event).getTouch(target, TouchPhase::ENDED)) press(index);
    });
    addChild(button);
    x += kButtonWidth + kButtonGap;
  }
}

void DrawnDialog::press(int button) {
  // Moved to a local because removal may release the last reference to this dialog; no member may
  // be used after it. Answering last also means the callback runs with the dialog already gone
  // from the stage.
  auto answer = std::move(answer_);
  removeFromParent(true);
  if (answer) answer(button);
}

}  // namespace platform
