#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/friend/FriendHelpVO.h"
#include "view/gameobj/furniture/Furniture.h"

namespace platform {
class Tween;
}  // namespace platform

namespace velku {

// What ovens, stands and freezers share: a state that names the object ("oven_baking"), a start
// time on the game clock, one work timer on the animation clock (a tween whose target is the
// machine), the saved record with its backup, and re-applying that record when the application
// comes back to the foreground.
class Machine : public Furniture {
 public:
  static constexpr const char* STAND_BY = "stand_by";

  explicit Machine(GameObjectPtr vo);
  ~Machine() override;

  const std::string& state() const { return state_; }
  // Stores the state, renames the object and logs the change.
  void setState(const std::string& state);
  double startTime() const { return startTime_; }

  // Seconds of the running work timer; both 0 without one.
  double totalTime() const;
  virtual double currentTime() const;

  virtual nlohmann::json saveData() const = 0;
  // A null record changes nothing.
  virtual void setSaveData(const nlohmann::json& record) = 0;
  void backupState();
  // Re-applies the kept record, which stays kept; nothing without one.
  void rollbackState();
  bool hasBackup() const { return backup_.has_value(); }

  virtual void drawOverlayForState() = 0;
  void draw() override;
  void dispose() override;

  // The friend who helped, as {"uid", "tdb"}; only carried from a restored record to the next.
  const std::optional<nlohmann::json>& helper() const { return helper_; }
  void setHelper(std::optional<nlohmann::json> helper) { helper_ = std::move(helper); }

  // The friends' helps left on this machine of the own bakery, oldest first.
  std::vector<FriendHelpPtr>& helpers() { return helpers_; }

  // Elapsed seconds since the record's start time; 0 for a missing or future start.
  static double elapsedSince(const nlohmann::json& record);

  // The machines of that kind on the map's over layer that stand by, in the layer's order.
  static std::vector<std::shared_ptr<Machine>> idleOfKind(const UserMap& map, const std::string& type);
  // Whether a machine of this one's kind on its map stands by.
  bool kindHasIdle() const;

 protected:
  virtual const std::string& logTag() const = 0;
  void updateName();
  // Sets the state without renaming or logging, as a restore does before it renames at its end.
  void assignState(const std::string& state) { state_ = state; }
  void setStartTime(double ms) { startTime_ = ms; }
  // A timer of `total` seconds already `elapsed` into its run; its end calls `onEnd`.
  void startWorkTimer(double total, double elapsed, std::function<void()> onEnd);
  // Goes on with restored work for what is left of `total`, or ends it now when the time has passed.
  void resumeWork(const nlohmann::json& record, double total, std::function<void()> onEnd);
  // Takes every tween of the machine off the clock.
  void stopTimers();
  // "pos", "state" and "startTime".
  nlohmann::json baseRecord(const std::string& savedState) const;
  // Reads "startTime" (0 when it is not a number) and "helper".
  void readBaseRecord(const nlohmann::json& record);
  void writeHelper(nlohmann::json& record) const;
  // An effect clip of the "effect" pictures, none for an empty name. Clips are made only in play,
  // where the furniture shows effects.
  std::shared_ptr<platform::DisplayObject> showEffect(const std::string& picture, bool loop = true);
  // Overlay and effect hidden or shown for the game state and fever.
  void setStateShown(bool shown);
  // A single tap that ended on the machine in the own bakery, with the camera idle and no gauge.
  virtual void onTap() = 0;
  // Whether a visitor may help with the work of this state.
  virtual bool takesHelp() const = 0;
  // Whether the map on show is a friend's, whose machines show what a visitor may help.
  bool onFriendMap() const;
  // On a friend's map: whether the owner has chances left and no help of the player is filed for
  // this machine (its help kind number and index).
  bool friendMayHelp(int typeNum) const;
  // In the own bakery, while helps wait on the machine: the first helper's picture in place of the
  // state picture. False when there is none to show.
  bool drawHelperPicture();
  // The picture of that friend (a blank one without a messenger profile) as the overlay.
  void drawFriendPicture(const UserVO* person);
  // A tap in the own bakery that a friend's quest waiting on the machine answers before its state
  // does, whatever the camera; true when it took the tap.
  virtual bool answerWaitingQuest() { return false; }

 private:
  void onTouch(platform::TouchEvent& event);
  void onActivate();
  void onGameStateChanged();

  std::string state_ = STAND_BY;
  double startTime_ = 0;
  std::shared_ptr<platform::Tween> timer_;
  std::optional<nlohmann::json> backup_;
  std::optional<nlohmann::json> helper_;
  std::vector<FriendHelpPtr> helpers_;
  platform::ListenerId activateListener_ = 0;
  platform::ListenerId stateListener_ = 0;
  platform::ListenerId feverStartListener_ = 0;
  platform::ListenerId feverEndListener_ = 0;
};

using MachinePtr = std::shared_ptr<Machine>;

}  // namespace velku
