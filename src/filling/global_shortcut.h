#pragma once

// Keys for the whole desktop that bring up the picker. Each desktop has its own way
// to give them (an X11 key grab, the desktop portal); the window knows only this.

#include <QKeyCombination>
#include <QObject>
#include <QString>

class GlobalShortcut : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Lets go of the keys held, then asks for keys; an empty combination takes none.
    // False, with error(), when they cannot be had. A desktop that answers later
    // says so through refused() or bound().
    virtual bool grab(QKeyCombination keys) = 0;
    QString error() const { return m_error; }

signals:
    void activated();
    // The desktop's later answer: it gives the picker these keys (in its own words),
    // which its settings may have made other than the ones asked for.
    void bound(const QString &trigger);
    // Or it gives none, and why.
    void refused(const QString &why);

protected:
    QString m_error;
};
