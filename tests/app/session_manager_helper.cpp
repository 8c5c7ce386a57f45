// A session manager of the smallest kind for the tests: one client, driven by lines
// on standard input ("save-shutdown", "save", "cancel", "die"); what the client
// answers comes out on standard output, one line each ("listening <ids>",
// "registered", "saved 1", "closed").

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Null until registerClient runs, and command() sends nothing before that. It isn't reset when the
// client closes, because main then leaves its loop and runs no further command.
SmsConn client = nullptr;
IceConn clientIce = nullptr;
bool clientGone = false;

// Flushes after each line: into a pipe, standard output is buffered in blocks, and a test waiting
// for an answer would not see it.
void say(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// SMlib hands previousId over, so it is freed here. The client gets a new id even when it names an
// earlier one, so no earlier session is resumed. The non-zero result accepts the registration.
Status registerClient(SmsConn conn, SmPointer, char *previousId)
{
    if (previousId)
        std::free(previousId);
    char *id = SmsGenerateClientID(conn);
    SmsRegisterClientReply(conn, id);
    std::free(id);
    client = conn;
    say("registered");
    return 1;
}

// Interaction is granted at once: with one client there is no turn to wait for.
void interactRequest(SmsConn conn, SmPointer, int)
{
    SmsInteract(conn);
    say("interacting");
}

void interactDone(SmsConn, SmPointer, Bool cancelShutdown) { say(cancelShutdown ? "interact-cancel" : "interact-done"); }

// A client's own request for a save is ignored; saves start from the lines on standard input.
void saveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}

void saveYourselfPhase2Request(SmsConn conn, SmPointer) { SmsSaveYourselfPhase2(conn); }

void saveYourselfDone(SmsConn, SmPointer, Bool success) { say(success ? "saved 1" : "saved 0"); }

// SmsCleanUp frees the connection, so nothing may use it afterwards. Setting clientGone ends the
// loop in main before another command is read.
void closeConnection(SmsConn conn, SmPointer, int count, char **reasons)
{
    SmFreeReasons(count, reasons);
    SmsCleanUp(conn);
    clientGone = true;
    say("closed");
}

// The array and its properties belong to the callback, which frees the elements before the array.
// Nothing is kept, hence the empty answer in getProperties.
void setProperties(SmsConn, SmPointer, int count, SmProp **props)
{
    for (int i = 0; i < count; ++i)
        SmFreeProperty(props[i]);
    std::free(props);
}

void deleteProperties(SmsConn, SmPointer, int count, char **names)
{
    for (int i = 0; i < count; ++i)
        std::free(names[i]);
    std::free(names);
}

void getProperties(SmsConn conn, SmPointer) { SmsReturnProperties(conn, 0, nullptr); }

// The mask tells SMlib which callbacks are filled in, so a callback added here needs its bit there
// as well. The non-zero result accepts the client.
Status newClient(SmsConn, SmPointer, unsigned long *mask, SmsCallbacks *callbacks, char **)
{
    std::memset(callbacks, 0, sizeof *callbacks);
    callbacks->register_client.callback = registerClient;
    callbacks->interact_request.callback = interactRequest;
    callbacks->interact_done.callback = interactDone;
    callbacks->save_yourself_request.callback = saveYourselfRequest;
    callbacks->save_yourself_phase2_request.callback = saveYourselfPhase2Request;
    callbacks->save_yourself_done.callback = saveYourselfDone;
    callbacks->close_connection.callback = closeConnection;
    callbacks->set_properties.callback = setProperties;
    callbacks->delete_properties.callback = deleteProperties;
    callbacks->get_properties.callback = getProperties;
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask
        | SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask
        | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask
        | SmsGetPropertiesProcMask;
    return 1;
}

// No authentication: the socket is the test's own.
Bool anyHost(char *) { return True; }

void command(const std::string &line)
{
    // A command that comes too early is dropped, not kept for later, so a test has to wait for
    // "registered" before it sends one.
    if (!client) {
        say("no client");
        return;
    }
    if (line == "save-shutdown")
        SmsSaveYourself(client, SmSaveBoth, True, SmInteractStyleAny, False);
    else if (line == "save")
        SmsSaveYourself(client, SmSaveBoth, False, SmInteractStyleNone, False);
    else if (line == "cancel")
        SmsShutdownCancelled(client);
    else if (line == "die")
        SmsDie(client);
    else
        say("unknown command");
}

} // namespace

int main()
{
    char error[256] = {};
    if (!SmsInitialize("vellora-test-session", "1.0", newClient, nullptr, anyHost, sizeof error, error)) {
        std::fprintf(stderr, "SmsInitialize: %s\n", error);
        return 1;
    }
    int listenCount = 0;
    IceListenObj *listening = nullptr;
    if (!IceListenForConnections(&listenCount, &listening, sizeof error, error)) {
        std::fprintf(stderr, "IceListenForConnections: %s\n", error);
        return 1;
    }
    // The procedure given to SmsInitialize covers the session protocol; the ICE connection below
    // it is authenticated separately, for each listening socket.
    for (int i = 0; i < listenCount; ++i)
        IceSetHostBasedAuthProc(listening[i], anyHost);
    char *ids = IceComposeNetworkIdList(listenCount, listening);
    // This is the form a client expects in SESSION_MANAGER.
    std::printf("listening %s\n", ids);
    std::fflush(stdout);
    std::free(ids);

    std::string input;
    while (!clientGone) {
        // Rebuilt on each pass: standard input at 0, the listening sockets from 1, the client last
        // once there is one. With two sockets the client is at 3.
        std::vector<pollfd> fds{{STDIN_FILENO, POLLIN, 0}};
        for (int i = 0; i < listenCount; ++i)
            fds.push_back({IceGetListenConnectionNumber(listening[i]), POLLIN, 0});
        if (clientIce)
            fds.push_back({IceConnectionNumber(clientIce), POLLIN, 0});
        if (::poll(fds.data(), fds.size(), -1) < 0)
            return 1;
        if (fds[0].revents) {
            char buffer[256];
            const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
            // A closed standard input also wakes poll and reads as 0 bytes, so the helper ends
            // when the test closes its end.
            if (n <= 0)
                return 0;
            input.append(buffer, size_t(n));
            // A read may end inside a line: after "save\ncan" this runs "save" and keeps "can" for
            // the next read.
            for (std::size_t end; (end = input.find('\n')) != std::string::npos; input.erase(0, end + 1))
                command(input.substr(0, end));
        }
        for (int i = 0; i < listenCount; ++i) {
            if (!fds[1 + i].revents)
                continue;
            IceAcceptStatus status;
            IceConn accepted = IceAcceptConnection(listening[i], &status);
            if (!accepted)
                continue;
            // The connection is set up by the messages that follow.
            IceConnectStatus state = IceConnectPending;
            // An I/O error leaves the state pending, so the connection is closed below like a
            // refused one.
            while (state == IceConnectPending) {
                if (IceProcessMessages(accepted, nullptr, nullptr) == IceProcessMessagesIOError)
                    break;
                state = IceConnectionStatus(accepted);
            }
            if (state == IceConnectAccepted)
                clientIce = accepted;
            else
                IceCloseConnection(accepted);
        }
        if (clientIce && fds.back().revents) {
            if (IceProcessMessages(clientIce, nullptr, nullptr) == IceProcessMessagesIOError) {
                // The client went away without the closing message, so closeConnection didn't run;
                // "closed" is printed here to give the test the same answer.
                IceCloseConnection(clientIce);
                clientIce = nullptr;
                say("closed");
                return 0;
            }
        }
    }
    return 0;
}
