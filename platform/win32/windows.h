// The headless Win32 layer, all parts.
#pragma once

#include "platform/win32/win_clipboard.h"
#include "platform/win32/win_drop.h"
#include "platform/win32/win_files.h"
#include "platform/win32/win_message_queue.h"
#include "platform/win32/win_messages.h"
#include "platform/win32/win_process.h"
#include "platform/win32/win_registry.h"
#include "platform/win32/win_sync.h"
#include "platform/win32/win_system.h"
#include "platform/win32/win_timer.h"
#include "platform/win32/win_types.h"
#include "platform/win32/win_window.h"
