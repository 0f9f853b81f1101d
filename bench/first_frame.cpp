// Starts a program under X and measures the time from starting its process
// to the first frame of its window on screen, and its resident memory once
// the window is up. Usage: first_frame <program> [arguments...]
// Prints: "<milliseconds> <resident kilobytes>".
//
// The first frame is there when a pixel near the window's top-left corner,
// black on a fresh window of a black-rooted X server (Xvfb -br), is not.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

std::optional<long> windowPid(Display *display, Window window)
{
    static const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char *data = nullptr;
    if (pidAtom == None
        || XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
               &count, &left, &data)
            != Success
        || !data)
        return std::nullopt;
    const long pid = count == 1 ? long(*reinterpret_cast<unsigned long *>(data)) : -1;
    XFree(data);
    return pid;
}

// The process's top-level window, once it is mapped.
std::optional<Window> mappedWindowOf(Display *display, pid_t pid)
{
    Window root = 0;
    Window parent = 0;
    Window *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return std::nullopt;
    std::optional<Window> found;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        if (windowPid(display, children[i]) == pid
            && XGetWindowAttributes(display, children[i], &attributes)
            && attributes.map_state == IsViewable)
            found = children[i];
    }
    XFree(children);
    return found;
}

bool painted(Display *display, Window window)
{
    XImage *image = XGetImage(display, window, 10, 10, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return false;
    const bool painted = XGetPixel(image, 0, 0) != 0;
    XDestroyImage(image);
    return painted;
}

long residentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <program> [arguments...]\n", argv[0]);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    const Clock::time_point deadline = start + std::chrono::seconds(20);
    std::optional<Window> window;
    while (!(window = mappedWindowOf(display, pid)) && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    while (window && !painted(display, *window) && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    const double milliseconds
        = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // let it settle
    const long resident = residentKilobytes(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    if (!window || Clock::now() > deadline + std::chrono::seconds(1)) {
        std::fprintf(stderr, "no window came up\n");
        return 1;
    }
    std::printf("%.1f %ld\n", milliseconds, resident);
}
