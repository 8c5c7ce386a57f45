#include "custom_dialog.h"

#include "filling_types.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QValidator>
#include <QtMath>

#include <algorithm>

namespace {

// One character is one code point, so that a character outside the BMP stays
// whole; a second one typed or pasted in is dropped.
class TOneCodePoint : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override
    {
        const QString first = firstCodePoint(input);
        if (first.size() < input.size()) {
            input = first;
            pos = std::min<int>(pos, first.size());
        }
        return Acceptable;
    }
};

} // namespace

TfrmCustom::TfrmCustom(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmCustom"));
    setWindowTitle(tr("Custom character"));

    // The design's pixels are for an 8-point font, 13 pixels a line: they grow with
    // the desktop's font, and a text wider than its place widens it.
    const qreal scale = std::max<qreal>(1.0, QFontMetricsF(font()).height() / 13.0);
    auto px = [scale](int pixels) { return qRound(pixels * scale); };
    auto fitted = [](QWidget *widget, int width, int height) {
        return QSize(std::max(width, widget->sizeHint().width()), std::max(height, widget->sizeHint().height()));
    };

    lblCustomCaption = new QLabel(tr("Separator"), this);
    lblCustomCaption->setObjectName(QStringLiteral("lblCustomCaption"));
    const QSize label = fitted(lblCustomCaption, px(46), px(13));
    lblCustomCaption->setGeometry(px(8), px(8), label.width(), label.height());

    ediCustomChar = new QLineEdit(QStringLiteral(";"), this);
    ediCustomChar->setObjectName(QStringLiteral("ediCustomChar"));
    ediCustomChar->setGeometry(px(8), px(8) + label.height() + px(3), px(50), std::max(px(21), ediCustomChar->sizeHint().height()));
    ediCustomChar->setValidator(new TOneCodePoint(ediCustomChar));
    lblCustomCaption->setBuddy(ediCustomChar);

    pnlCustomTip = new QWidget(this);
    pnlCustomTip->setObjectName(QStringLiteral("pnlCustomTip"));
    pnlCustomTip->setEnabled(false);
    memCustomTip = new QPlainTextEdit(pnlCustomTip);
    memCustomTip->setObjectName(QStringLiteral("memCustomTip"));
    memCustomTip->setReadOnly(true);
    memCustomTip->setFrameShape(QFrame::NoFrame);
    memCustomTip->setFocusPolicy(Qt::NoFocus);
    memCustomTip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memCustomTip->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memCustomTip->setLineWrapMode(QPlainTextEdit::NoWrap);
    QPalette tipPalette = memCustomTip->palette();
    tipPalette.setColor(QPalette::Base, tipPalette.color(QPalette::Button));
    tipPalette.setColor(QPalette::Disabled, QPalette::Base, tipPalette.color(QPalette::Button));
    tipPalette.setColor(QPalette::Disabled, QPalette::Text, tipPalette.color(QPalette::Active, QPalette::Text));
    memCustomTip->setPalette(tipPalette);
    QFont tipFont(QStringLiteral("Arial"));
    tipFont.setPixelSize(9);
    memCustomTip->setFont(tipFont);
    //: Five lines of a narrow box; keep the breaks, each line short.
    const QStringList tip = tr("Tip: A semicolon (;) as a \nseparator is especially useful \nwhen dropping multiple email \n"
                               "addresses into a To-field in \nyour email-client.")
                                .split(QLatin1Char('\n'));
    memCustomTip->setPlainText(tip.join(QLatin1Char('\n')));
    // The memo's font is a pixel size of its own: its lines set its least size.
    const QFontMetrics tipMetrics(tipFont);
    const int margin = 2 * qCeil(memCustomTip->document()->documentMargin()) + 2;
    int tipWidth = 0;
    for (const QString &line : tip)
        tipWidth = std::max(tipWidth, tipMetrics.horizontalAdvance(line));
    const QSize memo(std::max(px(136), tipWidth + margin), std::max(px(66), int(tip.size()) * tipMetrics.lineSpacing() + margin));
    const int tipLeft = std::max(px(68), std::max(label.width(), ediCustomChar->width()) + px(8) + px(10));
    pnlCustomTip->setGeometry(tipLeft, px(8), memo.width() + 4, memo.height() + 4);
    memCustomTip->setGeometry(2, 2, memo.width(), memo.height());

    const int right = pnlCustomTip->geometry().right() + 1;
    const int bevelTop = std::max(px(86), pnlCustomTip->geometry().bottom() + 1 + px(8));
    auto *bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(px(8), bevelTop, right - px(8), 2);

    btnOkay = new QPushButton(tr("&Accept"), this);
    btnOkay->setObjectName(QStringLiteral("btnOkay"));
    btnOkay->setDefault(true);
    connect(btnOkay, &QPushButton::clicked, this, &QDialog::accept);
    btnCancel = new QPushButton(tr("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Two buttons of one size share the row below the bevel.
    const int gap = px(8);
    const QSize button = fitted(btnOkay, (right - px(8) - gap) / 2, px(25)).expandedTo(fitted(btnCancel, 0, 0));
    const int buttonsTop = bevelTop + px(8);
    btnOkay->setGeometry(px(8), buttonsTop, button.width(), button.height());
    btnCancel->setGeometry(px(8) + button.width() + gap, buttonsTop, button.width(), button.height());

    setFixedSize(std::max({px(216), right + px(8), btnCancel->geometry().right() + 1 + px(8)}),
                 std::max(px(127), buttonsTop + button.height() + px(8)));

    setTabOrder(ediCustomChar, btnOkay);
    setTabOrder(btnOkay, btnCancel);
    ediCustomChar->setFocus();
}
