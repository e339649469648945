/*
 * Ties one use of a texture record to an object's lifetime, passing its queries on to that record.
 */
#include "data/asset/TextureHold.h"

#include "data/asset/TextureDataManager.h"
#include "data/asset/TextureValueObject.h"

namespace velku {

TextureHold::TextureHold(const std::string& domain, const std::string& filename)
    : record_(TextureDataManager::getInstance().findTextureByFilename(domain, filename)) {
  // The lookup creates missing records, so there is always one to use.
  record_->beginUsing();
}

void TextureHold::release() {
  if (!held_) return;
  // Makes a second release, such as the destructor's after an explicit one, do nothing.
  held_ = false;
  record_->endUsing();
}

std::shared_ptr<platform::Texture> TextureHold::texture() const { return record_->texture(); }

platform::Point TextureHold::offset() const { return record_->offset(); }

std::shared_ptr<platform::TextureAtlas> TextureHold::atlas() const { return record_->texAtlas(); }

}  // namespace velku
