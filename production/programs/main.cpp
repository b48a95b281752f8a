#include "production/win_main.h"

const bool fullscreenBuild = MORVANE_WINDOWED == 0;

int main()
{
    WinMain(nullptr, nullptr, nullptr, 0);
}
