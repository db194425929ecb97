#pragma once

#include "stand_ins/velmora/string.h"

// The options in force. Nothing resets them, so a value given in one pass holds in the following
// ones until it is given again.

// In lower case; empty when not given.
inline Velmora::String arg_api;
inline Velmora::String arg_textures;
inline Velmora::String arg_resolution;
inline Velmora::String arg_quality;

// Negative when not given.
inline int arg_fullscreen = -1;
inline int arg_dof = -1;
inline int arg_motion_blur = -1;
inline int arg_sound = -1;

inline Velmora::String arg_mode = "default"; ///< In lower case.
inline int arg_mode_num = 0;                 ///< The number of the frame or scene.
inline int arg_mode_duration = 0;            ///< Minutes; 0 or less when not given.
inline int arg_iterations = 1;               ///< Runs in each pass.

// The paths are empty when not given.
inline Velmora::String arg_log_csv;
inline Velmora::String arg_log_txt;
inline float arg_log_step = 0; ///< Seconds.

/// Sets the options that `args` holds; of two occurrences the later one wins. Whatever is no
/// option is passed over in silence.
void read_args();

/// Turns A to Z into a to z, in place. Other bytes stay, so UTF-8 is safe.
Velmora::String &lower(Velmora::String &text);
