// A second process for the journal tests:
//   X Y TEXT      types TEXT 20 times into the window at X Y, slowly (killed on the way,
//                 or left to finish while another start runs)
//   --hold PATH   holds the lock of the journal PATH, as a delivery does, until killed
//   --restore     does what a start does with leftover journals

#include <QCoreApplication>

#include <cstdio>
#include <unistd.h>

#include "delivery.h"
#include "input_method_switch.h"
#include "journal_guard.h"
#include "x11/x11_backend.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--hold")) {
        const JournalLock lock = JournalLock::forWriting(args.at(2));
        if (!lock.held())
            return 1;
        std::puts("held");
        std::fflush(stdout);
        for (;;)
            ::pause();
    }
    if (args.size() == 2 && args.at(1) == QLatin1String("--restore")) {
        std::printf("%d %d\n", restoreLeftoverKeymap(), int(restoreLeftoverInputMethod()));
        return 0;
    }
    if (args.size() != 4)
        return 2;
    X11Backend::Options options;
    options.speed = TypingSpeed::Slower;
    X11Backend backend(options);
    DeliveryRequest request;
    request.dropPoint = QPoint(args.at(1).toInt(), args.at(2).toInt());
    for (int i = 0; i < 20; ++i)
        request.texts << args.at(3);
    request.speed = options.speed;
    return runDelivery(backend, request, {}).ok() ? 0 : 1;
}
