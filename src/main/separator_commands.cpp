// The separator between typed items: four radio items and four grouped buttons
// that always agree, the custom character and its dialog, and the typing speed.

#include "main_window.h"

#include "dialogs.h"

#include <QAction>
#include <QActionGroup>

void TfrmMain::ConnectSeparatorCommands()
{
    for (QAction *control : separatorGroup->actions() + separatorButtonGroup->actions())
        connect(control, &QAction::triggered, this, [this, control] { mitSeparatorTabClick(control); });
    connect(mitSeparatorChangeCustom, &QAction::triggered, this, &TfrmMain::mitSeparatorChangeCustomClick);
}

void TfrmMain::mitSeparatorTabClick(QObject *sender)
{
    const QList<QAction *> items = {mitSeparatorTab, mitSeparatorReturn, mitSeparatorSpace, mitSeparatorCustom};
    const QList<QAction *> buttons = {tbbSeparatorTab, tbbSeparatorReturn, tbbSeparatorSpace, tbbSeparatorCustom};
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
    const std::optional<QString> chosen = TDialogs::current().askCustomCharacter(this, tbbSeparatorCustom->text());
    // Accepting an empty box keeps the character there was.
    if (!chosen || chosen->isEmpty())
        return;
    const QString c = FirstCodePoint(*chosen);
    // Plain joining: an "&" goes in as it is.
    mitSeparatorCustom->setText(QStringLiteral("Use &Custom Char [ ") + c + QStringLiteral(" ]"));
    tbbSeparatorCustom->setText(c);
}

TSeparator TfrmMain::CurrentSeparator() const
{
    if (mitSeparatorTab->isChecked())
        return TSeparator::tab();
    if (mitSeparatorReturn->isChecked())
        return TSeparator::returnKey();
    if (mitSeparatorSpace->isChecked())
        return TSeparator::space();
    if (mitSeparatorCustom->isChecked())
        return TSeparator::customChar(FirstCodePoint(tbbSeparatorCustom->text()));
    return TSeparator::none();
}

TTypingSpeed TfrmMain::CurrentTypingSpeed() const
{
    if (mitTypingSpeedSlower->isChecked())
        return TTypingSpeed::Slower;
    if (mitTypingSpeedSlow->isChecked())
        return TTypingSpeed::Slow;
    return TTypingSpeed::Fastest;
}
