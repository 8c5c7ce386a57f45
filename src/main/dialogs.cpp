#include "dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QSet>

namespace {

class TMessageBoxes : public TDialogs {
public:
    void showError(QWidget *parent, const QString &text) override
    {
        QMessageBox::critical(parent, QApplication::applicationDisplayName(), text, QMessageBox::Ok);
    }
};

TMessageBoxes g_messageBoxes;
TDialogs *g_installed = nullptr;

} // namespace

TDialogs &TDialogs::current()
{
    return g_installed ? *g_installed : g_messageBoxes;
}

void TDialogs::install(TDialogs *dialogs)
{
    g_installed = dialogs;
}

void ReportError(QWidget *parent, const QString &text)
{
    TDialogs::current().showError(parent, text);
}

void ReportUnavailableStore(QWidget *parent, const QString &text)
{
    static QSet<QString> reported;
    if (!reported.contains(text)) {
        reported.insert(text);
        ReportError(parent, text);
    }
}
