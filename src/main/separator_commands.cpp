// The separator between typed items: four radio items and four grouped buttons
// that always agree, the custom character and its dialog, and the typing speed.

#include "main_window.h"

#include "dialogs.h"

#include <QAction>
#include <QActionGroup>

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
    const QString c = FirstCodePoint(*chosen);
    // Plain joining: an "&" goes in as it is.
    m_ui.mitSeparatorCustom->setText(QStringLiteral("Use &Custom Char [ ") + c + QStringLiteral(" ]"));
    m_ui.tbbSeparatorCustom->setText(c);
}

TSeparator TfrmMain::CurrentSeparator() const
{
    if (m_ui.mitSeparatorTab->isChecked())
        return TSeparator::tab();
    if (m_ui.mitSeparatorReturn->isChecked())
        return TSeparator::returnKey();
    if (m_ui.mitSeparatorSpace->isChecked())
        return TSeparator::space();
    if (m_ui.mitSeparatorCustom->isChecked())
        return TSeparator::customChar(FirstCodePoint(m_ui.tbbSeparatorCustom->text()));
    return TSeparator::none();
}

TTypingSpeed TfrmMain::CurrentTypingSpeed() const
{
    if (m_ui.mitTypingSpeedSlower->isChecked())
        return TTypingSpeed::Slower;
    if (m_ui.mitTypingSpeedSlow->isChecked())
        return TTypingSpeed::Slow;
    return TTypingSpeed::Fastest;
}
