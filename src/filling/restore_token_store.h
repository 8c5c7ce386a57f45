#pragma once

// The desktop's permission to type, kept between runs as the restore token it
// handed out when the user last approved. The engine keeps nothing itself: the
// program's entry says where the token lives.

#include <QString>
#include <functional>

// Called on the thread of the session that uses the token; load() gives an empty
// token when none was kept, save() with an empty token forgets it.
struct RestoreTokenStore {
    std::function<QString()> load;
    std::function<void(const QString &)> save;
};
