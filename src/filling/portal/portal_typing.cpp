/*
 * Plans how a text is typed before any key goes out, and answers questions about that plan. plan()
 * splits the UTF-16 text into code points and gives each a keycode, a keysym or neither; the later
 * functions that take a text filter this same plan, so their answers agree with it. No state is
 * kept, and each call plans its text anew.
 */
#include "portal_typing.h"

#include <xkbcommon/xkbcommon.h>

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace PortalTyping {

namespace {

bool isControl(char32_t cp)
{
    return cp < 0x20 || (cp >= 0x7f && cp < 0xa0);
}

PlannedChar planCodePoint(const QString &text, char32_t cp, bool loneSurrogate)
{
    PlannedChar out;
    out.text = text;
    // This comes before the control check because Tab and the line breaks lie below 0x20 and would
    // be turned away there.
    switch (cp) {
    case U'\t':
        out.typeable = true;
        out.stroke = {Stroke::Kind::Keycode, KeyTab};
        return out;
    case U'\n':
    case U'\r':
        out.typeable = true;
        out.stroke = {Stroke::Kind::Keycode, KeyEnter};
        return out;
    default: break;
    }
    if (loneSurrogate || isControl(cp))
        return out;
    const xkb_keysym_t sym = xkb_utf32_to_keysym(cp);
    if (sym == XKB_KEY_NoSymbol)
        return out;
    out.typeable = true;
    out.stroke = {Stroke::Kind::Keysym, sym};
    return out;
}

} // namespace

std::vector<PlannedChar> plan(const QString &text)
{
    std::vector<PlannedChar> out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A valid pair makes one entry with two units of text: D83D DE00 becomes U+1F600. The
        // bounds test leaves a high surrogate at the end of the text on its own, and so
        // untypeable.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out.push_back(planCodePoint(text.mid(i, 2), QChar::surrogateToUcs4(c, text.at(i + 1)), false));
            ++i;
        } else {
            out.push_back(planCodePoint(QString(c), c.unicode(), c.isSurrogate()));
        }
    }
    return out;
}

std::vector<QString> untypeable(const QString &text)
{
    std::vector<QString> out;
    for (const PlannedChar &c : plan(text))
        if (!c.typeable && std::find(out.begin(), out.end(), c.text) == out.end())
            out.push_back(c.text);
    return out;
}

bool needsKeysyms(const QString &text)
{
    const std::vector<PlannedChar> chars = plan(text);
    return std::any_of(chars.begin(), chars.end(),
                       [](const PlannedChar &c) { return c.typeable && c.stroke.kind == Stroke::Kind::Keysym; });
}

std::vector<QString> missingFromLayout(const QString &text, const KeysymSet &layoutKeysyms)
{
    std::vector<QString> out;
    // Untypeable characters are skipped here, so this list and that of untypeable() never share
    // one.
    for (const PlannedChar &c : plan(text))
        if (c.typeable && c.stroke.kind == Stroke::Kind::Keysym && !layoutKeysyms.count(c.stroke.code)
            && std::find(out.begin(), out.end(), c.text) == out.end())
            out.push_back(c.text);
    return out;
}

QString describe(const std::vector<QString> &chars)
{
    // A text of a script the layouts lack could name thousands.
    constexpr std::size_t Named = 3;
    QStringList parts;
    for (const QString &c : chars) {
        if (std::size_t(parts.size()) == Named) {
            break;
        }
        const char32_t cp = c.size() == 2 ? QChar::surrogateToUcs4(c.at(0), c.at(1)) : c.at(0).unicode();
        // A control character or a lone surrogate shows as the replacement mark.
        const bool visible = !(isControl(cp) || (c.size() == 1 && c.at(0).isSurrogate()));
        // The code is padded to four digits, so DF reads U+00DF while 1F600 keeps its five.
        parts << QStringLiteral("\u201c%1\u201d (U+%2)")
                     .arg(visible ? c : QStringLiteral("\ufffd"))
                     .arg(QString::number(cp, 16).toUpper().rightJustified(4, QLatin1Char('0')));
    }
    const QString named = parts.join(QStringLiteral(", "));
    if (chars.size() <= Named)
        return named;
    // With five characters, three are named and more is 2, which also picks the plural form.
    const int more = int(chars.size() - Named);
    return QCoreApplication::translate("PortalBackend", "%1 and %n more", nullptr, more).arg(named);
}

} // namespace PortalTyping
