// Types slowly into the window at X Y and is killed by the test on the way.

#include <QCoreApplication>

#include "delivery.h"
#include "x11_backend.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    TX11Backend::TOptions options;
    options.speed = TTypingSpeed::Slower;
    TX11Backend backend(options);
    TDeliveryRequest request;
    request.dropPoint = QPoint(args.at(1).toInt(), args.at(2).toInt());
    for (int i = 0; i < 20; ++i)
        request.texts << args.at(3);
    request.speed = options.speed;
    return runDelivery(backend, request, {}).ok() ? 0 : 1;
}
