#pragma once

#include "stand_ins/velmora/log.h"

/// Yields \a condition, after reporting it when it is false. Holds in every kind of build.
#define VELMORA_CHECK(condition)                                                                   \
    ((condition)                                                                                   \
     || (Velmora::Log::fatal("%s:%d: Assertion: '%s'\n", __FILE__, __LINE__, #condition), false))
