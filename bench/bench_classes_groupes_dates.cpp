// A student's class at a date and a class's students in a group, through the school base's
// student queries (TRequetesEleveVlt over the student-resource relations in memory), beside
// SQLite in memory with the same rows and indexes answering the same, in one run.
//
// The school year 2026-08-31 to 2027-07-04; 3,000 students, 120 classes, 40 groups and 9,000
// memberships: student i is in class i mod 120 until 2027-01-31 when i is a multiple of 3 and
// then in class (i + 1) mod 120 to the year's end (one relation each, split at the day: the
// others keep one relation over the whole year; 4,000 class relations in all), in group i mod 40
// from the year's start to 2027-03-31 and, when he keeps his class, in group (7 i + 3) mod 40 (never
// the same) over the whole year (5,000 group relations).
//
// Timed, each side:
//   (1) the class of each student at 200 dates spread over the year (600,000 answers:
//       ClasseDEleveALaDate, the smallest class whose relation covers the date; SQLite: MIN of
//       the class over the student's class relations covering the date);
//   (2) the students of each class in each group over the year (4,800 answers:
//       ElevesDeClasseDansGroupeSurAnnee, each class relation's student taken when a group
//       relation overlaps that class relation within the year; SQLite: the same join).
// SQLite keeps one table of relations (genre, resource, student, start, end) with the two
// indexes the engine searches (student, genre, end) and (genre, resource, end). Both sides'
// answers are summed (numbers and counts) and must be equal (the program fails loudly
// otherwise). Printed: each step's times and the ratio engine / SQLite.
#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "bench/AideBanc.h"
#include "bench/ModePetit.h"
#include "core/base/DateHeure.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/parameters/TypesGenresVlt.h"

namespace qv {
namespace {

using banc::Echec;
using banc::Executer;
using banc::Preparer;
using banc::Secondes;
using banc::TChrono;

constexpr int KClasses = 120, KGroupes = 40;
// The small mode takes a fifth of the students at a fifth of the dates.
int KEleves = 3000, KDates = 200;

struct TRelationBanc {
  int Genre;  // 1 group, 2 class
  Cardinal Ressource, Eleve;
  TDateTime Debut, Fin;
};

struct TSommes {
  uint64_t Numeros = 0, Nombre = 0;
  bool operator==(const TSommes&) const = default;
};

std::vector<TRelationBanc> Relations(TDateTime AY0, TDateTime AY1, TDateTime AChangement, TDateTime AFinGroupe) {
  std::vector<TRelationBanc> R;
  for (int I = 0; I < KEleves; ++I) {
    const Cardinal E = Cardinal(I + 1);
    const Cardinal C = Cardinal(I % KClasses + 1);
    if (I % 3 == 0) {
      R.push_back({2, C, E, AY0, AChangement - 1});
      R.push_back({2, Cardinal((I + 1) % KClasses + 1), E, AChangement, AY1});
    } else {
      R.push_back({2, C, E, AY0, AY1});
    }
    const Cardinal G1 = Cardinal(I % KGroupes + 1), G2 = Cardinal((7 * I + 3) % KGroupes + 1);
    R.push_back({1, G1, E, AY0, AFinGroupe});
    if (I % 3 != 0) R.push_back({1, G2, E, AY0, AY1});
  }
  return R;
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
  using namespace qv;
  if (banc::LireModePetit(argc, argv)) {
    KEleves = 600;
    KDates = 40;
  }
  std::unique_ptr<TBaseXiVlt> Base = TBaseXi::Creer<TBaseXiVlt>(0);
  TParametresAnnee& Annee = *Base->Parametres<TParametresAnnee>();
  Annee.SetPremiereEtDerniereDate(true, EncodeDate(2027, 7, 4), EncodeDate(2026, 8, 31));
  const TDateTime Y0 = Annee.GetPremiereDate(), Y1 = Annee.GetDerniereDate();
  const std::vector<TRelationBanc> Lignes = Relations(Y0, Y1, EncodeDate(2027, 2, 1), EncodeDate(2027, 3, 31));
  std::vector<TDateTime> Dates;
  for (int K = 0; K < KDates; ++K) Dates.push_back(Y0 + (Y1 - Y0) * K / (KDates - 1));

  // The engine: the relations created as a load creates them.
  TXiRelationRessourceEleve& Table = *Base->Table<TXiRelationRessourceEleve>();
  Cardinal Ident = 0;
  for (const TRelationBanc& L : Lignes) {
    TypeRelationRessourceEleve R{};
    Table.InitialiserContenu(R);
    R.GenreRessource = L.Genre == 1 ? Groupe : TypeGenreRessource::Classe;
    R.NumeroRessource = L.Ressource;
    R.NumeroEleve = L.Eleve;
    R.DateDebut = L.Debut;
    R.DateFin = L.Fin;
    R.Ident = ++Ident;
    Table.CreerArticleSansControle(R);
  }
  const TRequetesEleveVlt& Q = *Base->Requetes<TRequetesEleveVlt>();

  // SQLite in memory, the same rows and the two indexes.
  sqlite3* Lite = nullptr;
  if (sqlite3_open(":memory:", &Lite) != SQLITE_OK) Echec("SQLite : ouverture");
  Executer(Lite, "CREATE TABLE rel(Numero INTEGER PRIMARY KEY, Genre INTEGER, Ressource INTEGER, Eleve INTEGER, "
                 "Debut REAL, Fin REAL)");
  Executer(Lite, "CREATE INDEX rel_eleve ON rel(Eleve, Genre, Fin)");
  Executer(Lite, "CREATE INDEX rel_ressource ON rel(Genre, Ressource, Fin)");
  Executer(Lite, "BEGIN");
  sqlite3_stmt* Insertion = Preparer(Lite, "INSERT INTO rel(Genre, Ressource, Eleve, Debut, Fin) VALUES (?, ?, ?, ?, ?)");
  for (const TRelationBanc& L : Lignes) {
    sqlite3_bind_int(Insertion, 1, L.Genre);
    sqlite3_bind_int64(Insertion, 2, L.Ressource);
    sqlite3_bind_int64(Insertion, 3, L.Eleve);
    sqlite3_bind_double(Insertion, 4, L.Debut);
    sqlite3_bind_double(Insertion, 5, L.Fin);
    Executer(Lite, Insertion);
  }
  sqlite3_finalize(Insertion);
  Executer(Lite, "COMMIT");
  Executer(Lite, "ANALYZE");

  // (1) The class of each student at each date.
  TSommes ClassesMoteur, ClassesLite;
  auto Debut = TChrono::now();
  for (Cardinal E = 1; E <= static_cast<Cardinal>(KEleves); ++E)
    for (const TDateTime D : Dates) {
      const Cardinal C = Q.ClasseDEleveALaDate(E, D);
      ClassesMoteur.Numeros += C;
      ClassesMoteur.Nombre += C != 0;
    }
  const double TempsClassesMoteur = Secondes(Debut);
  sqlite3_stmt* Classe =
      Preparer(Lite, "SELECT MIN(Ressource) FROM rel WHERE Eleve = ? AND Genre = 2 AND Debut <= ?2 AND Fin >= ?2");
  Debut = TChrono::now();
  for (Cardinal E = 1; E <= static_cast<Cardinal>(KEleves); ++E)
    for (const TDateTime D : Dates) {
      sqlite3_bind_int64(Classe, 1, E);
      sqlite3_bind_double(Classe, 2, D);
      if (sqlite3_step(Classe) != SQLITE_ROW) Echec("SQLite : classe");
      const Cardinal C = Cardinal(sqlite3_column_int64(Classe, 0));
      sqlite3_reset(Classe);
      ClassesLite.Numeros += C;
      ClassesLite.Nombre += C != 0;
    }
  const double TempsClassesLite = Secondes(Debut);
  sqlite3_finalize(Classe);

  // (2) The students of each class in each group over the year.
  TSommes GroupesMoteur, GroupesLite;
  Debut = TChrono::now();
  for (Cardinal C = 1; C <= KClasses; ++C)
    for (Cardinal G = 1; G <= KGroupes; ++G)
      for (const Cardinal E : Q.ElevesDeClasseDansGroupeSurAnnee(C, G).GetTableau()) {
        GroupesMoteur.Numeros += E;
        ++GroupesMoteur.Nombre;
      }
  const double TempsGroupesMoteur = Secondes(Debut);
  sqlite3_stmt* Membres = Preparer(
      Lite,
      "SELECT DISTINCT c.Eleve FROM rel c JOIN rel g ON g.Eleve = c.Eleve AND g.Genre = 1 AND g.Ressource = ?2 "
      "AND g.Debut <= MIN(c.Fin, ?4) AND g.Fin >= MAX(c.Debut, ?3) "
      "WHERE c.Genre = 2 AND c.Ressource = ?1 AND c.Debut <= ?4 AND c.Fin >= ?3");
  Debut = TChrono::now();
  for (Cardinal C = 1; C <= KClasses; ++C)
    for (Cardinal G = 1; G <= KGroupes; ++G) {
      sqlite3_bind_int64(Membres, 1, C);
      sqlite3_bind_int64(Membres, 2, G);
      sqlite3_bind_double(Membres, 3, Y0);
      sqlite3_bind_double(Membres, 4, Y1);
      while (sqlite3_step(Membres) == SQLITE_ROW) {
        GroupesLite.Numeros += Cardinal(sqlite3_column_int64(Membres, 0));
        ++GroupesLite.Nombre;
      }
      sqlite3_reset(Membres);
    }
  const double TempsGroupesLite = Secondes(Debut);
  sqlite3_finalize(Membres);
  sqlite3_close(Lite);

  if (!(ClassesMoteur == ClassesLite)) Echec("Les classes aux dates diffèrent");
  if (!(GroupesMoteur == GroupesLite)) Echec("Les élèves des classes dans les groupes diffèrent");

  // At full size the figures as they have always been printed.
  const bool Petit = banc::ModePetit();
  const std::string Eleves = Petit ? std::to_string(KEleves) : "3,000";
  const std::string Classes = Petit ? "class of each student at " + std::to_string(KDates) + " dates (" +
                                          std::to_string(KEleves * KDates) + "), s"
                                    : "class of each student at 200 dates (600,000), s";
  std::printf("\n%s students, 120 classes, 40 groups, %zu memberships (relations) over the year\n", Eleves.c_str(),
              Lignes.size());
  std::printf("%-52s %10s %10s %8s\n", "", "engine", "SQLite", "ratio");
  const auto Ligne = [](const char* ANom, double A, double B) {
    std::printf("%-52s %10.4f %10.4f %8.2f\n", ANom, A, B, A / B);
  };
  Ligne(Classes.c_str(), TempsClassesMoteur, TempsClassesLite);
  Ligne("students of each class in each group (4,800), s", TempsGroupesMoteur, TempsGroupesLite);
  std::printf("answers: %llu classes found, %llu class-group memberships\n",
              static_cast<unsigned long long>(ClassesMoteur.Nombre), static_cast<unsigned long long>(GroupesMoteur.Nombre));
  return 0;
}
