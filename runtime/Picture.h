#pragma once
// Pictures shipped among the application's resources.

#include <memory>
#include <string>

class QPixmap;

namespace rt {

class Picture {
 public:
  explicit Picture(const QPixmap& pixmap);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  // In device-independent pixels, whichever file was loaded.
  int Width() const;
  int Height() const;
  const QPixmap& Pixmap() const { return *pixmap_; }

  // The picture of that file name, its @2x file on a high-DPI screen; nullptr when the
  // application has no such picture.
  static std::shared_ptr<Picture> OpenFromApp(const std::string& name);

 private:
  std::unique_ptr<QPixmap> pixmap_;
};

}  // namespace rt
