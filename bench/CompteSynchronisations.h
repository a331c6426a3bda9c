// Every fdatasync and fsync of the process, the server's and SQLite's, counted on their way to
// the system. The definitions replace the C library's: include this header in the one unit of a
// benchmark program.
#pragma once

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>

std::atomic<long long> GSynchronisations{0};
extern "C" int fdatasync(int AFichier) {
  ++GSynchronisations;
  return static_cast<int>(::syscall(SYS_fdatasync, AFichier));
}
extern "C" int fsync(int AFichier) {
  ++GSynchronisations;
  return static_cast<int>(::syscall(SYS_fsync, AFichier));
}
