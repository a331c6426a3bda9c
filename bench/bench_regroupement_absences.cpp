// The teachers' absences merged where they continue each other, in one run: 200 teachers with 40
// absences each under one reason, one a week over weeks 2 to 41 on a weekday of its own, a
// quarter of them continuing the one before (from the next place, or from a Friday's last place
// to the next Monday's first, the weekend closed). The school base's side runs the resource
// absences' service's RegrouperDeTouslesProfesseurs; SQLite gets the same rows with the same
// indexes and makes the same merges (each teacher's absences by first place, a continuing one
// and the one before deleted and the merged one inserted). The remaining absences are compared.
// The rows are made outside the timing on both sides; times are the thread's processor time.
// Prints both times and the ratio (tables / SQLite). In the small mode ("--petit"), 20 teachers.
#include <cinttypes>

#include "bench/AideBancEcole.h"
#include "bench/ModePetit.h"
#include "school/services/life/ServiceAbsenceRessource.h"
#include "school/tables/life/TableDor_AbsenceRessource.h"
#include "school/tables/life/TableDor_MotifAbsenceRessource.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"

using namespace qv;
using namespace qv::banc;

namespace {

int KProfs = 200;  // set first in main (fewer in the small mode)
constexpr int KAbsencesParProf = 40;
constexpr Cardinal P = 20;  // places a day; grid day 0 is a Monday, Saturday and Sunday closed

struct TLigne {
  int Prof;
  Cardinal Debut, Fin;
};

// Absence A of teacher T on weekday (A + T) mod 5 of week A + 2; every fourth one (A mod 4 = 3)
// continues absence A - 1 instead: from its next place, or, when A - 1 lies on a Friday and
// ends that day, from the next Monday's first place.
std::vector<TLigne> Lignes() {
  std::vector<TLigne> R;
  for (int T = 0; T < KProfs; ++T) {
    for (int A = 0; A < KAbsencesParProf; ++A) {
      const Cardinal Jour = Cardinal(7 * (A + 1) + (A + T) % 5);
      if (A % 4 == 3) {
        TLigne& Avant = R.back();
        if ((Avant.Debut / P) % 7 == 4) {
          Avant.Fin = (Avant.Debut / P) * P + P - 1;
          const Cardinal Lundi = (Avant.Debut / P + 3) * P;
          R.push_back({T, Lundi, Lundi + 5});
        } else {
          R.push_back({T, Avant.Fin + 1, Avant.Fin + 4});
        }
        continue;
      }
      const Cardinal Debut = Jour * P + Cardinal((A + T) % 6);
      R.push_back({T, Debut, Debut + 3 + Cardinal(T % 4)});
    }
  }
  return R;
}

// The absences left: their count and a checksum over (teacher, first place, last place).
struct TMesure {
  double Temps = 0;
  int64_t Absences = 0, Somme = 0;
  void Ajouter(int64_t AProf, int64_t ADebut, int64_t AFin) {
    ++Absences;
    Somme += (AProf + 1) * 1000003 + ADebut * 31 + AFin;
  }
};

TMesure MesurerTables(const std::vector<TLigne>& ALignes) {
  auto Base = TBaseXi::Creer<TBaseXiVlt>(0);
  CreerArticlesInitiaux(*Base);
  PreparerGrilleEtAnnee(*Base, P);
  test::TEnvironnementServices Env(Base.get());
  TListeProxiesServicesInvocables* Liste = &Env.FListe;
  qv::Creer<TServiceAbsenceRessource>(Liste, Base.get());
  qv::Creer<TServiceRelationAbsenceRessourceProf>(Liste, Base.get());
  Cardinal Ident = 1000;
  std::vector<Cardinal> Profs;
  for (int T = 0; T < KProfs; ++T)
    Profs.push_back(test::ArticleEssai<TXiProfesseur>(*Base, Ident, [&](TypeProfesseur& X) { X.Nom = u"Prof " + IntToStr(T); }));
  const Cardinal Motif = test::ArticleEssai<TXiMotifAbsenceRessource>(
      *Base, Ident, [](TypeMotifAbsenceRessource& M) { M.Libelle = u"Stage", M.StatutMotif[Professeur] = Personnel; });
  // Through the table's checked creation: the merged absences the service creates take the next
  // idents.
  for (const TLigne& L : ALignes)
    Creer(*Base->Table<TXiAbsenceRessource>(), [&](TypeAbsenceRessource& A) {
      A.GenreRessource = Professeur, A.NumeroRessource = Profs[size_t(L.Prof)], A.NumeroMotif = Motif;
      A.PlaceDebut = L.Debut, A.PlaceFin = L.Fin;
    });
  CompleterIndex(*Base);
  const TRef<IServiceAbsenceRessource> Service = GetServiceAbsenceRessource(Liste);
  TMesure R;
  const double Debut = TempsProcesseur();
  Service->RegrouperDeTouslesProfesseurs();
  R.Temps = TempsProcesseur() - Debut;
  const auto& Absences = *Base->Table<TXiAbsenceRessource>();
  for (int T = 0; T < KProfs; ++T)
    for (const Cardinal N : Absences.GetListeAbsencesDeRessource(Profs[size_t(T)], Professeur))
      R.Ajouter(T, Absences.Lire(N).PlaceDebut, Absences.Lire(N).PlaceFin);
  return R;
}

// The same rule as the service's: the earlier absence's end carried over the closed days after
// it, then the next place, or a day's last place followed by the first place of a day no later
// than the first open day after it.
bool Continues(int64_t AFin, int64_t ADebutSuivante) {
  const auto Ouvert = [](int64_t AJour) { return AJour % 7 < 5; };
  int64_t Fin = AFin;
  for (int I = 0; I < 7 && !Ouvert((Fin + 1) / P); ++I) Fin += P;
  if (Fin + 1 == ADebutSuivante) return true;
  if (Fin % P != P - 1 || ADebutSuivante % P != 0) return false;
  int64_t Jour = Fin / P + 1;
  for (int I = 0; I < 7 && !Ouvert(Jour); ++I) ++Jour;
  return ADebutSuivante / P <= Jour;
}

TMesure MesurerSQLite(const std::vector<TLigne>& ALignes) {
  sqlite3* Base = nullptr;
  if (sqlite3_open(":memory:", &Base) != SQLITE_OK) Echec("SQLite : ouverture");
  Executer(Base, "CREATE TABLE absences (id INTEGER PRIMARY KEY, genre INTEGER, ressource INTEGER, motif INTEGER, "
                 "debut INTEGER, fin INTEGER, memo TEXT)");
  CreerIndexAbsencesRessources(Base);
  Executer(Base, "BEGIN");
  sqlite3_stmt* Insertion = Preparer(Base, "INSERT INTO absences (genre, ressource, motif, debut, fin, memo) "
                                           "VALUES (?1, ?2, 1, ?3, ?4, '')");
  const auto Inserer = [&](int AProf, int64_t ADebut, int64_t AFin) {
    sqlite3_bind_int(Insertion, 1, int(Professeur));
    sqlite3_bind_int(Insertion, 2, AProf);
    sqlite3_bind_int64(Insertion, 3, ADebut);
    sqlite3_bind_int64(Insertion, 4, AFin);
    Executer(Base, Insertion);
  };
  for (const TLigne& L : ALignes) Inserer(L.Prof, L.Debut, L.Fin);
  Executer(Base, "COMMIT");
  sqlite3_stmt* DuProf = Preparer(Base, "SELECT id, motif, debut, fin FROM absences WHERE genre = ?1 AND ressource = ?2 "
                                        "ORDER BY debut, motif");
  sqlite3_stmt* Suppression = Preparer(Base, "DELETE FROM absences WHERE id = ?1");
  const auto Supprimer = [&](int64_t AId) {
    sqlite3_bind_int64(Suppression, 1, AId);
    Executer(Base, Suppression);
  };
  TMesure R;
  const double Debut = TempsProcesseur();
  Executer(Base, "BEGIN");
  for (int T = 0; T < KProfs; ++T) {
    struct TAbsence {
      int64_t Id, Motif, Debut, Fin;
    };
    std::vector<TAbsence> Liste;
    sqlite3_bind_int(DuProf, 1, int(Professeur));
    sqlite3_bind_int(DuProf, 2, T);
    while (sqlite3_step(DuProf) == SQLITE_ROW)
      Liste.push_back({sqlite3_column_int64(DuProf, 0), sqlite3_column_int64(DuProf, 1), sqlite3_column_int64(DuProf, 2),
                       sqlite3_column_int64(DuProf, 3)});
    sqlite3_reset(DuProf);
    if (Liste.empty()) continue;
    TAbsence C = Liste.front();
    for (size_t I = 1; I < Liste.size(); ++I) {
      const TAbsence& N = Liste[I];
      if (N.Motif == C.Motif && Continues(C.Fin, N.Debut)) {
        Supprimer(N.Id);
        Supprimer(C.Id);
        Inserer(T, C.Debut, N.Fin);
        C = {sqlite3_last_insert_rowid(Base), C.Motif, C.Debut, N.Fin};
      } else {
        C = N;
      }
    }
  }
  Executer(Base, "COMMIT");
  R.Temps = TempsProcesseur() - Debut;
  sqlite3_stmt* Toutes = Preparer(Base, "SELECT ressource, debut, fin FROM absences ORDER BY ressource, debut");
  while (sqlite3_step(Toutes) == SQLITE_ROW)
    R.Ajouter(sqlite3_column_int64(Toutes, 0), sqlite3_column_int64(Toutes, 1), sqlite3_column_int64(Toutes, 2));
  sqlite3_finalize(Toutes);
  sqlite3_finalize(DuProf);
  sqlite3_finalize(Suppression);
  sqlite3_finalize(Insertion);
  sqlite3_close(Base);
  return R;
}

}  // namespace

int main(int argc, char** argv) {
  if (LireModePetit(argc, argv)) KProfs = 20;
  InitialiserCore();
  const std::vector<TLigne> L = Lignes();
  const TMesure Tables = MesurerTables(L);
  const TMesure Sqlite = MesurerSQLite(L);
  if (Tables.Absences != Sqlite.Absences || Tables.Somme != Sqlite.Somme)
    Echec("regroupements différents : " + std::to_string(Tables.Absences) + " / " + std::to_string(Sqlite.Absences));
  if (Tables.Absences != int64_t(KProfs) * (KAbsencesParProf - KAbsencesParProf / 4))
    Echec("regroupements : " + std::to_string(Tables.Absences) + " absences restantes");
  std::printf("%d professeurs, %zu absences : %" PRId64 " après regroupement\n", KProfs, L.size(), Tables.Absences);
  std::printf("  tables (RegrouperDeTouslesProfesseurs) : %.4f s\n", Tables.Temps);
  std::printf("  SQLite (mêmes regroupements)           : %.4f s\n", Sqlite.Temps);
  std::printf("  rapport tables / SQLite                : %.2f\n", Tables.Temps / Sqlite.Temps);
  return 0;
}
