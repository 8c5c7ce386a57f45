// Copy and Paste of data. The plain text holds one item a line; beside it, a type
// of the program's own keeps each item exactly, line breaks and all, for a paste
// back into the program.

#include "main_window.h"

#include "data_list.h"
#include "find_bar.h"
#include "status_bar.h"

#include <QAction>
#include <QClipboard>
#include <QDataStream>
#include <QGuiApplication>
#include <QIODevice>
#include <QMimeData>
#include <QRegularExpression>

namespace {

const QString kDataListType = QStringLiteral("application/x-vellora-data-list");

QByteArray encodeItems(const QStringList &items)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << items;
    return bytes;
}

std::optional<QStringList> decodeItems(const QByteArray &bytes)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    QStringList items;
    in >> items;
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return std::nullopt;
    return items;
}

// Each line a new item: LF, CR LF and a lone CR all end a line; the end of the
// text after a last line break starts none.
QStringList linesOf(const QString &text)
{
    if (text.isEmpty())
        return {};
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(lineBreak);
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

void TfrmMain::mitCopyDataClick()
{
    const QStringList texts = Finding() ? FoundTexts() : DraggedTexts(m_ui.ltvData);
    if (texts.isEmpty())
        return;
    auto *mime = new QMimeData;
    mime->setText(texts.join(QLatin1Char('\n')));
    mime->setData(kDataListType, encodeItems(texts));
    QGuiApplication::clipboard()->setMimeData(mime);
    m_ui.stbManager->setPanelText(0, texts.size() == 1 ? tr("Copied 1 item.") : tr("Copied %n items.", nullptr, int(texts.size())));
}

void TfrmMain::mitPasteDataClick()
{
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    QStringList items;
    if (mime && mime->hasFormat(kDataListType)) {
        if (std::optional<QStringList> exact = decodeItems(mime->data(kDataListType)))
            items = *exact;
        else if (mime->hasText())
            items = linesOf(mime->text());
    } else if (mime && mime->hasText()) {
        items = linesOf(mime->text());
    }
    if (items.isEmpty()) {
        m_ui.stbManager->setPanelText(0, tr("The clipboard holds no text to paste."));
        return;
    }
    // As New Data adds: to the list shown, kept when the group is next saved; the
    // new items alone are selected, ready to be dragged.
    m_ui.ltvData->clearSelection();
    if (!AppendDataItems(items))
        return;
    m_ui.stbManager->setPanelText(0, items.size() == 1 ? tr("Pasted 1 item.") : tr("Pasted %n items.", nullptr, int(items.size())));
}
