// The table engine against SQLite in memory, on the same work, in one run:
//   (a) 200,000 student-like articles inserted into a table with one unique index (Ident) and
//       one non-unique index (Nom, Prenom) inside one transaction, both indexes complete, then
//       committed;
//   (b) the same, rolled back;
//   (c) 1,000,000 look-ups through the unique index.
// Both sides order text keys by the same French ICU collator, ignoring case (the engine's
// comparer of String fields; SQLite is given it as a collation over UTF-16 text, the encoding of
// its base, so that it converts nothing). The engine's pending index entries are merged inside
// the timing window, as SQLite's indexes are complete after each statement. SQLite runs
// prepared statements inside one transaction; every step's result is checked, and both sides'
// look-up results are summed and compared, so nothing is skipped or optimised away.
// Times are the thread's processor time, so that other work on a shared machine does not count
// on either side. Prints both times and the ratio (table engine / SQLite). In the small mode
// ("--petit"), 20,000 articles and 100,000 look-ups.
#include "bench/AideBanc.h"
#include "bench/AideBancPetit.h"
#include "core/ordres/Initialisation.h"
#include "tables/Xi.h"

using namespace qv;
using namespace qv::banc;

namespace {

// Set first in main (smaller in the small mode).
int KArticles = 200000;
int KRecherches = 1000000;

double Secondes(double ADebut) { return TempsProcesseur() - ADebut; }

struct TTemps {
  double Insertion = 0, Annulation = 0, Recherches = 0;
  long long SommeRecherches = 0;
};

TTemps MesurerTables(const std::vector<TypeEleveBanc>& AEleves) {
  TTemps T;
  for (int Passe = 0; Passe < 2; ++Passe) {
    TXi<TypeEleveBanc> Xi;
    auto* Unique = Xi.CreerIndex(true, {u"Ident"});
    auto* Noms = Xi.CreerIndex(false, {u"Nom", u"Prenom"});
    const auto Debut = TempsProcesseur();
    const TypeTransactionXi Transaction = Xi.DebuterTransaction();
    for (const auto& E : AEleves)
      if (Xi.Creer(E) == 0) Echec("tables : création refusée");
    // Both indexes complete, as SQLite's are.
    if (Noms->NombreArticles() != KArticles || Unique->NombreArticles() != KArticles) Echec("tables : index incomplet");
    if (Passe == 0) {
      Transaction.Valider();
      T.Insertion = Secondes(Debut);
      std::mt19937 Alea(7);
      TypeEleveBanc Cle;
      const auto DebutRecherches = TempsProcesseur();
      for (int I = 0; I < KRecherches; ++I) {
        Cle.Ident = 1 + Alea() % KArticles;
        T.SommeRecherches += Unique->NumeroDeCle(&Cle, 1);
      }
      T.Recherches = Secondes(DebutRecherches);
    } else {
      Transaction.Annuler();
      T.Annulation = Secondes(Debut);
      if (Xi.NombreArticles() != 0 || Noms->NombreArticles() != 0) Echec("tables : annulation incomplète");
    }
  }
  return T;
}

void Etape(sqlite3* ABase, sqlite3_stmt* AInstruction, int AAttendu) {
  if (sqlite3_step(AInstruction) != AAttendu) Echec(std::string("SQLite : ") + sqlite3_errmsg(ABase));
}

TTemps MesurerSqlite(const std::vector<TypeEleveBanc>& AEleves) {
  TTemps T;
  for (int Passe = 0; Passe < 2; ++Passe) {
    sqlite3* Base = nullptr;
    if (sqlite3_open(":memory:", &Base) != SQLITE_OK) Echec("SQLite : ouverture");
    Executer(Base, "PRAGMA encoding = 'UTF-16le'");
    if (sqlite3_create_collation(Base, "FR", SQLITE_UTF16_ALIGNED, nullptr, &CollationFr) != SQLITE_OK)
      Echec("SQLite : collation");
    Executer(Base, "CREATE TABLE eleve(ident INTEGER, nom TEXT, prenom TEXT, naissance REAL, classe INTEGER)");
    Executer(Base, "CREATE UNIQUE INDEX eleve_ident ON eleve(ident)");
    Executer(Base, "CREATE INDEX eleve_nom ON eleve(nom COLLATE FR, prenom COLLATE FR)");
    sqlite3_stmt* Insertion = Preparer(Base, "INSERT INTO eleve VALUES (?, ?, ?, ?, ?)");
    const auto Debut = TempsProcesseur();
    Executer(Base, "BEGIN");
    for (const auto& E : AEleves) {
      sqlite3_bind_int64(Insertion, 1, E.Ident);
      sqlite3_bind_text16(Insertion, 2, E.Nom.data(), static_cast<int>(E.Nom.size() * 2), SQLITE_STATIC);
      sqlite3_bind_text16(Insertion, 3, E.Prenom.data(), static_cast<int>(E.Prenom.size() * 2), SQLITE_STATIC);
      sqlite3_bind_double(Insertion, 4, E.DateNaissance);
      sqlite3_bind_int64(Insertion, 5, E.NumeroClasse);
      Etape(Base, Insertion, SQLITE_DONE);
      sqlite3_reset(Insertion);
    }
    Executer(Base, Passe == 0 ? "COMMIT" : "ROLLBACK");
    (Passe == 0 ? T.Insertion : T.Annulation) = Secondes(Debut);
    sqlite3_finalize(Insertion);
    if (Passe == 0) {
      sqlite3_stmt* Recherche = Preparer(Base, "SELECT rowid FROM eleve WHERE ident = ?");
      std::mt19937 Alea(7);
      const auto DebutRecherches = TempsProcesseur();
      for (int I = 0; I < KRecherches; ++I) {
        sqlite3_bind_int64(Recherche, 1, 1 + Alea() % KArticles);
        Etape(Base, Recherche, SQLITE_ROW);
        T.SommeRecherches += sqlite3_column_int64(Recherche, 0);
        sqlite3_reset(Recherche);
      }
      T.Recherches = Secondes(DebutRecherches);
      sqlite3_finalize(Recherche);
    }
    sqlite3_close(Base);
  }
  return T;
}

}  // namespace

int main(int argc, char** argv) {
  if (LireModePetit(argc, argv)) KArticles = 20000, KRecherches = 100000;
  InitialiserCore();
  const auto Donnees = Eleves(KArticles, 42);
  const TTemps Xi = MesurerTables(Donnees);
  const TTemps Sql = MesurerSqlite(Donnees);
  // Article n and row n hold ident n: both sides found the same articles.
  if (Xi.SommeRecherches != Sql.SommeRecherches) Echec("les deux moteurs n'ont pas trouvé les mêmes articles");
  std::printf("%-58s %10s %10s %8s\n", "", "tables (s)", "SQLite (s)", "ratio");
  const auto Ligne = [](const char* ANom, double A, double B) {
    std::printf("%-58s %10.3f %10.3f %8.3f\n", ANom, A, B, A / B);
  };
  const std::string Articles = Milliers(KArticles);
  Ligne(("(a) " + Articles + " insertions, 2 index built, 1 transaction, commit").c_str(), Xi.Insertion, Sql.Insertion);
  Ligne(("(b) " + Articles + " insertions, 2 index built, 1 transaction, rollback").c_str(), Xi.Annulation,
        Sql.Annulation);
  Ligne(("(c) " + Milliers(KRecherches) + " look-ups by the unique index").c_str(), Xi.Recherches, Sql.Recherches);
  return 0;
}
