// What the benchmarks' small mode (bench/ModePetit.h) asks of their reports and of Google
// Benchmark: counts written as the full-size labels write them, and a short minimum time.
#pragma once

#include <string>
#include <vector>

#include "bench/ModePetit.h"

namespace qv::banc {

// ANombre with a comma between its groups of three digits ("200,000"), as the labels show it.
inline std::string Milliers(long long ANombre) {
  std::string Chiffres = std::to_string(ANombre < 0 ? -ANombre : ANombre);
  for (size_t I = Chiffres.size(); I > 3; I -= 3) Chiffres.insert(I - 3, 1, ',');
  return ANombre < 0 ? "-" + Chiffres : Chiffres;
}

// The arguments given to benchmark::Initialize: in the small mode, a short minimum time per
// benchmark first (Google Benchmark 1.7 takes it in seconds; an argument given after it wins).
// AArgc and AArgv then point into the returned storage, which must outlive them.
struct TArgumentsBenchmark {
  std::vector<std::string> Textes;
  std::vector<char*> Pointeurs;
};
inline void ArgumentsBenchmarkPetits(int& AArgc, char**& AArgv, TArgumentsBenchmark& AStockage,
                                     const char* ADureeMinimale = "0.01") {
  if (!ModePetit()) return;
  AStockage.Textes.assign(AArgv, AArgv + AArgc);
  AStockage.Textes.insert(AStockage.Textes.begin() + (AArgc > 0 ? 1 : 0),
                          std::string("--benchmark_min_time=") + ADureeMinimale);
  AStockage.Pointeurs.clear();
  for (std::string& T : AStockage.Textes) AStockage.Pointeurs.push_back(T.data());
  AStockage.Pointeurs.push_back(nullptr);
  AArgc = static_cast<int>(AStockage.Textes.size());
  AArgv = AStockage.Pointeurs.data();
}

}  // namespace qv::banc
