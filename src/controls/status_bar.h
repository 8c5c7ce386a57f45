#pragma once

// The status bar with three panels: panel 0 takes what panels 1 and 2 leave and
// shows hints and progress, panel 1 hosts a child control, panel 2 is drawn here
// (a picture at its left, its text beside it).

#include <QElapsedTimer>
#include <QPixmap>
#include <QStatusBar>

class QLabel;

class TUStatusBar : public QStatusBar {
    Q_OBJECT

public:
    explicit TUStatusBar(QWidget *parent = nullptr);

    static constexpr int PanelCount = 3;
    static constexpr int Panel1Width = 20;
    static constexpr int Panel2Width = 85;

    // Panel 0's text replaces a held reason too.
    void setPanelText(int panel, const QString &text);
    // The whole text, however panel 0 shows it.
    QString panelText(int panel) const;
    // Why a delivery typed nothing, or not all: held in panel 0 until the next
    // text set there or releaseReason(). For its first hintHold() ms hints leave
    // it alone; after that one shows over it, and it is back when the hint ends.
    void showReason(const QString &reason);
    void releaseReason();
    QString reason() const { return m_reason; }
    // A hint for panel 0 (a status tip); an empty one ends the hint and shows
    // the held reason, else `rest`.
    void showHint(const QString &hint, const QString &rest);
    static constexpr int DefaultHintHold = 5000;
    int hintHold() const { return m_hintHold; }
    void setHintHold(int ms) { m_hintHold = ms; }
    QRect panelRect(int panel) const;
    // Placed inside panel 1, 2 pixels right of panel 0's end.
    void setPanel1Control(QWidget *control);
    void setPanel2Picture(const QPixmap &picture);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

signals:
    // A reason why something was not done, as showReason() puts it in panel 0.
    void reasonShown(const QString &reason);

private:
    void layoutPanels();
    void showInPanel0(const QString &text);
    // A text wider than panel 0 shows elided in the middle, and whole in its tooltip.
    void updatePanel0();

    QLabel *m_panel0;
    QString m_panel0Text;
    QString m_reason;
    QElapsedTimer m_reasonAge;
    int m_hintHold = DefaultHintHold;
    QWidget *m_panel1Control = nullptr;
    QString m_panel1Text;
    QString m_panel2Text;
    QPixmap m_panel2Picture;
};
