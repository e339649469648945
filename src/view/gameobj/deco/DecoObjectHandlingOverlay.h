#pragma once

#include <memory>
#include <string>

#include "data/constants/GameErrorVO.h"
#include "data/vo/ItemVO.h"
#include "util/IntegerPair.h"

namespace velku {

class DecoRing;
class Furniture;
class GameObjectVO;
class UserMap;
using FurniturePtr = std::shared_ptr<Furniture>;

// What filling every place of the square with a floor tile or wall asks: the places, the price of
// a purchase (none when the pieces come from the stash) and the picture and text of the question.
struct FillAllOffer {
  int count = 0;
  ItemPtr total;
  std::string pictureCode;
  std::string text;

  static FillAllOffer of(const GameObjectVO& item, const IntegerPair& squareSize, bool shopping);
};

// The decorate-mode handling of the one held piece: where it came from decides the ring's buttons
// and what confirming means (place an owned piece, or buy it), and the ring's buttons confirm,
// cancel, copy, fill all, rotate or store it. One instance lives from its first use until
// decorate mode ends.
class DecoObjectHandlingOverlay {
 public:
  // Where a piece comes from before it is held.
  enum class Source { PICK_UP, STASH, SHOP, CASHER_PULL_BACK };
  static constexpr const char* CONFIRM_SOUND = "effect_sound_19";

  static DecoObjectHandlingOverlay& getInstance();
  static bool exists();
  // Forgets the ring; the next use makes a fresh one.
  static void dispose();
  // The held piece, or null; never makes a ring.
  static FurniturePtr held();

  ~DecoObjectHandlingOverlay();

  // Applies the settings of the source and holds the piece. False, and the piece is not taken,
  // when the piece already held cannot be settled.
  bool take(const FurniturePtr& piece, Source source);
  const FurniturePtr& handlingObject() const { return handlingObject_; }
  // Settles the held piece first; false (nothing changes) when it cannot be settled. The new
  // piece goes onto the deco layer at half opacity with the ring above it. Null only forgets.
  bool setHandlingObject(const FurniturePtr& piece);
  // Centres the ring on the held piece's picture, its bottom edge at the picture's middle.
  void reorderPosition();
  // Puts the held piece away before something else happens; true when nothing is held any more.
  bool treatHandlingObject();

  void shoppingBtnSetting();
  void decoratingBtnSetting();
  void tileBtnSetting();
  void furnitureBtnSetting();
  void movingModeSetting();
  void placingModeSetting();
  bool shoppingMode() const { return shoppingMode_; }
  bool movingMode() const { return movingMode_; }
  const std::shared_ptr<DecoRing>& ring() const { return ring_; }

  void checkIndication();

 private:
  DecoObjectHandlingOverlay();
  void onButton(const std::string& id);
  void confirm();
  void copy();
  void rotate();
  void cancel();
  void fillAll();
  void startFillAll(const FillAllOffer& offer);

  GameErrorVO checkPlaceCond() const;
  bool handlePlaceError(const GameErrorVO& result) const;
  void placeFurniture();
  void onPurchaseComplete(bool result);
  void setNextFurniture();
  void drop();
  void forget();
  void markChanged() const;
  // Ignores touches on the ring while a purchase or fill runs.
  void setBusy(bool busy);

  std::shared_ptr<DecoRing> ring_;
  FurniturePtr handlingObject_;
  bool shoppingMode_ = false;
  bool movingMode_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velku
