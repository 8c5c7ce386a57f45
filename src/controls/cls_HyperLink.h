#pragma once

// A label that shows a link (a prefix chosen by its type, then its caption),
// opens it through the launcher when clicked, remembers the visit and copies the
// link on a right click. It knows nothing of the form it is on.

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

class QMenu;

enum class TLinkType { ltEmail, ltFile, ltGopher, ltHttp, ltNews, ltWais, ltTelnet, ltCustom };

// The parent's edge a control keeps to; the label sizes itself along the free
// sides only.
enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

using TBeforeExecuteEvent = std::function<void(QObject *Sender, bool &ExecuteIt)>;
using TExecuteEvent = std::function<void(QObject *Sender, bool &ExecuteIt)>;
using TAfterExecuteEvent = std::function<void(QObject *Sender, int Reslt)>;

// The clipboard that "Copy URL to Clipboard" writes to, and the note of a failed
// copy; a test puts its own in place.
class TLinkClipboard {
public:
    virtual ~TLinkClipboard() = default;
    // True once the clipboard holds `text`.
    virtual bool setText(const QString &text);
    // A box with the application's title, no icon and OK.
    virtual void showFailure(QWidget *parent, const QString &text);

    static TLinkClipboard &current();
    // Puts `clipboard` in place (not owned); nullptr brings the system's back.
    static void install(TLinkClipboard *clipboard);
};

class THyperLink : public QWidget {
    Q_OBJECT

public:
    explicit THyperLink(QWidget *parent = nullptr);

    // The prefix of each link type; the custom one is shared by every label.
    static QString LinkPrefixes(TLinkType type);
    static constexpr int CustomPrefixLimit = 20;

    QString Alias() const { return m_alias; }
    void SetAlias(const QString &alias);
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool autoSize);
    TLinkType LinkType() const { return m_linkType; }
    void SetLinkType(TLinkType type);
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool transparent);
    QColor LinkColor() const { return m_linkColor; }
    void SetLinkColor(const QColor &color);
    QColor VisitedColor() const { return m_visitedColor; }
    void SetVisitedColor(const QColor &color);
    bool Visited() const { return m_visited; }
    void SetVisited(bool visited);
    QString CustomPrefix() const;
    void SetCustomPrefix(const QString &prefix);
    QString Caption() const { return m_caption; }
    void SetCaption(const QString &caption);
    TAlign Align() const { return m_align; }
    void SetAlign(TAlign align);
    // The background of a label that is not transparent; the parent's when unset.
    QColor Color() const;
    void SetColor(const QColor &color);
    bool ShowHint() const { return m_showHint; }
    void SetShowHint(bool show) { m_showHint = show; }
    QString Hint() const { return m_hint; }
    QMenu *PopupMenu() const { return m_popupMenu; }

    // The prefix and the caption: what a click opens and a copy puts on the clipboard.
    QString Link() const { return LinkPrefixes(m_linkType) + m_caption; }

    // A form reads the label's settings between these two, as from its resource:
    // meanwhile the label neither paints nor opens its link. The end adds the
    // popup item and the right button's popup; a label made without them has neither.
    void BeginLoading() { m_loading = true; }
    void Loaded();
    bool isLoading() const { return m_loading; }

    // Opens the link, asking the three events on the way.
    void Click();
    void CopyURLToClipboard();

    TBeforeExecuteEvent OnBeforeExecuted;
    TExecuteEvent OnExecute;
    TAfterExecuteEvent OnAfterExecuted;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void Changed();
    // The size the text asks for: the width of the alias, or of prefix and
    // caption, with the margins; the text's height with its margins.
    QSize TextSize() const;
    void ApplyAutoSize();

    QMenu *m_popupMenu;
    bool m_visited = false;
    bool m_transparent = true;
    bool m_autoSize = true;
    TLinkType m_linkType = TLinkType::ltEmail;
    QColor m_linkColor;
    QColor m_visitedColor;
    QString m_savedHint;
    QString m_alias;
    QString m_caption;
    QString m_hint;
    QColor m_color;
    TAlign m_align = TAlign::alNone;
    bool m_showHint = true;
    bool m_loading = false;
    bool m_rightButtonPopup = false;
    bool m_pressed = false;
};
