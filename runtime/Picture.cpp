/*
 * Loads pictures from the application's resources, trying the @2x file first on a high-DPI screen
 * when the application supports it, then the plain file. Sizes come out in device-independent
 * pixels, and tests can redirect the folder and count loaded files.
 */
#include "runtime/Picture.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>

#include "runtime/Application.h"
#include "runtime/Testing.h"

namespace rt {

namespace {
QString resourceFolder = QStringLiteral(":/");
int filesRead = 0;

QPixmap Load(const QString& path, qreal ratio) {
  QPixmap pixmap;
  // A missing or unreadable file gives a null pixmap, which the caller takes as a cue to try the
  // next file; only successful loads are counted.
  if (!QFileInfo::exists(path) || !pixmap.load(path)) return {};
  ++filesRead;
  pixmap.setDevicePixelRatio(ratio);
  return pixmap;
}
}  // namespace

Picture::Picture(const QPixmap& pixmap) : pixmap_(std::make_unique<QPixmap>(pixmap)) {}
Picture::~Picture() = default;

int Picture::Width() const {
  return static_cast<int>(pixmap_->width() / pixmap_->devicePixelRatio());
}
int Picture::Height() const {
  return static_cast<int>(pixmap_->height() / pixmap_->devicePixelRatio());
}

std::shared_ptr<Picture> Picture::OpenFromApp(const std::string& name) {
  const QString file = resourceFolder + QString::fromStdString(name);
  QPixmap pixmap;
  if (Application::SupportsHiDPI() && qGuiApp && qGuiApp->devicePixelRatio() > 1.0) {
    const QFileInfo info(file);
    // The @2x file loads with ratio 2, so a file 200 pixels wide gives Width 100, the same as its
    // plain file.
    pixmap = Load(info.path() + '/' + info.completeBaseName() + "@2x." + info.suffix(), 2.0);
  }
  if (pixmap.isNull()) pixmap = Load(file, 1.0);
  if (pixmap.isNull()) return nullptr;
  return std::make_shared<Picture>(pixmap);
}

namespace testing {
void SetResourceFolder(const std::string& folder) {
  resourceFolder = folder.empty() ? QStringLiteral(":/") : QString::fromStdString(folder) + '/';
}
int PictureFilesRead() { return filesRead; }
}  // namespace testing

}  // namespace rt
