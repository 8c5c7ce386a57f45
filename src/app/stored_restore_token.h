#pragma once

// The portal's restore token under the settings key of the store.

#include "restore_token_store.h"

// For a session on the application's thread, whose store it is. A token that
// cannot be read or kept is warned about and typing goes on.
RestoreTokenStore storedRestoreToken();
