#pragma once

#include <string>

namespace velku {

// Kinds of the system action queue, with what each one's parameters hold, by position.
// Objects travel as the shared_ptr types named here, so that the queue can read them back.
class GameSysActionConstants {
 public:
  // shared_ptr<platform::DisplayObject> popup; optionally a popup key (std::string).
  static inline const std::string SHOW_POPUP = "show_popup";
  // Story script file name (std::string), such as "TQuest1_01.txt".
  static inline const std::string PLAY_NOVEL = "play_novel";
  static inline const std::string SHOW_MAINUI_DESC = "show_mainui_desc";
  // ActionQueue::Function; GameAction::Params, its arguments.
  static inline const std::string CALL_FUNC = "call_func";
  // shared_ptr<BatchProcessManager>; BatchParamPtr.
  static inline const std::string START_BATCH = "start_batch";
  // Game state (std::string).
  static inline const std::string CHANGE_GAME_STATE = "change_game_state";
  // Camera state (std::string): "unusable", "idle", "drag" or "zoom".
  static inline const std::string CHANGE_CAM_STATE = "change_cam_state";
  // IntegerPair tile; duration in seconds (double).
  static inline const std::string PLACE_CAM_ON_CENTER = "place_cam_on_center";
  // shared_ptr<GameActionReceiver> figure; order kind (std::string); GameAction::Params.
  static inline const std::string PUSH_ACTION_TO_CHAR = "push_action_to_char";
  static inline const std::string CHECK_INDICATION = "check_indication";
  // Orders of a figure's own queue only.
  static inline const std::string PLAY_SOUND = "play_sound";
  static inline const std::string STOP_SOUND = "stop_sound";
};

}  // namespace velku
