#pragma once

namespace fd::bench {

/// Gives each of the software renderer's threads ("llvmpipe-N") a core of its own among those
/// the process may run on, thread N the N-th. On this project's test machines the system's
/// scheduler, a virtual machine's that packs threads onto few processors, at times wakes two of
/// them on one core while another core stays idle, and that frame takes twice as long whatever it
/// draws: a spread that belongs to the machine, not to the program measured. Returns how many it
/// placed; 0 where there are none (another driver) or the system does not allow it.
int SpreadDriverThreads();

/// Whether `--spread-driver-threads` is among the arguments.
bool AskedToSpread(int argc, char** argv);

}  // namespace fd::bench
