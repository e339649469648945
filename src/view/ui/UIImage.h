#pragma once

#include <memory>
#include <string>

#include "platform/display/Image.h"
#include "platform/events/EventDispatcher.h"
#include "view/ui/AbstractUIComp.h"
#include "view/ui/IndicationMarker.h"
#include "view/ui/TouchPath.h"

namespace platform {
class TouchEvent;
}

namespace velku {

class TextureValueObject;

// A picture of a texture record at its natural size, in a wrapper that carries the node's clip
// rectangle. It announces touches as bubbling UICompEvent::SELECTED events: at touch begin, at
// every move and, when the tutorial gate lets it, at the end of a tap. While a tutorial indication
// runs it shows the pointer or a grey tint.
class UIImage : public AbstractUIComp {
 public:
  explicit UIImage(UINode node) : UIImage(std::move(node), Source::TEXTURE) {}

  const std::shared_ptr<platform::Sprite>& wrapper() const { return wrapper_; }
  const std::shared_ptr<platform::Image>& image() const { return image_; }
  const std::shared_ptr<TextureValueObject>& textureRecord() const { return record_; }
  const std::string& touchSound() const { return touchSound_; }

  void checkIndication() override;

 protected:
  // Where the picture comes from: the record of "domain"/"filename", or the first frame named
  // "filename"... of the atlas of the "ui" record "sheetname".
  enum class Source { TEXTURE, SHEET_FRAME };
  UIImage(UINode node, Source source);

  void onDispose() override;
  // The tutorial tints.
  void notIndicated();
  void removeNotIndicatedEffect();

 private:
  void makePicture(Source source);
  void onTouch(platform::TouchEvent& event);
  // Whether the end of a tap may be announced.
  bool passesTutorialGate();
  // Pictures placed directly in the popups the tutorial itself opens take taps whatever it holds.
  bool liesInATutorialPopup() const;
  // The grey of a picture that the tutorial holds back.
  void fadeUnlessTappable();
  void announce(platform::TouchEvent& event);
  void onRemovedFromStage();

  std::shared_ptr<platform::Sprite> wrapper_;
  std::shared_ptr<TextureValueObject> record_;
  std::shared_ptr<platform::Image> image_;
  std::string touchSound_;
  TouchPath path_;
  IndicationMarker marker_;
  platform::ListenerId touchListener_ = 0;
};

// A picture taken from a frame of an atlas sheet of the "ui" domain.
class UISheetImage : public UIImage {
 public:
  explicit UISheetImage(UINode node) : UIImage(std::move(node), Source::SHEET_FRAME) {}
};

}  // namespace velku
