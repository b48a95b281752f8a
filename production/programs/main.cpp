/*
 * Answers --help with a usage text and exit status 0. Otherwise hands control to WinMain with null
 * handles and a zero show flag. fullscreenBuild, set at build time, picks the program name and the
 * mode text printed in the usage.
 */
#include "production/win_main.h"

#include <cstdio>
#include <cstring>

// MORVANE_WINDOWED must be defined when building: 0 gives the full-screen build, any other value
// the windowed one.
const bool fullscreenBuild = MORVANE_WINDOWED == 0;

namespace {

constexpr const char* kProgramName = fullscreenBuild ? "morvane" : "morvane-windowed";
constexpr const char* kPictureMode = fullscreenBuild ? "full screen" : "in a 512 x 384 window";

void printUsage()
{
    std::printf("usage: %s [--help]\n"
                "Plays the 122-second production %s, timed by its music, then quits.\n"
                "Reads from the working folder: vesk_test2.mp3 (the music), data/ (images and 3DS scenes)\n"
                "and sintab.dat if it is there. Empties synch.txt there at each start; writes each scene's\n"
                "scene.txt beside its .3ds file.\n"
                "Keys:\n"
                "  Right   jump ahead; each press adds 2 s to the jump, so the nth press jumps 2n s\n"
                "  Left    take 2 s off the jump and go back by what is left; with nothing left it does nothing\n"
                "  Up      add the time on screen to synch.txt, one line per press\n"
                "  Escape  end\n",
                kProgramName, kPictureMode);
}

} // namespace

// The production takes no arguments: --help is answered, anything else is ignored.
int main(int argc, char** argv)
{
    // --help is found in any position; the first match ends the scan.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            printUsage();
            return 0;
        }
    }
    // WinMain's result is discarded. Falling off the end of main returns 0, as the language
    // defines.
    WinMain(nullptr, nullptr, nullptr, 0);
}
