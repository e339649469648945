#pragma once

#include <memory>
#include <optional>

#include "data/asset/TextureHold.h"

namespace platform {
class DisplayObjectContainer;
}

namespace velku {

class BreadGroupVO;

// A recipe's picture: the first frame named "<recipe code>.png" in the "<kind>_sheet.png" atlas of
// the "bread_dp" domain, centred in a holder and untouchable. The sheet stays in use until
// release() or destruction.
class RecipePicture {
 public:
  // Whether a picture was put in the holder; a sheet without the frame shows nothing and logs.
  bool show(platform::DisplayObjectContainer& holder, const BreadGroupVO& recipe);
  void release() { sheet_.reset(); }

 private:
  std::optional<TextureHold> sheet_;
};

}  // namespace velku
