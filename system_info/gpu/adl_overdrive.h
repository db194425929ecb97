#pragma once

struct Adl;
class DetectionLog;
struct Gpu;

/// Fills the clocks, the load and the temperature through the generation of Overdrive, the
/// library's interface for these, that the adapter has.
void read_overdrive(const Adl &adl, int adapter, Gpu &gpu, DetectionLog &log);
