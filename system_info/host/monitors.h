#pragma once

#include "system_info/records.h"

/// The Xinerama screens of the default X display. It runs every second, so it logs nothing.
QVector<Monitor> detect_monitors();
