/*
 * Names the queued actions and the clips of a figure as shared strings. An action is picked by
 * comparing its name, for instance in Customer::handleDefaultCases, where a name that no branch
 * knows is passed over without an error. Customer sends the clip names along as the first
 * parameter of its animation actions, followed by the seconds.
 */
#pragma once

#include <string>

namespace velku {

// The actions a figure's queue understands.
struct CharacterActionConstant {
  static inline const std::string MOVE_TO = "move_to";
  static inline const std::string MOVE_TO_FURNITURE = "move_to_furniture";
  // Carries the leader as its first parameter; Customer takes at most one step toward it for each
  // such action.
  static inline const std::string FOLLOW_CHARACTER = "follow_character";
  static inline const std::string LOOK_DIRECTION = "look_direction";
  static inline const std::string ANIMATION = "animation";
  static inline const std::string ANIMATION_TO_CURRENT_DIR = "animation_to_current_dir";
  static inline const std::string MOVE_TO_IMMEDIATELY = "move_to_immediately";
  static inline const std::string FIND_SEAT_AND_EAT = "find_seat_and_eat";
  // Stands in the queue as a placeholder: Customer draws the offers when it runs and puts none,
  // one or two actions in its place.
  static inline const std::string IN_SHOP_ACTION = "in_shop_action";
  static inline const std::string TAKEOUT = "takeout";
  static inline const std::string CHECK_STAND = "check_stand";
  static inline const std::string DROP_TRASH = "trash";
  static inline const std::string REQUEST_DRINK = "drink";
  static inline const std::string STEP_TO_DIRECTION = "step_to_direction";
  static inline const std::string LOOK_FURNITURE = "look_furniture";
  static inline const std::string DISPOSE = "dispose";
  static inline const std::string PLAY_SOUND = "play_sound";
  static inline const std::string STOP_SOUND = "stop_sound";
  static inline const std::string CALL_FUNC = "call_func";
  static inline const std::string PLACE_CAM_ON_CENTER = "place_cam_on_center";
};

// Clip names of a figure's library: walking, the poses toward a direction and the undirected clips.
struct CharacterAnimationConstants {
  static inline const std::string FORWARD = "forward";
  static inline const std::string BACKWARD = "backward";
  static inline const std::string LOOK = "look";
  static inline const std::string STAND = "standing";
  // Customer shows this one during the meal, while a drink chance is open and during the drink
  // game.
  static inline const std::string EAT = "eat";
  static inline const std::string SLEEP = "doze";
  static inline const std::string HAPPY = "happiness";
  static inline const std::string ANGER = "anger";
  static inline const std::string DISAPPOINTMENT = "disappointment";
  static inline const std::string SPECIAL = "special";
};

}  // namespace velku
