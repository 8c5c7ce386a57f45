/*
 * Keeps one token as a string value under the settings key: reading doesn't create the key,
 * writing does and commits its change.
 */
#include "remote_input_settings.h"

#include "form_storage.h"
#include "registry.h"

namespace RemoteInputSettings {

QString ReadRestoreToken()
{
    TRegistry reg;
    if (!reg.OpenKey(FormStorage::SettingsKey, false))
        return {};
    // A value of another type also reads as empty.
    return reg.ReadText(TokenValueName).value_or(QString());
}

void WriteRestoreToken(const QString &token)
{
    TRegistry reg;
    reg.OpenKey(FormStorage::SettingsKey, true);
    if (token.isEmpty())
        reg.DeleteValue(TokenValueName);
    else
        reg.WriteString(TokenValueName, token);
    reg.Commit();
}

} // namespace RemoteInputSettings
