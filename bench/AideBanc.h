// What the benchmarks against SQLite share: the student-like record, its generator, the clock
// and a checked statement.
#pragma once

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "core/objets/Enregistrement.h"
#include "core/base/Unicode.h"

namespace qv {

#define QV_CHAMPS_TypeEleveBanc(C) \
  C(Cardinal, Ident)               \
  C(String, Nom)                   \
  C(String, Prenom)                \
  C(Double, DateNaissance)         \
  C(Cardinal, NumeroClasse)
QV_ENREGISTREMENT(TypeEleveBanc)

namespace banc {

using TChrono = std::chrono::steady_clock;

inline double Secondes(TChrono::time_point ADebut) {
  return std::chrono::duration<double>(TChrono::now() - ADebut).count();
}

[[noreturn]] inline void Echec(const std::string& AMessage) {
  std::fprintf(stderr, "%s\n", AMessage.c_str());
  std::exit(1);
}

// ANombre students numbered from 1, with French names (accents included), drawn from AGraine.
inline std::vector<TypeEleveBanc> Eleves(int ANombre, unsigned AGraine) {
  std::mt19937 Alea(AGraine);
  static const char* Noms[] = {"Martin", "Bernard", "Dubois", "Thomas", "Robert", "Richard", "Petit", "Durand",
                               "Leroy",  "Moreau",  "Simon",  "Laurent", "Lefèvre", "Michel", "Garcia", "David"};
  static const char* Prenoms[] = {"Léa", "Hugo", "Chloé", "Lucas", "Emma", "Louis", "Inès", "Gabriel", "Zoé", "Jules"};
  std::vector<TypeEleveBanc> R(static_cast<size_t>(ANombre));
  for (int I = 0; I < ANombre; ++I) {
    R[I].Ident = static_cast<Cardinal>(I + 1);
    R[I].Nom = Utf8VersString(std::string(Noms[Alea() % 16]) + std::to_string(Alea() % 1000));
    R[I].Prenom = Utf8VersString(Prenoms[Alea() % 10]);
    R[I].DateNaissance = 38000 + Alea() % 2000;
    R[I].NumeroClasse = 1 + Alea() % 40;
  }
  return R;
}

// Runs ASql; a failure ends the program with SQLite's message.
inline void Executer(sqlite3* ABase, const char* ASql) {
  char* Erreur = nullptr;
  if (sqlite3_exec(ABase, ASql, nullptr, nullptr, &Erreur) != SQLITE_OK) {
    const std::string Message = Erreur ? Erreur : "?";
    sqlite3_free(Erreur);
    Echec("SQLite : " + Message);
  }
}

}  // namespace banc
}  // namespace qv
