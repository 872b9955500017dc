/*
 * Draws alerts and the review prompt as engine widgets, with at most one of each on screen. A
 * request builds a full-screen root, remembers its id and pushes it onto the overlay stack. The
 * buttons and the root's Closable lead to the same close method, which takes the root off the
 * stack and destroys it. Closing an alert then presents the oldest waiting one, while a review
 * request made during an open prompt is only counted.
 */
#include "platform/dialogs_standin.h"

#include "engine/art.h"
#include "engine/back_key.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/recent_records.h"
#include "engine/ui.h"
#include "engine/widgets.h"
#include "platform/overlay_stack.h"

namespace platform {
namespace {
namespace widgets = engine::widgets;
using engine::Color;
const Color kDim{0, 0, 0, 0.6f};
const Color kCard{0.97f, 0.97f, 0.98f, 1};
const Color kInk{0.12f, 0.13f, 0.18f, 1};
const Color kSoft{0.35f, 0.37f, 0.45f, 1};
const Color kAction{0.16f, 0.47f, 0.95f, 1};
const Color kStar{1.0f, 0.76f, 0.15f, 1};
}  // namespace

StandInDialogs::StandInDialogs(engine::Engine& engine, OverlayStack& overlays) : engine_(engine), overlays_(overlays) {}

StandInDialogs::~StandInDialogs() {
  drop(alertObject_);
  drop(reviewObject_);
}

// The object is looked up by id, so one that has already gone is skipped. It leaves the stack
// before it is destroyed, while the reference to it is still good. The id is zeroed through the
// parameter, so a second drop does nothing.
void StandInDialogs::drop(std::uint64_t& id) {
  if (id)
    if (engine::GameObject* o = engine_.byId(id)) {
      overlays_.remove(*o);
      engine_.destroy(o);
    }
  id = 0;
}

void StandInDialogs::showAlert(const std::string& title, const std::string& message, const std::string& button) {
  AlertRecord a{title, message, button};
  engine::appendRecord(alerts_, a);
  // current_ marks an alert on screen: with A up, B and C queue here and appear in that order.
  if (current_) {
    waiting_.push_back(a);
    return;
  }
  present(a);
}

void StandInDialogs::present(const AlertRecord& a) {
  current_ = a;
  engine::Engine& e = engine_;
  engine::GameObject& root =
      widgets::panel(e, "AlertDialog", nullptr, {0, 0, engine::kReferenceWidth, engine::kReferenceHeight}, kDim);
  e.dontDestroyOnLoad(root);
  engine::GameObject& card = widgets::panel(e, "", &root, {110, 700, 860, 520}, kCard, 36);
  widgets::label(e, "AlertDialogTitle", &card, {50, 50, 760, 90}, a.title, 60, kInk, true).align =
      engine::TextAlign::Left;
  widgets::label(e, "AlertDialogMessage", &card, {50, 160, 760, 180}, a.message, 44, kSoft).align =
      engine::TextAlign::Left;
  widgets::button(e, "CloseAlert", &card, {500, 380, 310, 100}, a.button, kAction).addListener([this] {
    closeAlert();
  });
  root.addComponent<engine::Closable>().onClose = [this] { closeAlert(); };
  // closeAlert finds the root through this id. Setting it overwrites the old one, so the previous
  // alert must be dropped before the next is presented.
  alertObject_ = root.id();
  overlays_.push(root);
}

bool StandInDialogs::closeAlert() {
  if (!current_) return false;
  current_.reset();
  drop(alertObject_);
  if (!waiting_.empty()) {
    // Copied before pop_front, which destroys the element that front() refers to.
    AlertRecord next = waiting_.front();
    waiting_.pop_front();
    present(next);
  }
  return true;
}

std::vector<AlertRecord> StandInDialogs::openAlerts() const {
  std::vector<AlertRecord> out;
  if (current_) out.push_back(*current_);
  out.insert(out.end(), waiting_.begin(), waiting_.end());
  return out;
}

void StandInDialogs::showReviewPrompt() {
  // Counts requests, including those that show nothing because a prompt is already up.
  ++reviewPrompts_;
  // The store shows one prompt at a time and decides itself whether to show one at all.
  if (reviewObject_) return;
  engine::Engine& e = engine_;
  engine::GameObject& root =
      widgets::panel(e, "ReviewPrompt", nullptr, {0, 0, engine::kReferenceWidth, engine::kReferenceHeight}, kDim);
  e.dontDestroyOnLoad(root);
  engine::GameObject& card = widgets::panel(e, "", &root, {90, 1060, 900, 640}, kCard, 40);
  widgets::label(e, "ReviewPromptTitle", &card, {40, 50, 820, 90}, "Enjoying Slap Duel?", 60, kInk, true);
  widgets::label(e, "ReviewPromptMessage", &card, {40, 150, 820, 80}, "Tap a star to rate it on the store.", 42, kSoft);
  for (int i = 1; i <= 5; ++i) {
    // Stars sit 160 apart from x = 60: the fifth is at 700 and ends at 840, leaving the same 60 on
    // the right of the 900-wide card.
    engine::GameObject& star =
        widgets::node(e, "RateStar" + std::to_string(i), &card, {60.0f + (i - 1) * 160.0f, 260, 140, 140});
    auto& img = star.addComponent<engine::Image>();
    img.sprite = engine::sprites::Star;
    img.color = kStar;
    star.addComponent<engine::Button>().addListener([this, i] { closeReviewPrompt(i); });
  }
  widgets::button(e, "CloseReviewPrompt", &card, {300, 470, 300, 100}, "Not now", kSoft).addListener([this] {
    closeReviewPrompt(0);
  });
  root.addComponent<engine::Closable>().onClose = [this] { closeReviewPrompt(0); };
  reviewObject_ = root.id();
  overlays_.push(root);
}

bool StandInDialogs::closeReviewPrompt(int stars) {
  if (!reviewObject_) return false;
  // A dismissal passes 0 and so replaces an earlier rating; with no prompt open the old value
  // stays.
  lastRating_ = stars;
  if (stars > 0) engine::Log::info("Review prompt: rated " + std::to_string(stars) + " stars");
  drop(reviewObject_);
  return true;
}

}  // namespace platform
