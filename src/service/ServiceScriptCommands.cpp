/*
 * Lets a script play the part of the device: its commands feed answers into the recording
 * backends, and a printer lists what the game has asked of them. Each command handler reads its
 * arguments when the step is built and does its work when the step is run. Where a service has no
 * recorder, the tnk, video, coins and permission commands finish without effect, while a purchase
 * answer counts as having nothing to answer.
 */
#include "service/ServiceScriptCommands.h"

#include <sstream>

#include "platform/app/Script.h"
#include "platform/app/ScriptProbes.h"
#include "platform/native/AdBanner.h"
#include "platform/native/Clipboard.h"
#include "platform/native/ExtensionContext.h"
#include "platform/native/GameServices.h"
#include "platform/native/LocalNotifications.h"
#include "platform/native/Permissions.h"
#include "platform/native/RecordingGameServices.h"
#include "platform/native/RewardedVideoClient.h"
#include "platform/native/StoreBilling.h"
#include "platform/native/SystemBrowser.h"
#include "tnk/TNK.h"

namespace velku {

namespace {

using platform::ScriptArgument;
using platform::ScriptHost;
using platform::ScriptLine;
using platform::ScriptStep;
using platform::StepOutcome;

constexpr const char* PRINTER = "services";
// `native purchase ok if-waiting`: nothing to answer is no failure (scripts that do not know
// whether their taps started a purchase).
constexpr const char* IF_WAITING = "if-waiting";

// A command that does its work once, on its first call.
ScriptStep once(std::function<StepOutcome()> work) {
  // The number passed to the step is ignored, since the work finishes or fails on the first call
  // and needs no waiting.
  return [work = std::move(work)](double) { return work(); };
}

ScriptStep answerTnk(const ScriptLine& line, ScriptHost&) {
  const std::string code = line.arguments.at(0);
  // The level is optional and is sent as an empty text when left out.
  const std::string level = line.arguments.size() > 1 ? line.arguments[1] : "";
  return once([code, level] {
    // Without the extension nothing can answer.
    if (auto* host = platform::NativeExtensions::getInstance().recorder()) {
      // The context exists only once the game has created its TNK wrapper, so an earlier status
      // has no receiver and is dropped.
      if (const auto context = host->context(TNK::CONTEXT_ID)) context->sendStatus(code, level);
    }
    return StepOutcome::done();
  });
}

ScriptStep answerVideo(const ScriptLine& line, ScriptHost&) {
  const std::string name = line.arguments.at(0);
  return once([name] {
    // The word is checked before the recorder is looked for, so a misspelt result fails the script
    // even where nothing could receive it.
    const auto result = platform::videoResultNamed(name);
    if (!result) return StepOutcome::failed("\"" + name + "\" is not a video result");
    if (auto* client = platform::RewardedVideo::getInstance().recorder()) client->answerVideo(*result);
    return StepOutcome::done();
  });
}

ScriptStep answerCoins(const ScriptLine& line, ScriptHost&) {
  const double coins = line.numberAt(0);
  return once([coins] {
    if (auto* client = platform::RewardedVideo::getInstance().recorder()) client->answerCoins(coins);
    return StepOutcome::done();
  });
}

// Works like the video answer: an unknown status name fails the step, while a missing recorder
// does not.
ScriptStep answerPermission(const ScriptLine& line, ScriptHost&) {
  const std::string name = line.arguments.at(0);
  return once([name] {
    const auto status = platform::permissionStatusNamed(name);
    if (!status) return StepOutcome::failed("\"" + name + "\" is not a permission status");
    if (auto* permissions = platform::PermissionService::getInstance().recorder()) permissions->answer(*status);
    return StepOutcome::done();
  });
}

// Answers the purchase under way with success or failure. Unlike the other answers it reports when
// nobody was waiting, so that a script expecting a purchase notices that none was started.
ScriptStep answerPurchase(const ScriptLine& line, ScriptHost&) {
  const std::string word = line.arguments.at(0);
  const std::string when = line.arguments.size() > 1 ? line.arguments.at(1) : std::string();
  return once([word, when] {
    // Both words are checked before the store is touched, so a misspelt line never answers a
    // purchase.
    if (word != "ok" && word != "fail") return StepOutcome::failed("\"" + word + "\" is not ok or fail");
    if (!when.empty() && when != IF_WAITING) return StepOutcome::failed("\"" + when + "\" is not " + IF_WAITING);
    auto* store = platform::StoreBilling::getInstance().recorder();
    if (store && store->answerPurchase(word == "ok")) return StepOutcome::done();
    // Reached without a recorder or without a waiting purchase. `native purchase ok` leaves `when`
    // empty and fails here; `native purchase ok if-waiting` is done.
    return when.empty() ? StepOutcome::failed("no purchase is under way") : StepOutcome::done();
  });
}

// A banner that was never created and a missing recorder both read as "banner none"; "banner
// hidden" means it exists but is not visible.
std::string bannerLine() {
  const auto* banner = platform::AdBannerService::getInstance().recorder();
  if (!banner || !banner->exists()) return "banner none";
  return banner->visible() ? "banner shown" : "banner hidden";
}

// What the game has asked of the services so far, one record a line.
std::string describeServices() {
  std::ostringstream out;
  // The banner line is always present and comes first; every later record starts with its own line
  // break, so the text does not end in an empty line.
  out << bannerLine();
  if (auto* host = platform::NativeExtensions::getInstance().recorder()) {
    if (const auto context = host->context(TNK::CONTEXT_ID)) {
      for (const auto& call : context->calls()) {
        // One line per call with its arguments separated by spaces: an ad wall opened with the
        // default title reads "tnk ad_wall Free Bonus". Arguments are not quoted, so a space
        // inside one looks like a separator.
        out << "\ntnk " << call.name;
        for (const auto& argument : call.arguments) out << ' ' << argument;
      }
    }
  }
  if (auto* notifications = platform::LocalNotificationService::getInstance().recorder()) {
    // Lists what is pending at this moment, not everything ever scheduled.
    for (const auto& [id, pending] : notifications->pending()) {
      const auto& notice = pending.notification;
      out << "\nnotification " << id << " delay=" << notice.delaySeconds << " title=\"" << notice.title << "\" body=\""
          << notice.body << '"';
    }
  }
  // The game services are reached through their general backend, so the cast finds out whether it
  // is the recording one; with another backend the achievements are left out.
  if (auto* services = dynamic_cast<platform::RecordingGameServicesBackend*>(&platform::GameServices::getInstance().backend())) {
    for (const auto& id : services->unlocked()) out << "\nachievement " << id;
  }
  for (const auto& url : platform::SystemBrowser::getInstance().opened()) out << "\nbrowser " << url;
  // An empty clipboard gets no line.
  if (const std::string& copied = platform::Clipboard::getInstance().text(); !copied.empty()) out << "\nclipboard " << copied;
  return out.str();
}

}  // namespace

void addServiceScriptCommands(platform::ScriptCommands& commands) {
  // The handlers of the two commands declared with a second word check the argument count before
  // reading it, so that word may be left out.
  commands.add("native tnk", {ScriptArgument::Word, ScriptArgument::Word}, answerTnk, 1);
  commands.add("native video", {ScriptArgument::Word}, answerVideo);
  commands.add("native coins", {ScriptArgument::Number}, answerCoins);
  commands.add("native permission", {ScriptArgument::Word}, answerPermission);
  commands.add("native purchase", {ScriptArgument::Word, ScriptArgument::Word}, answerPurchase, 1);
  platform::ScriptProbes::getInstance().addPrinter(PRINTER, describeServices);
}

}  // namespace velku
