// The students' absences re-aligned on the calendar after a holiday is added, in one run: 3,000
// students, 60,000 absences (20 a student, a week apart, Monday to Friday, each with its one
// follow-up), on a grid of 20 places a day; Wednesday 14 October 2026 becomes a holiday. The
// absences' service runs ConvertirSuivantJoursOuvresEtFeries: the absences of that day only are
// deleted with their follow-ups (through the follow-ups' and meal absences' services), those
// starting on it and ending the next day start on the next day; every absence is written back and
// its student's absences merged again (none follow each other). SQLite gets the same rows with the
// same indexes (absences by student and start, follow-ups by kind and element, the holidays by
// date) and makes the same deletions and updates by walking the absences in number order. Both
// sides are filled outside the timing; the absences and follow-ups left are compared. Times are
// the thread's processor time; prints both times and the ratio.
#include <cinttypes>

#include "bench/AideBancEcole.h"
#include "bench/ModePetit.h"
#include "school/services/life/ServiceAbsenceEleve.h"
#include "school/services/life/ServiceAbsenceRepas.h"
#include "school/services/life/ServiceControleDemiPension.h"
#include "school/services/life/ServiceSuiviAbsenceRetard.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/timetable/TableDor_JourFerie.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"

using namespace qv;
using namespace qv::banc;

namespace {

// The small mode takes fewer students.
int KElevesConversion = 3000;
constexpr int KAbsencesParEleve = 20;
constexpr Cardinal P = 20;  // places a day

struct TLigne {
  Cardinal Eleve, Debut, Fin;
};

// Absence A of student E on weekday E mod 5 of week A + 2 (grid day 0 is the Monday of the first
// week), from a morning place; the Wednesday's of even students run into Thursday.
std::vector<TLigne> Lignes(Cardinal AJourFerie) {
  std::vector<TLigne> R;
  for (int E = 0; E < KElevesConversion; ++E)
    for (int A = 0; A < KAbsencesParEleve; ++A) {
      const Cardinal Jour = Cardinal(7 * (A + 1) + E % 5);
      const Cardinal Debut = Jour * P + Cardinal((E + A) % 8);
      const Cardinal Fin = (Jour == AJourFerie && E % 2 == 0 ? Debut + P : Debut) + 2 + Cardinal(E % 7);
      R.push_back({Cardinal(E), Debut, Fin});
    }
  return R;
}

struct TMesureConversion {
  double Temps = 0;
  int64_t Absences = 0, Suivis = 0, Deplacees = 0;
};

TMesureConversion MesurerTables(const std::vector<TLigne>& ALignes, TDateTime AFerie) {
  auto Base = TBaseXi::Creer<TBaseXiVlt>(0);
  CreerArticlesInitiaux(*Base);
  PreparerGrilleEtAnnee(*Base, P);
  test::TEnvironnementServices Env(Base.get());
  TListeProxiesServicesInvocables* Liste = &Env.FListe;
  qv::Creer<TServiceAbsenceEleve>(Liste, Base.get());
  qv::Creer<TServiceSuiviAbsenceRetard>(Liste, Base.get());
  qv::Creer<TServiceAbsenceRepas>(Liste, Base.get());
  qv::Creer<TServiceControleDemiPension>(Liste, Base.get());
  Cardinal Ident = 1000;
  std::vector<Cardinal> Eleves;
  for (int E = 0; E < KElevesConversion; ++E)
    Eleves.push_back(test::ArticleEssai<TXiEleve>(*Base, Ident, [&](TypeEleve& X) { X.Nom = u"Eleve " + IntToStr(E); }));
  auto& Absences = *Base->Table<TXiAbsenceEleve>();
  auto& Suivis = *Base->Table<TXiSuiviAbsenceRetard>();
  for (const TLigne& L : ALignes) {
    const Cardinal N = test::ArticleEssai<TXiAbsenceEleve>(*Base, Ident, [&](TypeAbsenceEleve& A) {
      A.NumeroEleve = Eleves[L.Eleve], A.PlaceDebut = L.Debut, A.PlaceFin = L.Fin;
    });
    if (N == 0 || test::ArticleEssai<TXiSuiviAbsenceRetard>(*Base, Ident, [&](TypeSuiviAbsenceRetard& S) {
                    S.GenreAbsenceRetard = GAR_Absence, S.NumeroElement = N;
                  }) == 0)
      Echec("tables : absence");
  }
  Creer(*Base->Table<TXiJourFerie>(), [&](TypeJourFerie& F) { F.DateDebut = F.DateFin = AFerie, F.Libelle = u"Férié"; });
  CompleterIndex(*Base);
  const TRef<IServiceAbsenceEleve> Service = GetServiceAbsenceEleve(Liste);
  TMesureConversion R;
  const double Debut = TempsProcesseur();
  Service->ConvertirSuivantJoursOuvresEtFeries(false);
  R.Temps = TempsProcesseur() - Debut;
  R.Absences = Absences.NombreArticles();
  R.Suivis = Suivis.NombreArticles();
  const Cardinal Lendemain = Cardinal(Base->Requetes<TRequetesPlaces>()->PremierePlaceDeDate(AFerie + 1));
  for (const Cardinal N : Absences.ListeNumeros()) R.Deplacees += Absences.Lire(N).PlaceDebut == Lendemain;
  return R;
}

TMesureConversion MesurerSQLite(const std::vector<TLigne>& ALignes, Cardinal AJourFerie) {
  sqlite3* Base = nullptr;
  if (sqlite3_open(":memory:", &Base) != SQLITE_OK) Echec("SQLite : ouverture");
  Executer(Base, "CREATE TABLE absences (id INTEGER PRIMARY KEY, eleve INTEGER, debut INTEGER, fin INTEGER, "
                 "motif INTEGER, dj INTEGER)");
  Executer(Base, "CREATE UNIQUE INDEX absences_eleve ON absences (eleve, debut)");
  Executer(Base, "CREATE TABLE suivis (id INTEGER PRIMARY KEY, genre INTEGER, element INTEGER)");
  Executer(Base, "CREATE INDEX suivis_element ON suivis (genre, element)");
  Executer(Base, "CREATE TABLE feries (id INTEGER PRIMARY KEY, jour INTEGER)");
  Executer(Base, "CREATE INDEX feries_jour ON feries (jour)");
  Executer(Base, "BEGIN");
  sqlite3_stmt* AbsenceI = Preparer(Base, "INSERT INTO absences (eleve, debut, fin, motif, dj) VALUES (?1, ?2, ?3, 0, 0)");
  sqlite3_stmt* SuiviI = Preparer(Base, "INSERT INTO suivis (genre, element) VALUES (0, ?1)");
  for (const TLigne& L : ALignes) {
    sqlite3_bind_int64(AbsenceI, 1, L.Eleve);
    sqlite3_bind_int64(AbsenceI, 2, L.Debut);
    sqlite3_bind_int64(AbsenceI, 3, L.Fin);
    Executer(Base, AbsenceI);
    sqlite3_bind_int64(SuiviI, 1, sqlite3_last_insert_rowid(Base));
    Executer(Base, SuiviI);
  }
  Executer(Base, ("INSERT INTO feries (jour) VALUES (" + std::to_string(AJourFerie) + ")").c_str());
  Executer(Base, "COMMIT");
  sqlite3_stmt* Lire = Preparer(Base, "SELECT id, debut, fin FROM absences ORDER BY id");
  sqlite3_stmt* Ferie = Preparer(Base, "SELECT 1 FROM feries WHERE jour = ?1");
  sqlite3_stmt* SuivisD = Preparer(Base, "DELETE FROM suivis WHERE genre = 0 AND element = ?1");
  sqlite3_stmt* AbsenceD = Preparer(Base, "DELETE FROM absences WHERE id = ?1");
  sqlite3_stmt* AbsenceU = Preparer(Base, "UPDATE absences SET debut = ?2, fin = ?3 WHERE id = ?1");
  // A day is closed on the weekend (grid day 0 a Monday) or when it is a holiday.
  const auto Ferme = [&](int64_t AJour) {
    if (AJour % 7 >= 5) return true;
    sqlite3_bind_int64(Ferie, 1, AJour);
    const bool Trouve = sqlite3_step(Ferie) == SQLITE_ROW;
    sqlite3_reset(Ferie);
    return Trouve;
  };
  const auto Supprimer = [&](int64_t AId) {
    for (sqlite3_stmt* S : {SuivisD, AbsenceD}) {
      sqlite3_bind_int64(S, 1, AId);
      Executer(Base, S);
    }
  };
  TMesureConversion R;
  const double Debut = TempsProcesseur();
  Executer(Base, "BEGIN");
  std::vector<std::array<int64_t, 3>> Toutes;
  while (sqlite3_step(Lire) == SQLITE_ROW)
    Toutes.push_back({sqlite3_column_int64(Lire, 0), sqlite3_column_int64(Lire, 1), sqlite3_column_int64(Lire, 2)});
  sqlite3_reset(Lire);
  for (auto [Id, D, F] : Toutes) {
    if (D / P == F / P && Ferme(D / P)) {
      Supprimer(Id);
      continue;
    }
    while (D <= F && Ferme(D / P)) D = (D / P + 1) * P;
    if (D > F) {
      Supprimer(Id);
      continue;
    }
    while (Ferme(F / P) && F / P > 0) F = (F / P) * P - 1;
    sqlite3_bind_int64(AbsenceU, 1, Id);
    sqlite3_bind_int64(AbsenceU, 2, D);
    sqlite3_bind_int64(AbsenceU, 3, F);
    Executer(Base, AbsenceU);
  }
  Executer(Base, "COMMIT");
  R.Temps = TempsProcesseur() - Debut;
  const auto Compter = [&](const std::string& ASql) {
    sqlite3_stmt* S = Preparer(Base, ASql.c_str());
    if (sqlite3_step(S) != SQLITE_ROW) Echec("SQLite : compte");
    const int64_t N = sqlite3_column_int64(S, 0);
    sqlite3_finalize(S);
    return N;
  };
  R.Absences = Compter("SELECT COUNT(*) FROM absences");
  R.Suivis = Compter("SELECT COUNT(*) FROM suivis");
  R.Deplacees = Compter("SELECT COUNT(*) FROM absences WHERE debut = " + std::to_string((AJourFerie + 1) * P));
  for (sqlite3_stmt* S : {Lire, Ferie, SuivisD, AbsenceD, AbsenceU}) sqlite3_finalize(S);
  sqlite3_close(Base);
  return R;
}

}  // namespace

int main(int argc, char** argv) {
  if (LireModePetit(argc, argv)) {
    KElevesConversion = 200;
  }
  const TDateTime Ferie = EncodeDate(2026, 10, 14);  // a Wednesday
  auto Grille = TBaseXi::Creer<TBaseXiVlt>(0);
  PreparerGrilleEtAnnee(*Grille, P);
  const Cardinal JourFerie = Cardinal(Grille->Requetes<TRequetesPlaces>()->PremierePlaceDeDate(Ferie)) / P;
  if (JourFerie % 7 != 2) Echec("la date fériée n'est pas un mercredi de la grille");
  const std::vector<TLigne> L = Lignes(JourFerie);
  const TMesureConversion Tables = MesurerTables(L, Ferie);
  const TMesureConversion Sqlite = MesurerSQLite(L, JourFerie);
  if (Tables.Absences != Sqlite.Absences || Tables.Suivis != Sqlite.Suivis || Tables.Deplacees != Sqlite.Deplacees)
    Echec("résultats différents : tables " + std::to_string(Tables.Absences) + "/" + std::to_string(Tables.Suivis) + "/" +
          std::to_string(Tables.Deplacees) + ", SQLite " + std::to_string(Sqlite.Absences) + "/" + std::to_string(Sqlite.Suivis) + "/" +
          std::to_string(Sqlite.Deplacees));
  if (Tables.Absences == int64_t(L.size()) || Tables.Deplacees == 0) Echec("rien de supprimé ou de déplacé");
  std::printf("ConvertirSuivantJoursOuvresEtFeries, %d absences de %d eleves, un jour ferie ajoute :\n",
              KElevesConversion * KAbsencesParEleve, KElevesConversion);
  std::printf("  absences gardees %" PRId64 ", supprimees %" PRId64 ", debuts deplaces %" PRId64 "\n", Tables.Absences,
              int64_t(L.size()) - Tables.Absences, Tables.Deplacees);
  std::printf("  tables %.3f s, SQLite %.3f s, rapport %.2f\n", Tables.Temps, Sqlite.Temps, Sqlite.Temps > 0 ? Tables.Temps / Sqlite.Temps : 0.0);
  return 0;
}
