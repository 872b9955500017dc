#pragma once
// The native dialogs drawn in the game: an alert is a card over a dimmed
// screen ("AlertDialog") with one button ("CloseAlert"); alerts asked for
// while one is up wait their turn, as a phone stacks them. The review prompt
// ("ReviewPrompt") offers five stars and "Not now". Neither holds the game.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace engine {
class Engine;
}

namespace platform {

class OverlayStack;

struct AlertRecord {
  std::string title;
  std::string message;
  std::string button;
};

class StandInDialogs : public NativeDialogs {
 public:
  // The engine and the overlay stack outlive the dialogs (they are the run's).
  StandInDialogs(engine::Engine& engine, OverlayStack& overlays);
  ~StandInDialogs() override;

  void showAlert(const std::string& title, const std::string& message, const std::string& button) override;
  void showReviewPrompt() override;

  // Every alert asked for, in order.
  const std::vector<AlertRecord>& alerts() const { return alerts_; }
  int reviewPrompts() const { return reviewPrompts_; }
  // The alert on screen, then those waiting.
  std::vector<AlertRecord> openAlerts() const;
  bool reviewPromptOpen() const { return reviewObject_ != 0; }
  // The stars given in the last review prompt (0: dismissed or none yet).
  int lastRating() const { return lastRating_; }

  // As the dialogs' own controls do.
  bool closeAlert();
  bool closeReviewPrompt(int stars);

 private:
  void present(const AlertRecord& a);
  void drop(std::uint64_t& id);

  engine::Engine& engine_;
  OverlayStack& overlays_;
  std::vector<AlertRecord> alerts_;
  std::optional<AlertRecord> current_;
  std::deque<AlertRecord> waiting_;
  std::uint64_t alertObject_ = 0;
  std::uint64_t reviewObject_ = 0;
  int reviewPrompts_ = 0;
  int lastRating_ = 0;
};

}  // namespace platform
