// What the benchmarks against SQLite share: the student-like record, its generator, the clocks,
// a checked statement, a prepared one and the engine's text order as a collation.
#pragma once

#include <sqlite3.h>
#include <time.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "core/base/Collation.h"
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

// A prepared statement; a failure ends the program with SQLite's message.
inline sqlite3_stmt* Preparer(sqlite3* ABase, const char* ASql) {
  sqlite3_stmt* R = nullptr;
  if (sqlite3_prepare_v2(ABase, ASql, -1, &R, nullptr) != SQLITE_OK) Echec(std::string("SQLite : ") + sqlite3_errmsg(ABase));
  return R;
}

// Runs a prepared statement that returns no row and resets it for its next values; a failure
// ends the program with SQLite's message.
inline void Executer(sqlite3* ABase, sqlite3_stmt* AInstruction) {
  if (sqlite3_step(AInstruction) != SQLITE_DONE) Echec(std::string("SQLite : ") + sqlite3_errmsg(ABase));
  sqlite3_reset(AInstruction);
}

// The integer that a query of one row and one column answers (a count); a failure ends the
// program with SQLite's message.
inline int64_t ValeurEntiere(sqlite3* ABase, const char* ASql) {
  sqlite3_stmt* S = Preparer(ABase, ASql);
  if (sqlite3_step(S) != SQLITE_ROW) Echec(std::string("SQLite : ") + sqlite3_errmsg(ABase));
  const int64_t N = sqlite3_column_int64(S, 0);
  sqlite3_finalize(S);
  return N;
}

// SQLite's checks of foreign keys turned on (before any transaction, where the pragma counts),
// and found on; a failure ends the program.
inline void ActiverClesEtrangeres(sqlite3* ABase) {
  Executer(ABase, "PRAGMA foreign_keys=ON");
  if (ValeurEntiere(ABase, "PRAGMA foreign_keys") != 1) Echec("SQLite : clés étrangères");
}

// An index of ATable on each column list of AIndex (as "a, b DESC"), named ATable_1, ATable_2...
template <size_t N>
void CreerIndexNumerotes(sqlite3* ABase, const std::string& ATable, const char* const (&AIndex)[N]) {
  int K = 0;
  for (const char* I : AIndex)
    Executer(ABase, ("CREATE INDEX " + ATable + "_" + std::to_string(++K) + " ON " + ATable + " (" + I + ")").c_str());
}

// A UTF-16 text column of the current row.
inline String Texte16(sqlite3_stmt* AInstruction, int AColonne) {
  const auto* Texte = static_cast<const char16_t*>(sqlite3_column_text16(AInstruction, AColonne));
  return Texte ? String(Texte, static_cast<size_t>(sqlite3_column_bytes16(AInstruction, AColonne)) / 2) : String();
}

// The engine's order of String keys (TBaseComparer::ComparerTexte), over SQLite's UTF-16 text.
inline int CollationFr(void*, int ALongueur1, const void* ATexte1, int ALongueur2, const void* ATexte2) {
  return ComparerTextes(StringView(static_cast<const char16_t*>(ATexte1), static_cast<size_t>(ALongueur1) / 2),
                        StringView(static_cast<const char16_t*>(ATexte2), static_cast<size_t>(ALongueur2) / 2),
                        STX_SansCasse);
}

// The thread's processor time in seconds, so that other work on a shared machine does not count.
inline double TempsProcesseur() {
  timespec T;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &T);
  return static_cast<double>(T.tv_sec) + static_cast<double>(T.tv_nsec) * 1e-9;
}

// The process's processor time in seconds, every thread of it counted.
inline double TempsProcessus() {
  timespec T;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &T);
  return static_cast<double>(T.tv_sec) + static_cast<double>(T.tv_nsec) * 1e-9;
}

}  // namespace banc
}  // namespace qv
