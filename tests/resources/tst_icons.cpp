// The compiled-in drawings: every image the program asks for exists, renders something,
// and the crosshair and drag cursor have the geometry the program relies on.
#include "icons.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QtTest>

namespace {

// Converting to ARGB32 first gives one known pixel layout, so qAlpha reads the same thing whatever
// format the pixmap was in. The scan stops at the first pixel that isn't fully transparent; an
// image without pixels skips both loops and yields false.
bool hasVisiblePixel(const QImage &image)
{
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 0)
                return true;
    return false;
}

// Weights blackness by opacity, so one number tells ink from both white and empty: opaque black
// gives 255, while opaque white and full transparency both give 0. Black at alpha 128 gives 128 *
// 255 / 255 = 128.
int darkness(QRgb c)
{
    return qAlpha(c) * (255 - qGray(c)) / 255;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name without that suffix.
class TstIcons : public QObject {
    Q_OBJECT

private slots:
    void icon_data();
    void icon();
    void menuImageOutOfRange_data();
    void menuImageOutOfRange();
    void groupImageOutOfRange();
    void iconIsCached();
    void disabledModeRenders();
    void lineGlyphsFollowADarkTheme();
    void crosshair();
    void crosshairHiDpi();
    void dragMoveCursor();
    void programIcon();
};

void TstIcons::icon_data()
{
    QTest::addColumn<QIcon>("icon");
    for (int tag = 0; tag < Icons::MenuImageCount; ++tag)
        QTest::addRow("menu %d", tag) << Icons::menuImage(tag);
    for (int i = 0; i < Icons::GroupImageCount; ++i)
        QTest::addRow("group %d", i) << Icons::groupImage(i);
    // This count holds only while PinOut is the last enumerator and the values run from 0 without
    // gaps. A glyph added after PinOut would get no row here.
    const int glyphCount = int(Icons::TGlyph::PinOut) + 1;
    for (int g = 0; g < glyphCount; ++g)
        QTest::addRow("glyph %d", g) << Icons::glyph(Icons::TGlyph(g));
}

void TstIcons::icon()
{
    QFETCH(QIcon, icon);
    QVERIFY(!icon.isNull());
    for (const int extent : {12, 16, 32}) {
        const QPixmap pm = icon.pixmap(QSize(extent, extent));
        QVERIFY2(!pm.isNull(), qPrintable(QString::number(extent)));
        // Fills the box along its longer side (a few glyphs are not square).
        QCOMPARE(qMax(pm.width(), pm.height()), extent);
        // In whole numbers the shorter side must reach at least 10 of 12, 14 of 16 and 28 of 32
        // pixels.
        QVERIFY(qMin(pm.width(), pm.height()) >= extent * 7 / 8);
        QVERIFY2(hasVisiblePixel(pm.toImage()), qPrintable(QString::number(extent)));
    }
}

void TstIcons::menuImageOutOfRange_data()
{
    QTest::addColumn<int>("tag");
    QTest::newRow("-1") << -1;
    // A fixed number, not MenuImageCount: once tag 30 gets a drawing, this row has to move, as
    // icon() wants every tag below the count to be non-null.
    QTest::newRow("30") << 30;
    QTest::newRow("1000") << 1000;
}

void TstIcons::menuImageOutOfRange()
{
    QFETCH(int, tag);
    QVERIFY(Icons::menuImage(tag).isNull());
}

void TstIcons::groupImageOutOfRange()
{
    QVERIFY(Icons::groupImage(-1).isNull());
    // Valid indexes end at GroupImageCount - 1, so the count itself is the first one past the end.
    QVERIFY(Icons::groupImage(Icons::GroupImageCount).isNull());
}

void TstIcons::iconIsCached()
{
    QCOMPARE(Icons::menuImage(5).cacheKey(), Icons::menuImage(5).cacheKey());
    // Without this check, one icon handed out for every tag would pass the comparison above.
    QVERIFY(Icons::menuImage(5).cacheKey() != Icons::menuImage(6).cacheKey());
}

void TstIcons::disabledModeRenders()
{
    const QIcon icon = Icons::menuImage(0);
    const QImage normal = icon.pixmap(QSize(16, 16)).toImage();
    const QImage disabled = icon.pixmap(QSize(16, 16), QIcon::Disabled).toImage();
    QCOMPARE(disabled.size(), QSize(16, 16));
    QVERIFY(hasVisiblePixel(disabled));
    QVERIFY(normal != disabled);
}

void TstIcons::lineGlyphsFollowADarkTheme()
{
    // The Tab separator arrow: its shaft runs along row 7 from x=1 to x=8.
    const auto shaft = [] { return Icons::menuImage(21).pixmap(QSize(16, 16)).toImage().pixel(4, 7); };
    // The lambda asks for the icon and renders it again on each call, so each sample shows the
    // palette in force at that moment.
    QVERIFY2(qGray(shaft()) < 100, "dark ink on a light theme");

    const QPalette original = QGuiApplication::palette();
    QPalette dark = original;
    dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    QGuiApplication::setPalette(dark);
    const QRgb onDark = shaft();
    // The palette belongs to the whole application, and a failing QVERIFY returns at once.
    // Restoring it before the checks keeps the dark colours out of later tests.
    QGuiApplication::setPalette(original);
    QVERIFY2(qGray(onDark) > 200, "light ink on a dark theme");
    // qGray ignores alpha, so opacity needs its own check.
    QCOMPARE(qAlpha(onDark), 255);
    QVERIFY2(qGray(shaft()) < 100, "dark again once the light theme is back");
}

void TstIcons::crosshair()
{
    const QPixmap pm = Icons::crosshair();
    QCOMPARE(pm.size(), QSize(16, 16));
    const QImage img = pm.toImage();
    QVERIFY2(darkness(img.pixel(8, 8)) > 200, "centre is dark");
    QCOMPARE(qAlpha(img.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(img.pixel(15, 15)), 0);
}

// Size and pixel() count device pixels: 16 logical pixels at ratio 2.0 make 32, and the centre
// moves from (8, 8) to (16, 16).
void TstIcons::crosshairHiDpi()
{
    const QPixmap pm = Icons::crosshair(2.0);
    QCOMPARE(pm.size(), QSize(32, 32));
    QCOMPARE(pm.devicePixelRatio(), 2.0);
    QCOMPARE(pm.deviceIndependentSize(), QSizeF(16, 16));
    QVERIFY(darkness(pm.toImage().pixel(16, 16)) > 200);
}

void TstIcons::dragMoveCursor()
{
    const QCursor cursor = Icons::dragMoveCursor();
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    QCOMPARE(cursor.hotSpot(), QPoint(4, 1));
    const QPixmap pm = cursor.pixmap();
    QCOMPARE(pm.deviceIndependentSize(), QSizeF(32, 32));
    const QImage img = pm.toImage();
    // The hot spot is in logical pixels but the image is in device pixels, so each position below
    // is multiplied by the ratio; at 2.0 the tip (4, 1) becomes (8, 2).
    const qreal dpr = pm.devicePixelRatio();
    // The arrow's tip: the hot spot pixel is (part) black, nothing above-left of the outline.
    const QPoint tip(qRound(4 * dpr), qRound(1 * dpr));
    QVERIFY2(darkness(img.pixel(tip)) > 64, "the hot spot is on the arrow's black tip");
    QCOMPARE(qAlpha(img.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(img.pixel(img.width() - 1, 0)), 0);
    // Below the tip the black arrow body goes on, with a white outline left of it.
    QVERIFY(darkness(img.pixel(qRound(5 * dpr), qRound(8 * dpr))) > 200);
    // Tested by alpha and gray apart, because darkness() is near 0 for a missing outline as well
    // as for a white one.
    const QRgb outline = img.pixel(qRound(3 * dpr), qRound(8 * dpr));
    QVERIFY(qAlpha(outline) > 200 && qGray(outline) > 200);
}

void TstIcons::programIcon()
{
    const QIcon icon = Icons::programIcon();
    QVERIFY(!icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (const int extent : {16, 32, 48, 64, 128, 256}) {
        QVERIFY2(sizes.contains(QSize(extent, extent)), qPrintable(QString::number(extent)));
        const QPixmap pm = icon.pixmap(QSize(extent, extent));
        QCOMPARE(pm.size(), QSize(extent, extent));
        // Opaque in the middle: the icon has a solid base, not just lines.
        QCOMPARE(qAlpha(pm.toImage().pixel(extent / 2, extent / 2)), 255);
    }
    // Small sizes use the hand-tuned 16 px drawing, larger ones the full drawing.
    QVERIFY(icon.pixmap(QSize(16, 16)).toImage() != icon.pixmap(QSize(32, 32)).toImage().scaled(16, 16));
}

// Pixmaps, cursors and palettes need a GUI application, which this macro creates before running
// the tests.
QTEST_MAIN(TstIcons)
#include "tst_icons.moc"
