/*
 * Sets the production up in a fixed order and then hands control to the frame loop. The marks file
 * is emptied before the music starts and opened only after it. Escape is polled before the first
 * frame and after each one. Whenever the music clock is on, the manager's time follows the music.
 */
#include "production/win_main.h"

#include <cstdlib>

#include "compat/win32/windows.h"
#include "core/effect_manager.h"
#include "platform/input_flags.h"
#include "platform/music_player.h"
#include "platform/window.h"
#include "production/production.h"
#include "production/time_marks.h"

namespace {

constexpr float kSeekStep = 2.0f;

bool escapePressed() { return GetAsyncKeyState(VK_ESCAPE) != 0; }

void startMusic(MusicPlayer& music, EffectManager& manager)
{
    music.loadStream("vesk_test2.mp3");
    music.play();
    music.enableMusicClock(kSeekStep);
    music.seek(manager.takeStartOffset());
    manager.spectrumSource = &music;
}

// One frame per iteration, as fast as the machine allows: the time comes from the music.
void play(Window& window, EffectManager& manager, MusicPlayer& music, TimeMarks& marks)
{
    // A press during loading ends the run before any frame is drawn.
    if (escapePressed()) return;
    for (;;) {
        if (!manager.isRunning()) return;
        if (upKeyPressed == 1) {
            marks.write(manager.getTime());
            // Clearing the flag makes one press give one mark.
            upKeyPressed = 0;
        }
        if (music.useMusicClock) manager.setTime(music.getTime(manager.getTime()));
        PixelArray* screen = manager.run(manager.getTime());
        window.present(screen->getPixels(), kFrameWidth, kFrameHeight);
        if (escapePressed()) return;
    }
}

} // namespace

int WinMain(HINSTANCE, HINSTANCE, char*, int)
{
    Window* window = new Window("Quessaly by Tovrinek", 0, fullscreenBuild, kFrameWidth, kFrameHeight);
    EffectManager* manager = buildProduction();

    TimeMarks marks;
    marks.empty();
    MusicPlayer music;
    startMusic(music, *manager);
    marks.open();

    play(*window, *manager, music, marks);

    music.stop();
    std::exit(0);
}
