#pragma once

#include <functional>

namespace velku {

// The native notice of the terms of service: "확인" agrees to them and calls onConfirm; any other
// way of closing it ("이용 약관") calls onOther. Either may be empty.
void showServiceContractsDialog(std::function<void()> onConfirm, std::function<void()> onOther);

}  // namespace velku
