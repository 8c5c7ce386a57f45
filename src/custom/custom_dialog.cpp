#include "custom_dialog.h"

#include "filling_types.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QValidator>

#include <algorithm>

namespace {

// One character is one code point, so that a character outside the BMP stays
// whole; a second one typed or pasted in is dropped.
class TOneCodePoint : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override
    {
        const QString first = FirstCodePoint(input);
        if (first.size() < input.size()) {
            input = first;
            pos = std::min<int>(pos, first.size());
        }
        return Acceptable;
    }
};

} // namespace

TfrmCustom::TfrmCustom(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmCustom"));
    setWindowTitle(QStringLiteral("Custom character"));
    setFixedSize(216, 127);

    lblCustomCaption = new QLabel(QStringLiteral("Separator"), this);
    lblCustomCaption->setObjectName(QStringLiteral("lblCustomCaption"));
    lblCustomCaption->setGeometry(8, 8, 56, 13);

    ediCustomChar = new QLineEdit(QStringLiteral(";"), this);
    ediCustomChar->setObjectName(QStringLiteral("ediCustomChar"));
    ediCustomChar->setGeometry(8, 24, 50, 21);
    ediCustomChar->setValidator(new TOneCodePoint(ediCustomChar));
    lblCustomCaption->setBuddy(ediCustomChar);

    pnlCustomTip = new QWidget(this);
    pnlCustomTip->setObjectName(QStringLiteral("pnlCustomTip"));
    pnlCustomTip->setGeometry(68, 8, 140, 70);
    pnlCustomTip->setEnabled(false);
    memCustomTip = new QPlainTextEdit(pnlCustomTip);
    memCustomTip->setObjectName(QStringLiteral("memCustomTip"));
    memCustomTip->setGeometry(2, 2, 136, 66);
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
    memCustomTip->setPlainText(QStringLiteral("Tip: A semicolon (;) as a \nseparator is especially useful \nwhen dropping "
                                              "multiple email \naddresses into a To-field in \nyour email-client."));

    auto *bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(8, 86, 200, 2);

    btnOkay = new QPushButton(QStringLiteral("&Accept"), this);
    btnOkay->setObjectName(QStringLiteral("btnOkay"));
    btnOkay->setGeometry(8, 94, 96, 25);
    btnOkay->setDefault(true);
    connect(btnOkay, &QPushButton::clicked, this, &QDialog::accept);

    btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(112, 94, 96, 25);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(ediCustomChar, btnOkay);
    setTabOrder(btnOkay, btnCancel);
    ediCustomChar->setFocus();
}
