/*
 * Starts a private Xvfb display and reads back what an SDL window on X really shows. startServer
 * forks a child that execs Xvfb with -displayfd on a pipe, and the parent reads the display number
 * up to its newline. readBack reaches the X display and window behind the SDL window through
 * SDL_GetWindowWMInfo, syncs with the server, and converts each pixel of the window's image to
 * 0xRRGGBB using the image's channel masks.
 */
#include "tests/platform/own_x_server.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace own_x_server {

namespace {

// Shifts past the mask's zero low bits to find where the channel starts (0xFF0000 gives 16), then
// keeps 8 bits from there; a zero mask reads from bit 0.
uint32_t channel(unsigned long pixel, unsigned long mask)
{
    int shift = 0;
    while (mask != 0 && (mask & 1) == 0) {
        mask >>= 1;
        ++shift;
    }
    return static_cast<uint32_t>((pixel >> shift) & 0xFF);
}

} // namespace

std::string startServer(int width, int height)
{
    int fds[2];
    if (pipe(fds) != 0) return "";
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        // The child is sent SIGTERM when its parent dies, so the server ends with the test
        // process.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        std::string fd = std::to_string(fds[1]);
        std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        // execlp returns only on failure; _exit ends the child without running the parent's exit
        // handlers.
        _exit(127);
    }
    // With the parent's write end closed, read sees end of file if the child exits without
    // writing.
    close(fds[1]);
    std::string number;
    char c = 0;
    pollfd ready {fds[0], POLLIN, 0};
    // The server writes its display number once it listens: a minute is far more than it takes.
    while (pid > 0 && poll(&ready, 1, 60000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    // Returns "" unless a newline ended a non-empty number: "1\n" gives ":1".
    return number.empty() || c != '\n' ? "" : ":" + number;
}

Shown readBack(SDL_Window* window)
{
    Shown shown;
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo needs the caller's SDL version filled in first.
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return shown;
    Display* display = info.info.x11.display;
    ::Window xWindow = info.info.x11.window;
    // Waits until the server has carried out every request sent on this display, so the image
    // below is current.
    XSync(display, False);
    XWindowAttributes attributes {};
    if (XGetWindowAttributes(display, xWindow, &attributes) == 0) return shown;
    shown.x = attributes.x;
    shown.y = attributes.y;
    shown.width = attributes.width;
    shown.height = attributes.height;
    // The image is the whole window, read from its own top-left corner.
    XImage* image = XGetImage(display, xWindow, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (image == nullptr) return shown;
    shown.pixels.resize(static_cast<size_t>(shown.width) * shown.height);
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            unsigned long pixel = XGetPixel(image, x, y);
            shown.pixels[static_cast<size_t>(y) * shown.width + x] = channel(pixel, image->red_mask) << 16 |
                                                                     channel(pixel, image->green_mask) << 8 |
                                                                     channel(pixel, image->blue_mask);
        }
    XDestroyImage(image);
    return shown;
}

} // namespace own_x_server
