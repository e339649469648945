#pragma once

#include <vector>

#include "data/vo/ItemVO.h"
#include "view/ui/AbstractUIComp.h"

namespace velku {

// The rewards side by side in the holder, centred on it; replaces what the holder showed.
void showRewardStrip(AbstractUIComp& holder, const std::vector<ItemPtr>& rewards);

}  // namespace velku
