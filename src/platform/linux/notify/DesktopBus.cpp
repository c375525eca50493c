/*
 * Talks to the notification service over a private D-Bus connection. `address` finds the bus
 * without contacting it, the constructor connects, and the methods make blocking calls through
 * `call`. Errors do not throw: a failed connection is held as null and a failed call gives a null
 * reply, which `connected` and `listsService` turn into false.
 */
#include "platform/linux/notify/DesktopBus.h"

#include <gio/gio.h>

#include <filesystem>

namespace brisfolk {
namespace {

/// Both of these name their interface as they name themselves.
struct Peer {
    const char* name;
    const char* path;
};

constexpr Peer BUS{"org.freedesktop.DBus", "/org/freedesktop/DBus"};
constexpr Peer SERVICE{"org.freedesktop.Notifications", "/org/freedesktop/Notifications"};
constexpr int TIME_LIMIT = 3000;

using Variant = std::unique_ptr<GVariant, void (*)(GVariant*)>;

/// Null after any error.
Variant call(GDBusConnection* connection, Peer peer, const char* method, GVariant* arguments = nullptr) {
    // The call takes over a floating `arguments`, so nobody has to release it.
    return {g_dbus_connection_call_sync(connection, peer.name, peer.path, peer.name, method, arguments,
                                        nullptr, G_DBUS_CALL_FLAGS_NONE, TIME_LIMIT, nullptr, nullptr),
            g_variant_unref};
}

bool listsService(GDBusConnection* connection, const char* method) {
    const Variant reply = call(connection, BUS, method);
    if (!reply)
        return false;
    const char** names = nullptr;
    // This format allocates the array but leaves the strings in the reply. Hence `g_free` frees
    // the array alone, and the names must be used while `reply` lives.
    g_variant_get(reply.get(), "(^a&s)", &names);
    const bool found = g_strv_contains(names, SERVICE.name);
    g_free(names);
    return found;
}

GDBusConnection* connectTo(const std::string& address) {
    if (address.empty())
        return nullptr;
    // The first flag logs in as a client; the second greets the bus, which must come before other
    // calls to it.
    constexpr auto FLAGS = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                             G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
    return g_dbus_connection_new_for_address_sync(address.c_str(), FLAGS, nullptr, nullptr, nullptr);
}

void disconnect(GDBusConnection* connection) {
    // The connection is not the shared one of the process, so closing it here disturbs nobody
    // else. A null connection does not reach this, as `unique_ptr` skips its deleter.
    g_dbus_connection_close_sync(connection, nullptr, nullptr);
    g_object_unref(connection);
}

} // namespace

std::string DesktopBus::address() {
    // An address that would launch a bus is no bus, and neither is one that names no way to reach it, such as
    // "disabled:".
    if (const char* given = std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        return std::string_view(given).find("autolaunch:") == std::string_view::npos &&
                       g_dbus_is_supported_address(given, nullptr)
                   ? given
                   : "";

    // Reached only when the variable is not set at all; a set but unusable address ends the search
    // above.
    const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    if (!runtimeFolder)
        return "";
    const std::filesystem::path socket = std::filesystem::path(runtimeFolder) / "bus";
    // With an error code a missing file counts as no socket instead of throwing.
    if (std::error_code ignored; !is_socket(socket, ignored))
        return "";
    // Some characters have a meaning in a bus address or are not allowed there: a folder "my
    // files" must be written "my%20files".
    const std::unique_ptr<char, void (*)(void*)> escaped(g_dbus_address_escape_value(socket.c_str()), g_free);
    return std::string("unix:path=") + escaped.get();
}

DesktopBus::DesktopBus(const std::string& address) : connection(connectTo(address), disconnect) {}

bool DesktopBus::connected() const {
    return connection && !g_dbus_connection_is_closed(connection.get());
}

bool DesktopBus::hasService() const {
    // The second list is asked for only when the first lacks the service, so a silent bus can hold
    // the caller for twice `TIME_LIMIT`.
    return connected() && (listsService(connection.get(), "ListNames") ||
                           listsService(connection.get(), "ListActivatableNames"));
}

void DesktopBus::show(const DueNotice& notice) const {
    if (!connected())
        return;
    constexpr guint32 REPLACES_NONE = 0;
    constexpr gint32 DEFAULT_EXPIRY = -1;
    // The title and body are passed as values, not pasted into the text, so quotes in them need no
    // escaping. The reply is dropped, and a failure goes unreported.
    call(connection.get(), SERVICE, "Notify",
         g_variant_new_parsed(
             "('The Brisfolk', %u, 'brisfolk', %s, %s, @as [], {'desktop-entry': <'brisfolk'>}, %i)",
             REPLACES_NONE, notice.title.c_str(), notice.body.c_str(), DEFAULT_EXPIRY));
}

} // namespace brisfolk
