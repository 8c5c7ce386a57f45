#include "stored_restore_token.h"

#include "registry.h"
#include "remote_input_settings.h"

RestoreTokenStore storedRestoreToken()
{
    RestoreTokenStore tokens;
    tokens.load = [] {
        try {
            return RemoteInputSettings::readRestoreToken();
        } catch (const ERegistryException &e) {
            qWarning("The kept permission to type could not be read: %s", e.what());
            return QString();
        }
    };
    tokens.save = [](const QString &token) {
        try {
            RemoteInputSettings::writeRestoreToken(token);
        } catch (const ERegistryException &e) {
            // The user approves again next time; typing goes on.
            qWarning("The permission to type could not be kept: %s", e.what());
        }
    };
    return tokens;
}
