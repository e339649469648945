#pragma once

#include <string>

namespace velku {

// Tells the player that there is too little of the item, as a failed purchase would, without
// taking anything.
void reportShortage(const std::string& itemCode);

}  // namespace velku
