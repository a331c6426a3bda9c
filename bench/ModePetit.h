// A benchmark's small mode: "--petit" among its arguments, or QV_BANC_PETIT set to anything but
// "" or "0". In it a benchmark runs its real work on small data, checks its results as it does
// at full size and prints its ratios, in seconds: CI runs every benchmark once so, to see that
// it still builds, runs and finds what it should. Its figures then say nothing of speed.
#pragma once

#include <cstdlib>
#include <cstring>

namespace qv::banc {

namespace detail_petit {
inline bool& DrapeauModePetit() {
  static bool Drapeau = [] {
    const char* Valeur = std::getenv("QV_BANC_PETIT");
    return Valeur && *Valeur && std::strcmp(Valeur, "0") != 0;
  }();
  return Drapeau;
}
}  // namespace detail_petit

// Takes "--petit" out of the arguments (before another parser reads them) and says whether the
// small mode is asked, by it or by QV_BANC_PETIT.
inline bool LireModePetit(int& AArgc, char** AArgv) {
  int Garde = 1;
  for (int I = 1; I < AArgc; ++I) {
    if (std::strcmp(AArgv[I], "--petit") == 0)
      detail_petit::DrapeauModePetit() = true;
    else
      AArgv[Garde++] = AArgv[I];
  }
  if (Garde < AArgc) AArgv[Garde] = nullptr;
  AArgc = Garde;
  return detail_petit::DrapeauModePetit();
}

inline bool ModePetit() { return detail_petit::DrapeauModePetit(); }

// AGrand at full size, APetit in the small mode.
template <class T>
T Taille(T AGrand, T APetit) {
  return ModePetit() ? APetit : AGrand;
}

}  // namespace qv::banc
