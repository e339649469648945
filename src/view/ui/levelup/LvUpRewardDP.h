#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/asset/TextureHold.h"
#include "data/vo/ItemVO.h"
#include "view/ui/AbstractDP.h"

namespace velku {

// A reward panel of the level-up family: the item's name in "nameTf" and one picture of it centred
// in "holder" (the look's picture of the item, else its shop picture, else its quest icon). The picture's texture is held from construction until the panel leaves the display.
class LvUpRewardDP : public AbstractDP {
 public:
  struct Look {
    std::string layout;
    std::string domain;
    // Appended to the item code to name the picture.
    std::string pictureSuffix;
    // Whether a currency reads its count before its name.
    bool countsCurrency = false;
  };

  LvUpRewardDP(const ItemPtr& item, const Look& look);

  // The text of "nameTf" for the item under that look.
  static std::string nameText(const ItemVO& item, const Look& look);

 protected:
  void onDispose() override;

 private:
  void holdPicture(const ItemVO& item, const Look& look);
  void showPicture();

  std::optional<TextureHold> picture_;
};

// Objects (furniture, and rewards of the lottery).
class BlueLvUpRewardDP : public LvUpRewardDP {
 public:
  static const Look LOOK;
  explicit BlueLvUpRewardDP(const ItemPtr& item) : LvUpRewardDP(item, LOOK) {}
};

// Materials.
class GreenLvUpRewardDP : public LvUpRewardDP {
 public:
  static const Look LOOK;
  explicit GreenLvUpRewardDP(const ItemPtr& item) : LvUpRewardDP(item, LOOK) {}
};

// Map extensions sold for gold.
class YellowLvUpRewardDP : public LvUpRewardDP {
 public:
  static const Look LOOK;
  explicit YellowLvUpRewardDP(const ItemPtr& item) : LvUpRewardDP(item, LOOK) {}
};

// Breads (the bread-unlock notice).
class PurpleLvUpRewardDP : public LvUpRewardDP {
 public:
  static const Look LOOK;
  explicit PurpleLvUpRewardDP(const ItemPtr& item) : LvUpRewardDP(item, LOOK) {}
};

// The panel the level-up notice shows for a newly available item, or null for kinds it leaves out.
std::shared_ptr<LvUpRewardDP> makeLevelUpRewardPanel(const ItemPtr& item);

}  // namespace velku
