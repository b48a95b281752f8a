#pragma once
// The X server's own key state. SDL learns of a key only from events that reach its window, so a
// key already held when the window opened (Escape during start-up) is invisible to it; the X
// server knows, as Windows' asynchronous key state does.

// False when SDL does not run on X or the key has no X counterpart here.
bool x11HoldsVirtualKey(int virtualKey);
