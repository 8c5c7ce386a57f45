// The separator between typed items: four radio items and four grouped buttons
// that always agree, the custom character and its dialog, and the typing speed.

#include "main_window.h"

#include "dialogs.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

void TfrmMain::mitSeparatorTabClick(QObject *sender)
{
    const QList<QAction *> items = m_ui.separatorGroup->actions();
    const QList<QAction *> buttons = m_ui.separatorButtonGroup->actions();
    if (auto *item = qobject_cast<QAction *>(sender); item && items.contains(item)) {
        item->setChecked(true);
        for (qsizetype i = 0; i < items.size(); ++i)
            if (items.at(i)->isChecked())
                buttons.at(i)->setChecked(true);
    } else if (item && buttons.contains(item)) {
        item->setChecked(true);
        for (qsizetype i = 0; i < buttons.size(); ++i)
            if (buttons.at(i)->isChecked())
                items.at(i)->setChecked(true);
    }
}

void TfrmMain::mitSeparatorChangeCustomClick()
{
    const std::optional<QString> chosen = TDialogs::current().askCustomCharacter(this, m_ui.tbbSeparatorCustom->text());
    // Accepting an empty box keeps the character there was.
    if (!chosen || chosen->isEmpty())
        return;
    ShowCustomCharacter(firstCodePoint(*chosen));
}

namespace {

// The stored form of the menu's caption, not the one shown.
const QString CustomCaptionStart = QStringLiteral("Use &Custom Char [ ");
const QString CustomCaptionEnd = QStringLiteral(" ]");

QString escapedMnemonic(QString c)
{
    return c.replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace

// The button's text is the character; the captions show it as it is typed, an
// "&" too, which would otherwise mark a mnemonic.
void TfrmMain::ShowCustomCharacter(const QString &c)
{
    const QString shown = escapedMnemonic(c);
    //: %1 is the custom character typed between the texts.
    m_ui.mitSeparatorCustom->setText(tr("Use &Custom Char [ %1 ]").arg(shown));
    m_ui.tbbSeparatorCustom->setText(c);
    m_ui.tbbSeparatorCustom->setIconText(shown);
}

QString TfrmMain::StoredCustomCaption() const
{
    return CustomCaptionStart + escapedMnemonic(m_ui.tbbSeparatorCustom->text()) + CustomCaptionEnd;
}

// The store trims what it keeps, so a blank character comes back as an empty
// button caption; the menu's caption read from the store still holds it between
// its brackets.
void TfrmMain::RestoreCustomCharacter()
{
    QString c = firstCodePoint(m_ui.tbbSeparatorCustom->text());
    const QString caption = m_ui.mitSeparatorCustom->text();
    if (c.isEmpty() && caption.startsWith(CustomCaptionStart) && caption.endsWith(CustomCaptionEnd)) {
        QString inside = caption.mid(CustomCaptionStart.size(),
                                     caption.size() - CustomCaptionStart.size() - CustomCaptionEnd.size());
        c = firstCodePoint(inside.replace(QLatin1String("&&"), QLatin1String("&")));
    }
    ShowCustomCharacter(c.isEmpty() ? QStringLiteral(";") : c);
}

Separator TfrmMain::CurrentSeparator() const
{
    if (m_ui.mitSeparatorTab->isChecked())
        return Separator::tab();
    if (m_ui.mitSeparatorReturn->isChecked())
        return Separator::returnKey();
    if (m_ui.mitSeparatorSpace->isChecked())
        return Separator::space();
    if (m_ui.mitSeparatorCustom->isChecked())
        return Separator::customChar(firstCodePoint(m_ui.tbbSeparatorCustom->text()));
    return Separator::none();
}

TypingSpeed TfrmMain::CurrentTypingSpeed() const
{
    if (m_ui.mitTypingSpeedSlower->isChecked())
        return TypingSpeed::Slower;
    if (m_ui.mitTypingSpeedSlow->isChecked())
        return TypingSpeed::Slow;
    return TypingSpeed::Fastest;
}

int TfrmMain::CurrentPauseBetweenFieldsMs() const
{
    for (QAction *item : m_ui.mitPauseBetweenFields->actions())
        if (item->isChecked())
            return item->data().toInt();
    return 0;
}
