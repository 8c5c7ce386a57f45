#include "about_box.h"

#include "about_texts.h"
#include "cls_HyperLink.h"
#include "icons.h"
#include "product_pages.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>

namespace {

QFont formFont(int points, bool bold = false)
{
    QFont font(QStringLiteral("MS Sans Serif"), points);
    font.setBold(bold);
    return font;
}

QFont arial(int points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"), points);
    font.setBold(bold);
    return font;
}

// A label that sizes itself to its text, at its place on the form.
QLabel *makeLabel(QWidget *form, const char *name, QPoint at, const QFont &font, const QString &text = {})
{
    auto *label = new QLabel(text, form);
    label->setObjectName(QLatin1String(name));
    // Plain text keeps Qt from guessing that a caption with markup-like characters is rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->move(at);
    label->adjustSize();
    return label;
}

QLabel *makePicture(QWidget *form, const char *name, QPoint at, const QPixmap &picture)
{
    auto *image = new QLabel(form);
    image->setObjectName(QLatin1String(name));
    image->setPixmap(picture);
    // The size is in logical pixels: a 52 pixel wide pixmap with a device ratio of 2 takes 26 on
    // the form, so sharper artwork does not move or outgrow its place.
    image->setGeometry(QRect(at, picture.deviceIndependentSize().toSize()));
    return image;
}

void setCaption(QLabel *label, const QString &caption)
{
    label->setText(caption);
    // No layout resizes the label, so without this a longer caption, such as "Special thanks to"
    // after "Homepage", would be cut at the old width.
    label->adjustSize();
}

} // namespace

TfrmAbout::TfrmAbout(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                         | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About Vellora Manager"));
    setFixedSize(269, 250);
    setFont(formFont(8));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    const qreal ratio = devicePixelRatioF();
    imgAbout = makePicture(this, "imgAbout", {8, 8}, Icons::aboutArtwork(ratio));
    imgShiftCaptions = makePicture(this, "imgShiftCaptions", {229, 210}, Icons::aboutPageCorner(ratio));
    imgShiftCaptions->setCursor(Qt::PointingHandCursor);
    imgShiftCaptions->setProperty("tag", 1);
    lblProgramAuthor = makeLabel(this, "lblProgramAuthor", {88, 150}, formFont(8, true));
    lblReleaseVersionAndDate = makeLabel(this, "lblReleaseVersionAndDate", {88, 190}, formFont(6));
    lblProgramNameCaption =
        makeLabel(this, "lblProgramNameCaption", {81, 135}, arial(7), tr("Program Author"));
    lblReleaseDateCaption =
        makeLabel(this, "lblReleaseDateCaption", {81, 175}, arial(7), tr("Version & Release Date"));
    for (QLabel *caption : {lblProgramNameCaption, lblReleaseDateCaption}) {
        QPalette black = caption->palette();
        black.setColor(QPalette::WindowText, Qt::black);
        caption->setPalette(black);
    }

    // Read as from the form's resource, so they get their popup.
    hrlEmail = new THyperLink(this);
    hrlEmail->setObjectName(QStringLiteral("hrlEmail"));
    hrlEmail->BeginLoading();
    hrlEmail->setGeometry(84, 190, 120, 17);
    hrlEmail->SetLinkType(TLinkType::ltEmail);
    hrlEmail->SetTransparent(false);
    hrlEmail->SetShowHint(false);
    hrlEmail->SetAlias(ProductPages::AuthorEmail);
    hrlEmail->SetCaption(ProductPages::AuthorEmail + AboutTexts::MailSubject);
    hrlEmail->hide();
    hrlEmail->Loaded();

    hrlURL = new THyperLink(this);
    hrlURL->setObjectName(QStringLiteral("hrlURL"));
    hrlURL->BeginLoading();
    hrlURL->setGeometry(84, 150, 177, 16);
    hrlURL->SetLinkType(TLinkType::ltHttp);
    hrlURL->SetTransparent(false);
    hrlURL->setFont(arial(7));
    hrlURL->SetShowHint(false);
    hrlURL->SetAlias(ProductPages::HomePage);
    hrlURL->SetCaption(ProductPages::HomePage.mid(THyperLink::LinkPrefixes(TLinkType::ltHttp).size()));
    hrlURL->hide();
    hrlURL->Loaded();

    lblPage = makeLabel(this, "lblPage", {260, 234}, arial(8, true), QStringLiteral("1"));
    lblPage->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblPage->setGeometry(260, 234, 6, 14);
    QPalette red = lblPage->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    lblPage->setPalette(red);
    lblPage->setCursor(Qt::PointingHandCursor);
    for (QWidget *pressable : {static_cast<QWidget *>(imgShiftCaptions), static_cast<QWidget *>(lblPage)})
        pressable->installEventFilter(this);

    pnlThanks = new QWidget(this);
    pnlThanks->setObjectName(QStringLiteral("pnlThanks"));
    pnlThanks->setGeometry(86, 150, 120, 60);
    pnlThanks->setAutoFillBackground(true);
    // Disabled, so that the names can be read but not focused or changed.
    pnlThanks->setEnabled(false);
    Memo1 = new QPlainTextEdit(pnlThanks);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(0, 0, 120, 60);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setFont(formFont(8));
    Memo1->setPlainText(AboutTexts::Thanked.join(QLatin1Char('\n')));
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Black on white although disabled: the panel is off only to keep the names as they are.
    QPalette names = Memo1->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        names.setColor(group, QPalette::Base, Qt::white);
        names.setColor(group, QPalette::Text, Qt::black);
    }
    Memo1->setPalette(names);
    pnlThanks->setPalette(names);
    pnlThanks->hide();
}

int TfrmAbout::Page() const
{
    // A tag that is missing or not a number reads as 0, which the page switch handles in its
    // default branch.
    return imgShiftCaptions->property("tag").toInt();
}

// Records and displays the number only. The caller has to have switched the widgets itself.
void TfrmAbout::SetPage(int page)
{
    imgShiftCaptions->setProperty("tag", page);
    lblPage->setText(QString::number(page));
}

void TfrmAbout::imgShiftCaptionsMouseDown()
{
    switch (Page()) {
    case 1:
        setCaption(lblProgramNameCaption, tr("Homepage"));
        lblProgramAuthor->hide();
        hrlURL->show();
        setCaption(lblReleaseDateCaption, tr("Email"));
        lblReleaseVersionAndDate->hide();
        hrlEmail->show();
        SetPage(2);
        break;
    case 2:
        setCaption(lblProgramNameCaption, tr("Special thanks to"));
        lblProgramAuthor->hide();
        hrlURL->hide();
        setCaption(lblReleaseDateCaption, QString());
        lblReleaseVersionAndDate->hide();
        hrlEmail->hide();
        pnlThanks->show();
        SetPage(3);
        break;
    default:
        pnlThanks->hide();
        setCaption(lblProgramNameCaption, tr("Program Author"));
        hrlURL->hide();
        lblProgramAuthor->show();
        setCaption(lblReleaseDateCaption, tr("Version & Release Date"));
        hrlEmail->hide();
        lblReleaseVersionAndDate->show();
        SetPage(1);
        break;
    }
}

void TfrmAbout::FormKeyPress(QChar key)
{
    if (key == QLatin1Char(' '))
        imgShiftCaptionsMouseDown();
}

void TfrmAbout::keyPressEvent(QKeyEvent *event)
{
    // Keys such as Shift or the arrows carry no text, and at(0) must not be called on an empty
    // string.
    if (!event->text().isEmpty())
        FormKeyPress(event->text().at(0));
    // Passed on even after Space has turned the page, so QDialog still handles its own keys, such
    // as Escape to close.
    QDialog::keyPressEvent(event);
}

bool TfrmAbout::eventFilter(QObject *watched, QEvent *event)
{
    // Matches a press of any mouse button, and returning true ends its handling here. Other events
    // of the two labels go on to QDialog.
    if (event->type() == QEvent::MouseButtonPress && (watched == imgShiftCaptions || watched == lblPage)) {
        imgShiftCaptionsMouseDown();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmAbout::showEvent(QShowEvent *event)
{
    // Centring happens at each show, so a position the user dragged the box to is not kept for the
    // next one. With an available area of 1920 by 1040 at the origin, the centres are (959, 519)
    // and (134, 124), which puts the box at (825, 395).
    QDialog::showEvent(event);
    if (const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}
