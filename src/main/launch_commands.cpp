// The work the window hands to other programs: a data item's web address, the
// home page, a mail to the author, the text editor and the help book. A refused
// launch is reported with the launcher's code; an accepted one is not followed.

#include "main_window.h"

#include "data_list.h"
#include "dialogs.h"
#include "help_book.h"
#include "product_pages.h"
#include "shell_launch.h"

#include <QAction>
#include <QUrl>

namespace {

QString browserFailure(int code)
{
    return TfrmMain::tr("Could not execute default browser.\nError: %1").arg(code);
}

} // namespace

void TfrmMain::ConnectLaunches()
{
    m_ui.ltvData->onDoubleClick = [this] { ltvDataDblClick(); };
}

void TfrmMain::ltvDataDblClick()
{
    // The first selected in list order, which need not be the one clicked.
    const QListWidgetItem *item = nullptr;
    for (int i = 0; i < m_ui.ltvData->count() && !item; ++i)
        if (m_ui.ltvData->item(i)->isSelected())
            item = m_ui.ltvData->item(i);
    if (!item || !m_ui.mitLaunchURL->isChecked())
        return;
    const QString caption = item->text();
    if (!caption.startsWith(QLatin1String("http://"), Qt::CaseSensitive)
        && !caption.startsWith(QLatin1String("https://"), Qt::CaseSensitive))
        return;
    if (const int code = ShellLaunch(caption); code <= 32)
        TDialogs::current().showError(this, browserFailure(code));
}

void TfrmMain::mitHomepageClick()
{
    if (const int code = ShellLaunch(ProductPages::HomePage); code <= 32)
        TDialogs::current().showError(this, browserFailure(code) + QLatin1Char('\n') + ProductPages::HomePage);
}

void TfrmMain::mitEmailClick()
{
    if (const int code = ShellLaunch(ProductPages::MailLink); code <= 32)
        TDialogs::current().showError(this, tr("Could not execute mail client.\nError: %1").arg(code) + QLatin1Char('\n')
                                                + ProductPages::AuthorEmail);
}

void TfrmMain::mitOpenNotepadClick()
{
    if (const TEditorLaunch launch = LaunchTextEditor(); launch.code <= 32)
        TDialogs::current().showError(this, tr("Could not execute \"%1\".\nError: %2").arg(launch.program).arg(launch.code));
}

void TfrmMain::mitContentsClick()
{
    const QString book = HelpBook::Find();
    if (book.isEmpty()) {
        TDialogs::current().showError(this, tr("Could not find the help book.\nLooked for:\n")
                                                + HelpBook::Places().join(QLatin1Char('\n')));
        return;
    }
    // The browser shows the book's first page, its contents. A refusal is said as
    // for the home page: without it the command would seem to do nothing.
    const QString contents = QUrl::fromLocalFile(book).toString(QUrl::FullyEncoded);
    if (const int code = ShellLaunch(contents); code <= 32)
        TDialogs::current().showError(this, browserFailure(code) + QLatin1Char('\n') + book);
}
