/*
 * Runs a single bottom banner on top of the platform's banner backend. The flag hasBanner_ ties
 * the methods together: creation sets it, showing and hiding need it, and destruction clears it,
 * so that a banner can be created again. The placeholder texture stays in use for as long as the
 * banner exists.
 */
#include "ad/ADMobManager.h"

#include "data/MilestoneConst.h"
#include "data/TimeManager.h"

#include "ad/AdmobContext.h"
#include "data/asset/SWFDomains.h"
#include "data/asset/TextureDataManager.h"
#include "data/asset/TextureValueObject.h"
#include "platform/app/DisplayList.h"
#include "platform/app/NativeStage.h"
#include "platform/core/Logger.h"
#include "platform/display/Image.h"
#include "platform/native/AdBanner.h"
#include "view/NativeStageHolder.h"

namespace velku {

namespace {

constexpr const char* TAG = "admob";

platform::AdBanner& banner() { return platform::AdBannerService::getInstance().backend(); }

// Gives nullptr while there is no native stage or it has no display list yet.
platform::Stage* stage() {
  platform::NativeStage* native = NativeStageHolder::getInstance().stage;
  platform::DisplayList* displayList = native ? native->displayList() : nullptr;
  return displayList ? &displayList->stage() : nullptr;
}

}  // namespace

void ADMobManager::startApplication() {
  if (!banner().isSupported()) return;
  const std::string applicationId = AdmobContext::storeApplicationId();
  if (applicationId.empty()) {
    platform::logInfo(TAG, "advertising not started: no store application id is set");
    return;
  }
  banner().initialize(applicationId);
}

// Any positive milestone counts as ad-free; 0 does not.
bool ADMobManager::isAdFree() { return TimeManager::getInstance().getMilestone(MilestoneConst::AD_FREE_TIME) > 0; }

void ADMobManager::showAdBottomCenter() {
  if (hasBanner_ || !banner().isSupported() || isAdFree()) return;
  const std::string unit = AdmobContext::AD_BOTTOM_BANNER_UNIT();
  if (unit.empty()) {
    platform::logInfo(TAG, "no banner: its ad unit is not set");
    return;
  }
  placeholder_ = TextureDataManager::getInstance().findTextureByFilename(SWFDomains::USER_INTERFACE, PLACEHOLDER);
  std::shared_ptr<platform::Image> picture;
  if (placeholder_->doesAssetExist()) {
    // Marks the texture as in use before its picture is taken; releasePlaceholder() ends that use.
    placeholder_->beginUsing();
    picture = std::make_shared<platform::Image>(placeholder_->texture());
  } else {
    // Dropped because beginUsing() was not called: a placeholder_ that is still set tells
    // releasePlaceholder() to call endUsing(). The banner is then created with a null picture.
    placeholder_.reset();
  }
  banner().create({unit, stage(), picture});
  banner().load();
  banner().show();
  hasBanner_ = true;
}

void ADMobManager::showAdBanner() {
  // AdmobContext::isAd is a constant true, so the other two conditions decide. A player who
  // becomes ad-free can still have an existing banner hidden, but not shown again.
  if (AdmobContext::isAd && hasBanner_ && !isAdFree()) banner().show();
}

void ADMobManager::hideAdBanner() {
  if (hasBanner_) banner().hide();
}

void ADMobManager::destroyAd() {
  if (!hasBanner_) return;
  banner().destroy();
  hasBanner_ = false;
  // Comes after the backend has destroyed the banner, which was given a picture made from this
  // texture.
  releasePlaceholder();
}

void ADMobManager::releasePlaceholder() {
  if (placeholder_) placeholder_->endUsing();
  placeholder_.reset();
}

}  // namespace velku
