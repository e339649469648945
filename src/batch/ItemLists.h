#pragma once

#include <any>
#include <string>
#include <vector>

#include "batch/BatchParam.h"
#include "data/vo/ItemVO.h"

namespace velku {

// The item lists of a batch ("gain", "popout"), stored as std::vector<ItemPtr>.
struct ItemLists {
  static void set(BatchParam& param, const std::string& key, std::vector<ItemPtr> items) { param.set(key, std::move(items)); }
  // nullptr when the batch has no such list.
  static const std::vector<ItemPtr>* of(const BatchParam& param, const std::string& key) {
    const std::any* items = param.raw(key);
    return items ? std::any_cast<std::vector<ItemPtr>>(items) : nullptr;
  }
};

}  // namespace velku
