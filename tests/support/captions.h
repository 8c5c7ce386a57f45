#pragma once

// Captions as the user reads them.

#include <QString>

// Without its mnemonic marks: "&&" stays one "&".
inline QString noMnemonic(QString caption)
{
    static const QString marker = QStringLiteral("\x01");
    caption.replace(QStringLiteral("&&"), marker);
    caption.remove(QLatin1Char('&'));
    caption.replace(marker, QStringLiteral("&"));
    return caption;
}
