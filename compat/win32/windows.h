#pragma once
// Every Windows stand-in at once.
#include "compat/win32/counter.h"
#include "compat/win32/cursor.h"
#include "compat/win32/keyboard.h"
#include "compat/win32/message_box.h"
#include "compat/win32/messages.h"
#include "compat/win32/muldiv.h"
#include "compat/win32/process.h"
#include "compat/win32/rect.h"
#include "compat/win32/resources.h"
#include "compat/win32/system_metrics.h"
#include "compat/win32/virtual_keys.h"
#include "compat/win32/win_types.h"
#include "compat/win32/window.h"
#include "compat/win32/window_class.h"
#include "compat/win32/window_types.h"

