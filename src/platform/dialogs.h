#pragma once
// The phone's native dialogs: a one-button alert and the app-store review
// prompt. Both are shown over the game; the game does not wait for them and
// nothing comes back.
#include <string>

namespace platform {

class NativeDialogs {
 public:
  virtual ~NativeDialogs() = default;
  virtual void showAlert(const std::string& title, const std::string& message, const std::string& button) = 0;
  virtual void showReviewPrompt() = 0;
};

}  // namespace platform
