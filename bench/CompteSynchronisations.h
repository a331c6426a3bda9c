// Every fdatasync and fsync of the process, the server's and SQLite's, counted on their way to
// the system, and a piece of work measured with the syncs it made. The definitions replace the C
// library's: include this header in the one unit of a benchmark program.
#pragma once

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>

#include "bench/AideBanc.h"

std::atomic<long long> GSynchronisations{0};
extern "C" int fdatasync(int AFichier) {
  ++GSynchronisations;
  return static_cast<int>(::syscall(SYS_fdatasync, AFichier));
}
extern "C" int fsync(int AFichier) {
  ++GSynchronisations;
  return static_cast<int>(::syscall(SYS_fsync, AFichier));
}

namespace qv::banc {

// The time a piece of work took and the calls that forced a file to disk meanwhile.
struct TMesure {
  double Secondes = 0;
  long long Synchronisations = 0;
};
template <class F>
TMesure Mesurer(F&& AFaire) {
  const long long Avant = GSynchronisations.load();
  const auto Debut = TChrono::now();
  AFaire();
  return {Secondes(Debut), GSynchronisations.load() - Avant};
}

}  // namespace qv::banc
