#pragma once

#include <memory>
#include <string>

namespace rt {

struct PictureData;

// A shared, immutable picture (or the empty picture). Assigning one to an
// image shares the pixels; nothing is copied.
class Picture {
 public:
  Picture() = default;
  explicit Picture(std::shared_ptr<const PictureData> data) : data_(std::move(data)) {}

  bool empty() const { return data_ == nullptr; }
  int width() const;   // pixels; 0 for the empty picture
  int height() const;
  const PictureData* data() const { return data_.get(); }

  friend bool operator==(const Picture& a, const Picture& b) { return a.data_ == b.data_; }

 private:
  std::shared_ptr<const PictureData> data_;
};

// The picture file `name` from the game's picture folder, decoded once and shared.
// Throws FatalError naming the file and the folders looked in when it is missing.
Picture LoadPicture(const std::string& name);

}  // namespace rt
