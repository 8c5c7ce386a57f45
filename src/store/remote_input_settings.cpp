#include "remote_input_settings.h"

#include "form_storage.h"
#include "registry.h"

namespace RemoteInputSettings {

QString readRestoreToken()
{
    TRegistry reg;
    if (!reg.OpenKey(FormStorage::SettingsKey, false))
        return {};
    return reg.readText(TokenValueName).value_or(QString());
}

void writeRestoreToken(const QString &token)
{
    TRegistry reg;
    reg.OpenKey(FormStorage::SettingsKey, true);
    if (token.isEmpty())
        reg.DeleteValue(TokenValueName);
    else
        reg.WriteString(TokenValueName, token);
    reg.commit();
}

} // namespace RemoteInputSettings
