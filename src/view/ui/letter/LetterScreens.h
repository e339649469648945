#pragma once

namespace velku {

// Gives the head-up display the mailbox: the dock's "letter" batch and the open-mailbox check.
struct LetterScreens {
  static void install();
};

}  // namespace velku
