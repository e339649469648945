#pragma once

namespace velku {

// What screens may do with the advertising banner.
class IBanner {
 public:
  virtual ~IBanner() = default;
  virtual void showAdBanner() = 0;
  virtual void hideAdBanner() = 0;
};

}  // namespace velku
