// Draws the logo and the three picture buttons, each at 1x and @2x, and the
// application icon from the logo at the hicolor sizes under icons/.
// Build and run from the repository root:
//   g++ -std=c++20 -fPIC -Wall -Wextra -Wpedantic resources/draw/draw_pictures.cpp $(pkg-config
//   --cflags --libs Qt6Gui) -o /tmp/draw_pictures && /tmp/draw_pictures resources

#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <array>
#include <cstdio>
#include <functional>

namespace {

const QColor navy(0x00, 0x00, 0x80);

// Logical (1x) sizes; the @2x files are the same drawing at double scale.
constexpr QSize logoSize(140, 140);
constexpr QSize buttonSize(98, 48);

using Drawer = std::function<void(QPainter &, qreal scale)>;

bool writePair(const QDir &dir, const QString &name, QSize logical, const Drawer &draw) {
  for (const int scale : {1, 2}) {
    QImage image(logical * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
      QPainter p(&image);
      p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                       QPainter::SmoothPixmapTransform);
      draw(p, scale);
    }
    const QString file = dir.filePath(scale == 1 ? name + ".png" : name + "@2x.png");
    if (!image.save(file, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
      return false;
    }
  }
  return true;
}

// Below this many pixels the logo's axes, eleven dots and thin line blur
// into a smudge, so the icon keeps only the tile, a few big dots and a bold line.
constexpr int smallIconLimit = 48;

void drawSimpleEmblem(QPainter &p) {
  // No axes: at this size they would only be a grey haze along two edges.
  // The dots alternate sides of the line, just far enough to stay separate from it.
  const std::array<QPointF, 5> points{{{40, 68}, {56, 108}, {70, 46}, {86, 86}, {102, 22}}};
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  for (const QPointF &pt : points) p.drawEllipse(pt, 10, 10);

  p.setPen(QPen(QColor(0xFF, 0xC2, 0x33), 14, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(32, 100), QPointF(108, 44));
}

// Draws the emblem on the logo's 140 x 140 grid, scaled to the target.
void drawEmblem(QPainter &p, qreal scale, bool simple) {
  p.scale(scale, scale);

  // A small inset keeps the anti-aliased edge inside the image. Small icons
  // instead put the edge on whole device pixels, where a fractional inset
  // would leave a washed-out rim a pixel wide.
  const qreal device = 1 / scale;
  const QRectF tile = simple ? QRectF(0.5 * device, 0.5 * device, 140 - device, 140 - device)
                             : QRectF(5, 5, 130, 130);
  QLinearGradient face(tile.topLeft(), tile.bottomRight());
  face.setColorAt(0.0, QColor(0x24, 0x36, 0xB0));
  face.setColorAt(1.0, QColor(0x00, 0x00, 0x6A));
  p.setPen(QPen(QColor(0x00, 0x00, 0x50), simple ? device : 1.5));
  p.setBrush(face);
  p.drawRoundedRect(tile, 26, 26);

  if (simple) {
    drawSimpleEmblem(p);
    return;
  }

  // Faint axes so the dots read as a scatter plot rather than decoration.
  QPen axis(QColor(255, 255, 255, 110), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(axis);
  p.setBrush(Qt::NoBrush);
  QPainterPath axes;
  axes.moveTo(30, 28);
  axes.lineTo(30, 110);
  axes.lineTo(112, 110);
  p.drawPath(axes);

  // Points scattered around the fitted line drawn below, loose enough
  // that most of them stay clear of it.
  const std::array<QPointF, 11> points{{
      {42, 86},
      {47, 102},
      {54, 93},
      {59, 76},
      {65, 88},
      {71, 68},
      {77, 80},
      {83, 56},
      {89, 70},
      {96, 46},
      {103, 59},
  }};
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  for (const QPointF &pt : points) p.drawEllipse(pt, 4.6, 4.6);

  // The regression line goes on top so it stays unbroken.
  p.setPen(QPen(QColor(0xFF, 0xC2, 0x33), 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(36, 99.5), QPointF(108, 47.5));
}

void drawLogo(QPainter &p, qreal scale) { drawEmblem(p, scale, false); }

bool writeIcons(const QDir &dir) {
  for (const int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
    const QString sub = QStringLiteral("icons/hicolor/%1x%1/apps").arg(size);
    if (!dir.mkpath(sub)) {
      std::fprintf(stderr, "cannot create %s\n", qPrintable(dir.filePath(sub)));
      return false;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
      QPainter p(&image);
      p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
      drawEmblem(p, size / qreal(logoSize.width()), size < smallIconLimit);
    }
    const QString file = dir.filePath(sub + QStringLiteral("/trulinex.png"));
    if (!image.save(file, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
      return false;
    }
  }
  return true;
}

struct ButtonStyle {
  QColor top;
  QColor bottom;
  QColor border;
  QColor highlight;
  QColor text;
};

const ButtonStyle primary{QColor(0x33, 0x47, 0xB8), QColor(0x00, 0x00, 0x80),
                          QColor(0x00, 0x00, 0x4A), QColor(255, 255, 255, 70), Qt::white};
const ButtonStyle secondary{QColor(0xFF, 0xFF, 0xFF), QColor(0xD8, 0xDF, 0xF0),
                            QColor(0x7C, 0x87, 0xB6), QColor(255, 255, 255, 200), navy};

QFont buttonFont(qreal pixelSize) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setPixelSize(qRound(pixelSize));
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

// One text size for every button keeps them matching; it is the largest
// size at which the widest word still leaves a margin on both sides at 1x.
int sharedButtonPixelSize() {
  const qreal room = buttonSize.width() - 2 * 12;
  int size = 18;
  while (size > 8) {
    qreal widest = 0;
    for (const char *word : {"Compute", "Help", "Clear"})
      widest = qMax(widest,
                    QFontMetricsF(buttonFont(size)).horizontalAdvance(QString::fromLatin1(word)));
    if (widest <= room) break;
    --size;
  }
  return size;
}

void drawButton(QPainter &p, qreal scale, const QString &word, const ButtonStyle &style,
                int pixelSize) {
  // Half-pixel offsets put the 1px border on whole pixels at 1x, 2px at @2x.
  const QRectF body(0.5, 0.5, buttonSize.width() - 1.0, buttonSize.height() - 1.0);
  const qreal radius = 9;

  p.save();
  p.scale(scale, scale);
  QLinearGradient face(body.topLeft(), body.bottomLeft());
  face.setColorAt(0.0, style.top);
  face.setColorAt(1.0, style.bottom);
  p.setPen(QPen(style.border, 1));
  p.setBrush(face);
  p.drawRoundedRect(body, radius, radius);

  // A thin inner highlight along the top gives the face a slight bevel.
  p.setPen(QPen(style.highlight, 1));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(radius, 1.5), QPointF(body.right() - radius, 1.5));
  p.restore();

  // Text is laid out in device pixels so glyphs stay sharp at each scale.
  p.setFont(buttonFont(pixelSize * scale));
  p.setPen(style.text);
  const QRectF deviceBody(0, 0, buttonSize.width() * scale, buttonSize.height() * scale);
  p.drawText(deviceBody, Qt::AlignCenter, word);
}

}  // namespace

int main(int argc, char *argv[]) {
  // Nothing is shown on screen, so no display should be required.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!dir.exists()) {
    std::fprintf(stderr, "no such folder: %s\n", argv[1]);
    return 2;
  }

  const int textSize = sharedButtonPixelSize();
  const auto button = [textSize](const QString &word, const ButtonStyle &style) {
    return [word, &style, textSize](QPainter &p, qreal scale) {
      drawButton(p, scale, word, style, textSize);
    };
  };

  bool ok = writePair(dir, QStringLiteral("title2"), logoSize, drawLogo);
  ok = writePair(dir, QStringLiteral("Compute"), buttonSize,
                 button(QStringLiteral("Compute"), primary)) &&
       ok;
  // The help button's picture is the one the window loads as Info.png.
  ok = writePair(dir, QStringLiteral("Info"), buttonSize,
                 button(QStringLiteral("Help"), secondary)) &&
       ok;
  ok = writePair(dir, QStringLiteral("Clear"), buttonSize,
                 button(QStringLiteral("Clear"), secondary)) &&
       ok;
  ok = writeIcons(dir) && ok;
  return ok ? 0 : 1;
}
