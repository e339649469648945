#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/friend/FriendVO.h"
#include "view/ui/AbstractDP.h"
#include "view/ui/quest/HeldPicture.h"

namespace platform {
class Image;
class Sprite;
class Texture;
}  // namespace platform

namespace velku {

// One friend in the friend bar: picture, name, level and help chances. A tap on the panel chooses
// the friend; once the remove button is shown only the button reacts.
class FriendDP : public AbstractDP {
 public:
  static constexpr const char* LAYOUT = "friend_list_dp_config.json";
  static constexpr std::size_t NAME_LIMIT = 4;
  static inline const std::string NEIGHBOUR_PICTURE = "pro_tobarin.png";
  static inline const std::string DEFAULT_PICTURE = "velku_profile_QXCOTM0000.png";
  static inline const std::string REMOVE_BATCH = "RemoveFriendBatch";
  static inline const std::string REMOVED_TEXT = "#UI_TEXT_000023";
  static inline const std::string NOT_REMOVED_TEXT = "#UI_TEXT_000024";

  FriendDP(FriendPtr friendRecord, std::function<void(const FriendPtr&)> onChosen);
  ~FriendDP() override;

  // Only for a friend without a messenger profile.
  void setRemoveBtnVisibility(bool visible);
  const FriendPtr& friendRecord() const { return friend_; }

 protected:
  void onTouchPhaseEnded(platform::TouchEvent& event) override;
  void onDispose() override;

 private:
  struct PendingPicture;

  bool removeShown() const;
  void showPicture(const std::string& file);
  void fetchProfilePicture(const std::string& url);
  void onProfilePicture(std::shared_ptr<platform::Texture> texture);
  void remove();

  FriendPtr friend_;
  std::shared_ptr<platform::Sprite> pictureHolder_;
  HeldPicture picture_;
  std::shared_ptr<platform::Texture> fetchedTexture_;
  std::shared_ptr<platform::Image> fetchedImage_;
  std::shared_ptr<PendingPicture> pending_;
};

}  // namespace velku
