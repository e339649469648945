/*
 * Shows a native notice with two buttons and turns the index of the pressed one into one of two
 * callbacks, which the handler owns until the answer comes.
 */
#include "view/splash/ServiceContractsDialog.h"

#include "platform/native/NativeDialog.h"

namespace velku {

void showServiceContractsDialog(std::function<void()> onConfirm, std::function<void()> onOther) {
  platform::DialogRequest request{
      "중요공지",
      "벨쿠 베이커리는 무료로 즐길 수 있는 게임이지만, 게임 안에서 유료 아이템을 구매할 수 있습니다.\n"
      "유료 구매는 스토어 앱의 설정에서 비밀번호를 걸어 막을 수 있습니다.\n"
      "확인 버튼을 누르면 이용 약관과 개인정보 취급 방침에 동의하는 것으로 간주합니다.",
      {"확인", "이용 약관"}};
  platform::NativeDialog::getInstance().show(std::move(request), [onConfirm = std::move(onConfirm),
                                                                  onOther = std::move(onOther)](int button) {
    // The index follows the order of the request's buttons: 0 is "확인", and every other value
    // counts as the other answer.
    const auto& answer = button == 0 ? onConfirm : onOther;
    if (answer) answer();
  });
}

}  // namespace velku
