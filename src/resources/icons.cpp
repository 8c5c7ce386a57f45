/*
 * Supplies the program's icons, glyphs, pictures and drag cursor, all drawn from SVG files in the
 * compiled-in resources. Icons get an engine that holds only paths and sizes, so each request for
 * a pixmap is drawn for its own size and the present palette. The engine, the pictures and the
 * cursor all end in renderSvg, which recolours, renders and caches. The resources must be
 * registered before a path is read, so the entry points see to that first. The icon caches are
 * plain statics without a lock, meant for the GUI thread like the pixmaps themselves.
 */
#include "icons.h"

#include <QFile>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QScreen>
#include <QSvgRenderer>

#include <array>
#include <utility>

// Outside any namespace, as Q_INIT_RESOURCE requires: registers resources.qrc.
static void initVelloraResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace Icons {
namespace {

// The static's initialiser runs once, at the first call; the comma expression only gives it a
// value to hold.
void ensureResources()
{
    static const bool done = (initVelloraResources(), true);
    (void)done;
}

// The drawings' dark ink on transparent ground (arrows, separators, outlines of line
// glyphs). On a dark theme it is drawn in the palette's text colour instead, so these
// glyphs stay visible; marks drawn on filled shapes use another colour and stay as they are.
constexpr QLatin1StringView TemplateInk("#37414B");

// Text lighter than the window behind it means a dark theme. Text of lightness 240 on a window of
// 32 gives the text colour; dark text on a light window keeps the drawings' own ink.
QColor inkFor(const QPalette &palette)
{
    const QColor text = palette.color(QPalette::WindowText);
    if (text.lightness() > palette.color(QPalette::Window).lightness())
        return text;
    return QColor(TemplateInk);
}

// An unreadable file gives empty data, which the renderer then finds invalid.
QByteArray svgData(const QString &path, const QColor &ink)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray data = file.readAll();
    // A plain replacement of bytes, so it is case-sensitive: a drawing must spell the ink exactly
    // as TemplateInk does to be recoloured.
    if (ink != QColor(TemplateInk))
        data.replace(QByteArray(TemplateInk.data(), TemplateInk.size()), ink.name().toLatin1());
    return data;
}

// Renders an SVG into a pixmap of exactly `size` (the drawing keeps its aspect ratio,
// centred), cached in QPixmapCache.
QPixmap renderSvg(const QString &path, const QSize &size, QIcon::Mode mode = QIcon::Normal)
{
    if (size.isEmpty())
        return {};
    const bool disabled = mode == QIcon::Disabled;
    const QColor ink = qGuiApp ? inkFor(QGuiApplication::palette()) : QColor(TemplateInk);
    // Everything that changes the picture is in the key. With the ink in it, a change of theme
    // draws anew instead of finding the old colours. Modes other than Disabled look alike and
    // share an entry.
    const QString key = QStringLiteral("vellora-icon:%1:%2x%3:%4:%5")
                            .arg(path)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(disabled ? 1 : 0)
                            .arg(ink.name());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;

    QSvgRenderer renderer(svgData(path, ink));
    // A failure is not cached, so the next request tries again.
    if (!renderer.isValid())
        return {};
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is converted or moved from.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(image.rect()));
    }
    if (disabled) {
        // Greyed and faded, as a style would show a disabled icon.
        image = image.convertToFormat(QImage::Format_ARGB32);
        // The unpremultiplied format lets grey and alpha be changed apart. Black becomes 96 and
        // white 223, so contrast is halved; full alpha 255 becomes 114, and transparent pixels
        // stay transparent.
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int g = qGray(line[x]) / 2 + 96;
                line[x] = qRgba(g, g, g, qAlpha(line[x]) * 45 / 100);
            }
        }
    }
    pixmap = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

// A QIcon engine that draws the SVG at whatever size is asked, without relying on
// Qt's SVG icon-engine plugin being installed. Variants let a small hand-tuned
// drawing stand in for the full one up to a given size.
class SvgIconEngine final : public QIconEngine {
public:
    // Variants must be listed by rising upToExtent, since the first that fits is taken.
    struct Variant {
        int upToExtent; // used for requests whose larger side is at most this
        QString path;
    };

    // The variants must not be empty, as pathFor falls back on the last one. The first size sets
    // the proportions of all that is drawn.
    SvgIconEngine(QList<Variant> variants, QList<QSize> sizes)
        : m_variants(std::move(variants)), m_sizes(std::move(sizes))
    {
    }

    QIconEngine *clone() const override { return new SvgIconEngine(m_variants, m_sizes); }
    QString key() const override { return QStringLiteral("VelloraSvgIconEngine"); }
    bool isNull() override { return m_variants.isEmpty(); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return m_sizes; }

    // The largest size with the first size's proportions that fits the request, scaled up as well
    // as down: a 16x16 icon asked for at 40x24 gives 24x24.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        if (m_sizes.isEmpty())
            return size;
        return m_sizes.constFirst().scaled(size, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return renderSvg(pathFor(size), actualSize(size, mode, state), mode);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Drawn in device pixels and placed in logical ones, to stay sharp on a scaled display. At
        // a ratio of 2 a 16x16 icon is rendered at 32x32, and the variant is chosen by that 32.
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QSize logical = actualSize(rect.size(), mode, state);
        QPixmap pm = pixmap(logical * dpr, mode, state);
        // The pixmap is shared with the cache; setting a ratio detaches this copy, and the cached
        // one stays as it was.
        pm.setDevicePixelRatio(dpr);
        QRect target(QPoint(), logical);
        target.moveCenter(rect.center());
        painter->drawPixmap(target, pm);
    }

private:
    const QString &pathFor(const QSize &size) const
    {
        const int extent = qMax(size.width(), size.height());
        for (const Variant &v : m_variants) {
            if (extent <= v.upToExtent)
                return v.path;
        }
        return m_variants.constLast().path;
    }

    QList<Variant> m_variants;
    QList<QSize> m_sizes;
};

// The file is parsed here once to check it and learn its default size. The result is a null icon
// if it is invalid; otherwise the QIcon owns the engine.
QIcon makeIcon(const QString &path)
{
    ensureResources();
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    return QIcon(new SvgIconEngine({{INT_MAX, path}}, {renderer.defaultSize()}));
}

// Without a default case, a compiler can warn when TGlyph gains a value that has no path here.
QString glyphPath(TGlyph g)
{
    switch (g) {
    case TGlyph::SeparatorTab: return QStringLiteral(":/icons/glyph-separator-tab.svg");
    case TGlyph::SeparatorReturn: return QStringLiteral(":/icons/glyph-separator-return.svg");
    case TGlyph::SeparatorSpace: return QStringLiteral(":/icons/glyph-separator-space.svg");
    case TGlyph::SeparatorCustom: return QStringLiteral(":/icons/glyph-separator-custom.svg");
    case TGlyph::OpenNotepad: return QStringLiteral(":/icons/glyph-open-notepad.svg");
    case TGlyph::MinimizeTray: return QStringLiteral(":/icons/glyph-minimize-tray.svg");
    case TGlyph::NewData: return QStringLiteral(":/icons/glyph-new-data.svg");
    case TGlyph::DeleteData: return QStringLiteral(":/icons/glyph-delete-data.svg");
    case TGlyph::EditData: return QStringLiteral(":/icons/glyph-edit-data.svg");
    case TGlyph::SelectAllData: return QStringLiteral(":/icons/glyph-select-all-data.svg");
    case TGlyph::FindData: return QStringLiteral(":/icons/glyph-find-data.svg");
    case TGlyph::CloseGroups: return QStringLiteral(":/icons/glyph-close-groups.svg");
    case TGlyph::PinIn: return QStringLiteral(":/icons/glyph-pin-in.svg");
    case TGlyph::PinOut: return QStringLiteral(":/icons/glyph-pin-out.svg");
    }
    return {};
}

// Holds only while PinOut is the last value of TGlyph: glyph() returns an empty icon for anything
// beyond it.
constexpr int GlyphCount = int(TGlyph::PinOut) + 1;

} // namespace

// Made at first use and then kept; one that could not be made is still null and is tried again.
// The number is padded to two digits: tag 3 reads menu-03.svg.
QIcon menuImage(int tag)
{
    if (tag < 0 || tag >= MenuImageCount)
        return {};
    static std::array<QIcon, MenuImageCount> cache;
    if (cache[tag].isNull())
        cache[tag] = makeIcon(QStringLiteral(":/icons/menu-%1.svg").arg(tag, 2, 10, QLatin1Char('0')));
    return cache[tag];
}

// As menuImage, but the number in the file name is not padded: index 3 reads group-3.svg.
QIcon groupImage(int index)
{
    if (index < 0 || index >= GroupImageCount)
        return {};
    static std::array<QIcon, GroupImageCount> cache;
    if (cache[index].isNull())
        cache[index] = makeIcon(QStringLiteral(":/icons/group-%1.svg").arg(index));
    return cache[index];
}

QIcon glyph(TGlyph g)
{
    // The range is checked before the value is used as an index, since an enum can be cast from
    // any number.
    const int i = int(g);
    if (i < 0 || i >= GlyphCount)
        return {};
    static std::array<QIcon, GlyphCount> cache;
    if (cache[i].isNull())
        cache[i] = makeIcon(glyphPath(g));
    return cache[i];
}

QPixmap crosshair(qreal devicePixelRatio)
{
    ensureResources();
    // A ratio of zero or less counts as 1. At 2, the 16x16 crosshair is rendered at 32x32 pixels
    // and still measures 16x16 in the layout.
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    QPixmap pm = renderSvg(QStringLiteral(":/icons/crosshair.svg"), QSize(16, 16) * dpr);
    pm.setDevicePixelRatio(dpr);
    return pm;
}

namespace {
// A picture of `logical` size drawn sharp at the given device pixel ratio.
QPixmap pictureAt(const QString &path, QSize logical, qreal devicePixelRatio)
{
    ensureResources();
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    QPixmap pm = renderSvg(path, logical * dpr);
    pm.setDevicePixelRatio(dpr);
    return pm;
}
} // namespace

QPixmap aboutArtwork(qreal devicePixelRatio)
{
    return pictureAt(QStringLiteral(":/about/about-artwork.svg"), QSize(253, 234), devicePixelRatio);
}

QPixmap aboutPageCorner(qreal devicePixelRatio)
{
    return pictureAt(QStringLiteral(":/about/page-corner.svg"), QSize(40, 40), devicePixelRatio);
}

QIcon programIcon()
{
    ensureResources();
    // Requests up to 24 pixels get the small drawing, larger ones the full one. The sizes are
    // those offered to callers that ask; others are drawn too.
    static QIcon icon(new SvgIconEngine({{24, QStringLiteral(":/icons/app-16.svg")},
                                         {INT_MAX, QStringLiteral(":/icons/app.svg")}},
                                        {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48),
                                         QSize(64, 64), QSize(128, 128), QSize(256, 256)}));
    return icon;
}

QCursor dragMoveCursor()
{
    ensureResources();
    // Follows the primary screen's ratio at the time of the call, never below 1, so the pixmap has
    // at least 32x32 pixels.
    qreal dpr = 1.0;
    if (qGuiApp) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            dpr = qMax<qreal>(1.0, screen->devicePixelRatio());
    }
    QPixmap pm = renderSvg(QStringLiteral(":/icons/cursor-dragmove.svg"), QSize(32, 32) * dpr);
    pm.setDevicePixelRatio(dpr);
    // QCursor takes the hot spot in logical pixels (it divides its default hot spot by
    // the pixmap's ratio too).
    return QCursor(pm, 4, 1);
}

} // namespace Icons
