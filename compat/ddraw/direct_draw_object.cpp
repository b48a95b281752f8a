/*
 * Holds the reference count shared by both DirectDraw faces and by every surface made from them.
 * The last release destroys the texture, then the renderer if this object created it, then the
 * object itself.
 */
#include "compat/ddraw/direct_draw_object.h"

ULONG addReference(DirectDrawObject* object) { return ++object->references; }

ULONG releaseReference(DirectDrawObject* object)
{
    ULONG left = --object->references;
    if (left == 0) {
        if (object->texture != nullptr) SDL_DestroyTexture(object->texture);
        if (object->ownsRenderer) SDL_DestroyRenderer(object->renderer);
        delete object;
    }
    return left;
}
