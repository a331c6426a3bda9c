// The table engine against SQLite in memory, on the same work, in one run:
//   (a) 200,000 student-like articles inserted into a table with one unique and one non-unique
//       index inside one transaction, committed;
//   (b) the same, rolled back;
//   (c) 1,000,000 look-ups through the unique index.
// Prints both times and the ratio (table engine / SQLite). Text keys compare in the French
// collation in the engine (as the server sorts names) and bytewise in SQLite.
#include "bench/AideBanc.h"
#include "core/Initialisation.h"
#include "tables/Xi.h"

using namespace qv;
using namespace qv::banc;

namespace {

constexpr int KArticles = 200000;
constexpr int KRecherches = 1000000;

struct TTemps {
  double Insertion = 0, Annulation = 0, Recherches = 0;
};

TTemps MesurerTables(const std::vector<TypeEleveBanc>& AEleves) {
  TTemps T;
  for (int Passe = 0; Passe < 2; ++Passe) {
    TXi<TypeEleveBanc> Xi;
    auto* Unique = Xi.CreerIndex(true, {u"Ident"});
    Xi.CreerIndex(false, {u"Nom", u"Prenom"});
    const auto Debut = TChrono::now();
    const TypeTransactionXi Transaction = Xi.DebuterTransaction();
    for (const auto& E : AEleves) Xi.Creer(E);
    if (Passe == 0) {
      Transaction.Valider();
      T.Insertion = Secondes(Debut);
      std::mt19937 Alea(7);
      TypeEleveBanc Cle;
      Cardinal Somme = 0;
      const auto DebutRecherches = TChrono::now();
      for (int I = 0; I < KRecherches; ++I) {
        Cle.Ident = 1 + Alea() % KArticles;
        Somme += Unique->NumeroDeCle(&Cle, 1);
      }
      T.Recherches = Secondes(DebutRecherches);
      if (Somme == 0) std::printf("(aucun article trouvé)\n");
    } else {
      Transaction.Annuler();
      T.Annulation = Secondes(Debut);
    }
  }
  return T;
}

TTemps MesurerSqlite(const std::vector<TypeEleveBanc>& AEleves) {
  TTemps T;
  std::vector<std::string> Noms, Prenoms;
  for (const auto& E : AEleves) {
    Noms.push_back(StringVersUtf8(E.Nom));
    Prenoms.push_back(StringVersUtf8(E.Prenom));
  }
  for (int Passe = 0; Passe < 2; ++Passe) {
    sqlite3* Base = nullptr;
    sqlite3_open(":memory:", &Base);
    Executer(Base, "CREATE TABLE eleve(ident INTEGER, nom TEXT, prenom TEXT, naissance REAL, classe INTEGER)");
    Executer(Base, "CREATE UNIQUE INDEX eleve_ident ON eleve(ident)");
    Executer(Base, "CREATE INDEX eleve_nom ON eleve(nom, prenom)");
    sqlite3_stmt* Insertion = nullptr;
    sqlite3_prepare_v2(Base, "INSERT INTO eleve VALUES (?, ?, ?, ?, ?)", -1, &Insertion, nullptr);
    const auto Debut = TChrono::now();
    Executer(Base, "BEGIN");
    for (size_t I = 0; I < AEleves.size(); ++I) {
      sqlite3_bind_int64(Insertion, 1, AEleves[I].Ident);
      sqlite3_bind_text(Insertion, 2, Noms[I].c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_text(Insertion, 3, Prenoms[I].c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_double(Insertion, 4, AEleves[I].DateNaissance);
      sqlite3_bind_int64(Insertion, 5, AEleves[I].NumeroClasse);
      sqlite3_step(Insertion);
      sqlite3_reset(Insertion);
    }
    Executer(Base, Passe == 0 ? "COMMIT" : "ROLLBACK");
    (Passe == 0 ? T.Insertion : T.Annulation) = Secondes(Debut);
    sqlite3_finalize(Insertion);
    if (Passe == 0) {
      sqlite3_stmt* Recherche = nullptr;
      sqlite3_prepare_v2(Base, "SELECT rowid FROM eleve WHERE ident = ?", -1, &Recherche, nullptr);
      std::mt19937 Alea(7);
      long long Somme = 0;
      const auto DebutRecherches = TChrono::now();
      for (int I = 0; I < KRecherches; ++I) {
        sqlite3_bind_int64(Recherche, 1, 1 + Alea() % KArticles);
        if (sqlite3_step(Recherche) == SQLITE_ROW) Somme += sqlite3_column_int64(Recherche, 0);
        sqlite3_reset(Recherche);
      }
      T.Recherches = Secondes(DebutRecherches);
      sqlite3_finalize(Recherche);
      if (Somme == 0) std::printf("(aucune ligne trouvée)\n");
    }
    sqlite3_close(Base);
  }
  return T;
}

}  // namespace

int main() {
  InitialiserCore();
  const auto Donnees = Eleves(KArticles, 42);
  const TTemps Xi = MesurerTables(Donnees);
  const TTemps Sql = MesurerSqlite(Donnees);
  std::printf("%-52s %10s %10s %8s\n", "", "tables (s)", "SQLite (s)", "ratio");
  const auto Ligne = [](const char* ANom, double A, double B) { std::printf("%-52s %10.3f %10.3f %8.2f\n", ANom, A, B, A / B); };
  Ligne("(a) 200,000 insertions, 2 index, 1 transaction, commit", Xi.Insertion, Sql.Insertion);
  Ligne("(b) 200,000 insertions, 2 index, 1 transaction, rollback", Xi.Annulation, Sql.Annulation);
  Ligne("(c) 1,000,000 look-ups by the unique index", Xi.Recherches, Sql.Recherches);
  return 0;
}
