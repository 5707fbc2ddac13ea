// Times a program's start-up as a player sees it: from exec to the last
// damage of its first frame on the X display.
//
//   first_frame [--quiet MS] PROGRAM [ARGS...]
//
// Watches the top-level windows created after the start, takes the first one
// mapped whose _NET_WM_PID is the program's (not a window manager's frame) as
// its window, and counts its DAMAGE events until none has come for MS
// milliseconds (default 400). Prints, in milliseconds from
// exec, the map and the last damage, then the number of damage events.
// Exits 1 when no frame is painted within 10 seconds.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

// Whether the window says it belongs to the process: a window manager's
// frames do not.
bool OwnedBy(xcb_connection_t* c, xcb_atom_t pidAtom, xcb_window_t window, pid_t pid)
{
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply{
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr),
        &std::free};
    return reply && xcb_get_property_value_length(reply.get()) == 4 &&
           *static_cast<const uint32_t*>(xcb_get_property_value(reply.get())) == static_cast<uint32_t>(pid);
}

int Usage()
{
    std::fprintf(stderr, "usage: first_frame [--quiet MS] PROGRAM [ARGS...]\n");
    return 64;
}

}  // namespace

int main(int argc, char** argv)
{
    int quietMs = 400;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--quiet") == 0) {
        quietMs = std::atoi(argv[2]);
        first = 3;
    }
    if (first >= argc || quietMs <= 0) return Usage();

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "first_frame: cannot open the display\n");
        return 2;
    }
    const xcb_query_extension_reply_t* damageExt = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damageExt || !damageExt->present) {
        std::fprintf(stderr, "first_frame: the X server has no DAMAGE extension\n");
        return 2;
    }
    std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));

    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> pidAtomReply{
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 11, "_NET_WM_PID"), nullptr), &std::free};
    const xcb_atom_t pidAtom = pidAtomReply ? pidAtomReply->atom : xcb_atom_t{XCB_ATOM_NONE};
    const uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &rootMask);
    // A round trip, so that no window of the program is created unseen.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[first], argv + first);
        std::perror(argv[first]);
        _exit(127);
    }
    if (child < 0) {
        std::perror("fork");
        return 2;
    }

    std::set<xcb_window_t> created;
    xcb_window_t window = XCB_NONE;
    double mapMs = -1, lastDamageMs = -1;
    int damages = 0;
    bool done = false, failed = false;
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    while (!done && !failed) {
        while (std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event{xcb_poll_for_event(c), &std::free}) {
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* create = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
                if (create->parent != root) continue;
                created.insert(create->window);
                // Its own map (a window manager may reparent it) and its damage.
                const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                xcb_change_window_attributes(c, create->window, XCB_CW_EVENT_MASK, &mask);
                xcb_damage_create(c, xcb_generate_id(c), create->window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                xcb_flush(c);
            } else if (type == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
                if (window == XCB_NONE && created.count(map->window) && OwnedBy(c, pidAtom, map->window, child)) {
                    window = map->window;
                    mapMs = MsSince(start);
                }
            } else if (type == damageExt->first_event + XCB_DAMAGE_NOTIFY) {
                const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event.get());
                if (window != XCB_NONE && damage->drawable == window) {
                    lastDamageMs = MsSince(start);
                    ++damages;
                }
            }
        }
        if (xcb_connection_has_error(c)) failed = true;
        const double now = MsSince(start);
        if (damages > 0 && now - lastDamageMs >= quietMs) done = true;
        if (now > 10000) failed = true;
        if (!done && !failed) poll(&fd, 1, 5);
        if (waitpid(child, nullptr, WNOHANG) == child) failed = !done;
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(c);
    if (failed) {
        std::fprintf(stderr, "first_frame: no frame painted by %s\n", argv[first]);
        return 1;
    }
    std::printf("%.2f %.2f %d\n", mapMs, lastDamageMs, damages);
    return 0;
}
