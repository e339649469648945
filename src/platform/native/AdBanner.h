#pragma once

#include <memory>
#include <string>

#include "platform/native/NativeService.h"

namespace platform {

class DisplayObject;
class Stage;

// A banner view to create: its ad unit, the stage it sits over (bottom centre) and the picture a
// stand-in draws where the advert would be.
struct BannerRequest {
  std::string unitId;
  Stage* stage = nullptr;
  std::shared_ptr<DisplayObject> placeholder;
};

// The advertising platform with one banner view.
class AdBanner {
 public:
  virtual ~AdBanner() = default;
  virtual bool isSupported() const = 0;
  virtual void initialize(const std::string& applicationId) = 0;
  virtual void create(const BannerRequest& request) = 0;
  virtual void load() = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
  virtual void destroy() = 0;
};

// A device without the advertising platform.
class NullAdBanner : public AdBanner {
 public:
  bool isSupported() const override { return false; }
  void initialize(const std::string&) override {}
  void create(const BannerRequest&) override {}
  void load() override {}
  void show() override {}
  void hide() override {}
  void destroy() override {}
};

// Draws the placeholder at the bottom centre of the stage, over the game, while the banner shows,
// and keeps its state for scripts. It takes no touches: there is no advert to open.
class RecordingAdBanner : public AdBanner {
 public:
  ~RecordingAdBanner() override;
  bool isSupported() const override { return true; }
  void initialize(const std::string&) override { initialized_ = true; }
  void create(const BannerRequest& request) override;
  void load() override { ++loads_; }
  void show() override;
  void hide() override;
  void destroy() override;

  bool initialized() const { return initialized_; }
  bool exists() const { return exists_; }
  bool visible() const { return visible_; }
  int loads() const { return loads_; }
  int creations() const { return creations_; }

 private:
  void place();

  bool initialized_ = false;
  bool exists_ = false;
  bool visible_ = false;
  int loads_ = 0;
  int creations_ = 0;
  Stage* stage_ = nullptr;
  std::shared_ptr<DisplayObject> view_;
};

using AdBannerService = NativeService<AdBanner, RecordingAdBanner>;

}  // namespace platform
