#include "runtime/core/picture.h"

#include <map>

#include "runtime/core/asset_folder.h"
#include "runtime/core/picture_data.h"
#include "runtime/core/runtime.h"

namespace rt {

int Picture::width() const { return data_ ? data_->width : 0; }

int Picture::height() const { return data_ ? data_->height : 0; }

Picture LoadPicture(const std::string& name) {
  static std::map<std::string, Picture> cache;
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  Picture picture(CurrentHost().environment.ReadPicture(AssetFolder() / name));
  cache.emplace(name, picture);
  return picture;
}

}  // namespace rt
