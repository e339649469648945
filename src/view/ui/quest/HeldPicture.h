#pragma once

#include <memory>
#include <string>

#include "data/asset/TextureHold.h"
#include "platform/display/Geometry.h"

namespace platform {
class DisplayObjectContainer;
class Image;
}  // namespace platform

namespace velku {

// A picture of an asset domain shown in a holder and held until released (or destroyed).
class HeldPicture {
 public:
  // Where the picture's pivot goes: the origin its texture record names, or its centre.
  enum class Pivot { Origin, Centre };

  HeldPicture() = default;
  HeldPicture(const HeldPicture&) = delete;
  HeldPicture& operator=(const HeldPicture&) = delete;
  ~HeldPicture() { release(); }

  // Replaces the picture; false (and nothing shown) when the domain lacks it.
  bool show(platform::DisplayObjectContainer& holder, const std::string& domain, const std::string& filename,
            Pivot pivot = Pivot::Origin);
  void release();
  const std::shared_ptr<platform::Image>& image() const { return image_; }
  // Puts the shown picture at `childIndex` of its holder, untouchable, centred across `panel`
  // (the holder's bounds before the picture came) with its middle at `heightShare` of the
  // panel's height, `lift` px higher.
  void placeAcross(const platform::Rectangle& panel, float heightShare, float lift, int childIndex) const;

 private:
  std::unique_ptr<TextureHold> hold_;
  std::shared_ptr<platform::Image> image_;
};

// The quest giver's figure: the library "QuestStanding_" + name, the name being the picture file
// without its last suffixLength characters. The library is unloaded on release.
class QuestStandingFigure {
 public:
  QuestStandingFigure() = default;
  QuestStandingFigure(const QuestStandingFigure&) = delete;
  QuestStandingFigure& operator=(const QuestStandingFigure&) = delete;
  ~QuestStandingFigure() { release(); }

  static std::string figureName(const std::string& file, std::size_t suffixLength);
  void show(platform::DisplayObjectContainer& holder, const std::string& file, std::size_t suffixLength);
  // The picture `file` of the downloaded library "swf/" + library + ".vlib", loaded into `domain`
  // (not again when that domain has a library already). Without the library nothing shows.
  void show(platform::DisplayObjectContainer& holder, const std::string& domain, const std::string& library,
            const std::string& file);
  void release();

 private:
  std::string domain_;
  HeldPicture picture_;
  // Lets a library that loads after the screen closed find the figure gone.
  std::shared_ptr<QuestStandingFigure*> self_;
};

}  // namespace velku
