// The school year moved one week earlier by its first date, against SQLite on one file, in one run:
// a served school base of 1,000 students (40 classes, 40 groups, each student in one of each over
// the year: 2,000 memberships), 20,000 absences (20 a student, a fortnight apart), 8,000 lateness,
// 2,000 punishments (a course exclusion and a detention a student), on a Monday-to-Friday grid of
// ten places a day. IServiceParametresAnnee.AffecterPremiereDate moves the first date from
// Tuesday 1 September 2026 to Tuesday 25 August: the calendar starts a week earlier, so every
// absence, lateness and exclusion is rewritten seventy places later through its service, and each
// student's class and group are stretched back to the new first date. SQLite gets the same rows
// with the same indexes (absences by student and start, and by end; lateness by student and
// place, and by place; punishments by student and date; memberships by resource, student and
// end, and by student, resource and end) and makes the same changes row by row by prepared
// statements. Both run in one transaction, committed and forced to disk: the served base appends
// its commit to its file, SQLite keeps one file in WAL mode with synchronous=FULL, so that both
// commits are durable when the timing ends. The rows are made outside the timing.
// The places' sums and the memberships' starts are compared. Times are the thread's processor
// time. Prints both times and the ratio (service / SQLite).
#include <cinttypes>
#include <cmath>
#include <vector>

#include "bench/AideBancEcole.h"
#include "bench/AideBancEcoleServie.h"
#include "bench/ModePetit.h"
#include "school/services/communication/ServiceParametresAbsence.interface.h"
#include "school/services/communication/ServiceParametresBrevet.interface.h"
#include "school/services/communication/ServiceParametresContact.interface.h"
#include "school/services/communication/ServiceParametresDEP.interface.h"
#include "school/services/communication/ServiceParametresExportNotanet.interface.h"
#include "school/services/communication/ServiceParametresGEP.interface.h"
#include "school/services/communication/ServiceParametresImportKrt.interface.h"
#include "school/services/communication/ServiceParametresImpression.interface.h"
#include "school/services/communication/ServiceParametresNotation.interface.h"
#include "school/services/communication/ServiceParametresPrevisionnel.interface.h"
#include "school/services/communication/ServiceParametresPropriete.interface.h"
#include "school/services/communication/ServiceParametresStatistiques.interface.h"
#include "school/services/communication/ServiceParametresRessources.interface.h"
#include "school/services/communication/ServiceParametresTachesAuto.interface.h"
#include "school/services/communication/ServiceGestionImportation.interface.h"
#include "school/services/communication/ServiceParametresAnnee.interface.h"
#include "school/services/communication/ServiceParametresIdentite.interface.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_NaturePunition.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "tables/I_TransactionBase.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"

using namespace qv;
using namespace qv::banc;

namespace {

constexpr int KClasses = 40, KAbsences = 20, KRetards = 8;
// The small mode takes a tenth of the students.
int KElevesAnnee = 1000;
constexpr Cardinal KPlacesJour = 10;
constexpr int KDecalage = 7 * static_cast<int>(KPlacesJour);  // a week of places

// The rows both sides hold, by student (0-based), each on a weekday: each absence's start and end,
// each lateness's place, the exclusion's place; the calendar starts on Monday 31 August 2026
// (day 0).
Cardinal DebutAbsence(int E, int A) { return Cardinal((7 + 14 * A + E % 5) * KPlacesJour + Cardinal(E + A) % 6); }
Cardinal FinAbsence(int E, int A) { return DebutAbsence(E, A) + 1 + Cardinal(E * 7 + A) % 3; }
Cardinal PlaceRetard(int E, int R) { return Cardinal((14 + 14 * R + E % 5) * KPlacesJour + 3); }
Cardinal PlaceExclusion(int E) { return Cardinal((42 + E % 5) * KPlacesJour + 5); }

const TDateTime KPremiere = EncodeDate(2026, 9, 1), KDerniere = EncodeDate(2027, 6, 30);
const TDateTime KNouvellePremiere = EncodeDate(2026, 8, 25);

struct TMesureAnnee {
  double Temps = 0;
  uint64_t Absences = 0, Retards = 0, Exclusions = 0;
  long long Punitions = 0, Etendues = 0;
};

TMesureAnnee MesurerService(TEcoleServieBanc& AEcole) {
  TBaseXiVlt& Base = AEcole.Base();
  auto& Membres = *Base.Table<TXiRelationRessourceEleve>();
  auto& Absences = *Base.Table<TXiAbsenceEleve>();
  auto& Retards = *Base.Table<TXiRetard>();
  auto& Punitions = *Base.Table<TXiPunition>();
  auto& Natures = *Base.Table<TXiNaturePunition>();
  {
    TRef<ITransactionBase> T = Base.DebuterTransaction(cModeTransactionNormal);
    PreparerGrilleEtAnnee(Base, KPlacesJour);
    const Cardinal Exclusion = Creer(Natures, [](TypeNaturePunition& N) {
      N.Libelle = u"Exclusion du banc";
      N.GenrePunition = GP_ExclusionCours;
    });
    const Cardinal Retenue = Creer(Natures, [](TypeNaturePunition& N) {
      N.Libelle = u"Retenue du banc";
      N.GenrePunition = GP_Retenues;
    });
    // The classes, groups and students made as a stored base loads them (a class without
    // constraints, a student without logins), of idents from 900,001.
    Cardinal Ident = 900000;
    std::vector<Cardinal> NumerosClasses, NumerosGroupes;
    for (int K = 0; K < KClasses; ++K) {
      NumerosClasses.push_back(
          test::ArticleEssai<TXiClasse>(Base, Ident, [&](TypeClasse& C) { C.Nom = u"C" + IntToStr(K); }));
      NumerosGroupes.push_back(test::ArticleEssai<TXiGroupe>(
          Base, Ident, [&](TypeGroupe& G) { G.NomKRT = G.NomVELTRAC = u"G" + IntToStr(K); }));
    }
    for (int E = 0; E < KElevesAnnee; ++E) {
      const Cardinal N = test::ArticleEssai<TXiEleve>(Base, Ident, [&](TypeEleve& L) {
        L.Nom = u"ELEVE" + IntToStr(E);
        L.Prenom = u"Banc";
      });
      for (const auto& [Genre, Ressource] : {std::pair{Classe, NumerosClasses[size_t(E % KClasses)]},
                                             std::pair{Groupe, NumerosGroupes[size_t(E * 7 % KClasses)]}}) {
        const TypeGenreRessource G = Genre;
        const Cardinal R = Ressource;
        Creer(Membres, [&](TypeRelationRessourceEleve& M) {
          M.NumeroEleve = N, M.GenreRessource = G, M.NumeroRessource = R;
          M.DateDebut = KPremiere, M.DateFin = KDerniere;
        });
      }
      for (int A = 0; A < KAbsences; ++A)
        Creer(Absences, [&](TypeAbsenceEleve& L) {
          L.NumeroEleve = N, L.PlaceDebut = DebutAbsence(E, A), L.PlaceFin = FinAbsence(E, A);
        });
      for (int R = 0; R < KRetards; ++R)
        Creer(Retards, [&](TypeRetard& L) { L.NumeroEleve = N, L.Place = PlaceRetard(E, R); });
      Creer(Punitions, [&](TypePunition& L) {
        L.NumeroEleve = N, L.NumeroNaturePunition = Exclusion, L.DateDemande = KPremiere + 30 + E % 5;
        L.PlaceExclusion = PlaceExclusion(E);
      });
      Creer(Punitions, [&](TypePunition& L) {
        L.NumeroEleve = N, L.NumeroNaturePunition = Retenue, L.DateDemande = KPremiere + 60 + E % 5;
      });
    }
    T->Valider();
  }
  const TRef<IServiceParametresAnnee> Service = GetServiceParametresAnnee(&AEcole.Liste());
  TMesureAnnee R;
  const double Debut = TempsProcesseur();
  {
    TRef<ITransactionBase> T = Base.DebuterTransaction(cModeTransactionNormal);
    Service->AffecterPremiereDate(KNouvellePremiere, false, false, false, false);
    T->Valider();
  }
  R.Temps = TempsProcesseur() - Debut;
  if (Base.Parametres<TParametresAnnee>()->GetPremiereDate() != KNouvellePremiere) Echec("service : première date");
  for (const Cardinal N : Absences.ListeNumeros()) R.Absences += Absences.Lire(N).PlaceDebut + Absences.Lire(N).PlaceFin;
  for (const Cardinal N : Retards.ListeNumeros()) R.Retards += Retards.Lire(N).Place;
  for (const Cardinal N : Punitions.ListeNumeros()) {
    ++R.Punitions;
    R.Exclusions += Punitions.Lire(N).PlaceExclusion;
  }
  for (const Cardinal N : Membres.ListeNumeros())
    if (std::floor(Membres.Lire(N).DateDebut) == KNouvellePremiere) ++R.Etendues;
  return R;
}

TMesureAnnee MesurerSqlite(const std::filesystem::path& AFichier) {
  sqlite3* B = OuvrirSqliteDurable(AFichier);
  Executer(B, "CREATE TABLE nature(id INTEGER PRIMARY KEY, genre INTEGER NOT NULL)");
  Executer(B, "CREATE TABLE eleve(id INTEGER PRIMARY KEY)");
  Executer(B, "CREATE TABLE membre(id INTEGER PRIMARY KEY, eleve INTEGER NOT NULL, genre INTEGER NOT NULL, "
              "ressource INTEGER NOT NULL, debut REAL NOT NULL, fin REAL NOT NULL)");
  Executer(B, "CREATE UNIQUE INDEX membre_ressource ON membre(genre, ressource, eleve, fin)");
  Executer(B, "CREATE INDEX membre_eleve ON membre(eleve, genre, ressource, fin)");
  Executer(B, "CREATE TABLE absence(id INTEGER PRIMARY KEY, eleve INTEGER NOT NULL, debut INTEGER NOT NULL, "
              "fin INTEGER NOT NULL)");
  Executer(B, "CREATE UNIQUE INDEX absence_eleve ON absence(eleve, debut)");
  Executer(B, "CREATE INDEX absence_fin ON absence(fin)");
  Executer(B, "CREATE TABLE retard(id INTEGER PRIMARY KEY, eleve INTEGER NOT NULL, place INTEGER NOT NULL)");
  Executer(B, "CREATE UNIQUE INDEX retard_eleve ON retard(eleve, place)");
  Executer(B, "CREATE INDEX retard_place ON retard(place)");
  Executer(B, "CREATE TABLE punition(id INTEGER PRIMARY KEY, eleve INTEGER NOT NULL, nature INTEGER NOT NULL, "
              "demande REAL NOT NULL, place INTEGER NOT NULL)");
  Executer(B, "CREATE INDEX punition_eleve ON punition(eleve, demande)");
  Executer(B, "BEGIN");
  Executer(B, "INSERT INTO nature VALUES(1, 0), (2, 1)");
  sqlite3_stmt* IE = Preparer(B, "INSERT INTO eleve(id) VALUES(?1)");
  sqlite3_stmt* IM = Preparer(B, "INSERT INTO membre(eleve, genre, ressource, debut, fin) VALUES(?1, ?2, ?3, ?4, ?5)");
  sqlite3_stmt* IA = Preparer(B, "INSERT INTO absence(eleve, debut, fin) VALUES(?1, ?2, ?3)");
  sqlite3_stmt* IR = Preparer(B, "INSERT INTO retard(eleve, place) VALUES(?1, ?2)");
  sqlite3_stmt* IP = Preparer(B, "INSERT INTO punition(eleve, nature, demande, place) VALUES(?1, ?2, ?3, ?4)");
  for (int E = 0; E < KElevesAnnee; ++E) {
    sqlite3_bind_int(IE, 1, E + 1);
    Executer(B, IE);
    for (const auto& [Genre, Ressource] : {std::pair{0, E % KClasses + 1}, std::pair{1, E * 7 % KClasses + 1}}) {
      sqlite3_bind_int(IM, 1, E + 1);
      sqlite3_bind_int(IM, 2, Genre);
      sqlite3_bind_int(IM, 3, Ressource);
      sqlite3_bind_double(IM, 4, KPremiere);
      sqlite3_bind_double(IM, 5, KDerniere);
      Executer(B, IM);
    }
    for (int A = 0; A < KAbsences; ++A) {
      sqlite3_bind_int(IA, 1, E + 1);
      sqlite3_bind_int64(IA, 2, DebutAbsence(E, A));
      sqlite3_bind_int64(IA, 3, FinAbsence(E, A));
      Executer(B, IA);
    }
    for (int R = 0; R < KRetards; ++R) {
      sqlite3_bind_int(IR, 1, E + 1);
      sqlite3_bind_int64(IR, 2, PlaceRetard(E, R));
      Executer(B, IR);
    }
    const std::pair<int, TDateTime> Lignes[] = {{1, KPremiere + 30 + E % 5}, {2, KPremiere + 60 + E % 5}};
    for (const auto& [Nature, Date] : Lignes) {
      sqlite3_bind_int(IP, 1, E + 1);
      sqlite3_bind_int(IP, 2, Nature);
      sqlite3_bind_double(IP, 3, Date);
      sqlite3_bind_int64(IP, 4, Nature == 1 ? PlaceExclusion(E) : 0);
      Executer(B, IP);
    }
  }
  Executer(B, "COMMIT");
  for (sqlite3_stmt* S : {IE, IM, IA, IR, IP}) sqlite3_finalize(S);

  // The year's places after the move: the calendar starts on Monday 24 August.
  const TDateTime Calendrier = KNouvellePremiere - 1;
  const sqlite3_int64 P1 = sqlite3_int64(KNouvellePremiere - Calendrier) * KPlacesJour;
  const sqlite3_int64 P2 = sqlite3_int64(KDerniere - Calendrier + 1) * KPlacesJour - 1;
  sqlite3_stmt* LireAbsences = Preparer(B, "SELECT id, debut, fin FROM absence ORDER BY id");
  sqlite3_stmt* ModifierAbsence = Preparer(B, "UPDATE absence SET debut = ?2, fin = ?3 WHERE id = ?1");
  sqlite3_stmt* SupprimerAbsence = Preparer(B, "DELETE FROM absence WHERE id = ?1");
  sqlite3_stmt* LireRetards = Preparer(B, "SELECT id, place FROM retard ORDER BY id");
  sqlite3_stmt* ModifierRetard = Preparer(B, "UPDATE retard SET place = ?2 WHERE id = ?1");
  sqlite3_stmt* SupprimerRetard = Preparer(B, "DELETE FROM retard WHERE id = ?1");
  sqlite3_stmt* LirePunitions =
      Preparer(B, "SELECT p.id, p.demande, p.place, n.genre FROM punition p JOIN nature n ON n.id = p.nature ORDER BY p.id");
  sqlite3_stmt* ModifierPunition = Preparer(B, "UPDATE punition SET place = ?2 WHERE id = ?1");
  sqlite3_stmt* SupprimerPunition = Preparer(B, "DELETE FROM punition WHERE id = ?1");
  sqlite3_stmt* LireEleves = Preparer(B, "SELECT id FROM eleve ORDER BY id");
  sqlite3_stmt* Ressources =
      Preparer(B, "SELECT id FROM membre WHERE eleve = ?1 AND genre = ?2 AND debut <= ?3 AND fin >= ?3");
  sqlite3_stmt* Etendre = Preparer(B, "UPDATE membre SET debut = ?2 WHERE id = ?1");
  TMesureAnnee R;
  const double Debut = TempsProcesseur();
  Executer(B, "BEGIN");
  // Each row read (its columns as reals, which hold the numbers and the dates exactly), then
  // moved or deleted, as the service walks them.
  const auto Parcourir = [&](sqlite3_stmt* ALire, const auto& ATraiter) {
    std::vector<std::vector<double>> Lignes;
    while (sqlite3_step(ALire) == SQLITE_ROW) {
      std::vector<double> L;
      for (int C = 0; C < sqlite3_column_count(ALire); ++C) L.push_back(sqlite3_column_double(ALire, C));
      Lignes.push_back(std::move(L));
    }
    sqlite3_reset(ALire);
    for (const auto& L : Lignes) ATraiter(L);
  };
  const auto Lier = [&](sqlite3_stmt* S, double AId, sqlite3_int64 AValeur) {
    sqlite3_bind_int64(S, 1, sqlite3_int64(AId));
    sqlite3_bind_int64(S, 2, AValeur);
    Executer(B, S);
  };
  const auto Supprimer = [&](sqlite3_stmt* S, double AId) {
    sqlite3_bind_int64(S, 1, sqlite3_int64(AId));
    Executer(B, S);
  };
  Parcourir(LireAbsences, [&](const std::vector<double>& L) {
    const sqlite3_int64 D = std::max(sqlite3_int64(L[1]) + KDecalage, P1), F = std::min(sqlite3_int64(L[2]) + KDecalage, P2);
    if (F < D) return Supprimer(SupprimerAbsence, L[0]);
    sqlite3_bind_int64(ModifierAbsence, 3, F);
    Lier(ModifierAbsence, L[0], D);
  });
  Parcourir(LireRetards, [&](const std::vector<double>& L) {
    const sqlite3_int64 P = sqlite3_int64(L[1]) + KDecalage;
    if (P < P1 || P > P2) return Supprimer(SupprimerRetard, L[0]);
    Lier(ModifierRetard, L[0], P);
  });
  Parcourir(LirePunitions, [&](const std::vector<double>& L) {
    if (L[1] < KNouvellePremiere || L[1] > KDerniere) return Supprimer(SupprimerPunition, L[0]);
    if (L[3] != 0) return;  // not a course exclusion
    const sqlite3_int64 P = sqlite3_int64(L[2]) + KDecalage;
    if (P < P1 || P > P2) return Supprimer(SupprimerPunition, L[0]);
    Lier(ModifierPunition, L[0], P);
  });
  // Each student's class and groups on the old first date stretched back to the new one.
  Parcourir(LireEleves, [&](const std::vector<double>& L) {
    for (const int Genre : {0, 1}) {
      sqlite3_bind_int64(Ressources, 1, sqlite3_int64(L[0]));
      sqlite3_bind_int(Ressources, 2, Genre);
      sqlite3_bind_double(Ressources, 3, KPremiere);
      std::vector<sqlite3_int64> Trouvees;
      while (sqlite3_step(Ressources) == SQLITE_ROW) Trouvees.push_back(sqlite3_column_int64(Ressources, 0));
      sqlite3_reset(Ressources);
      for (const sqlite3_int64 M : Trouvees) {
        sqlite3_bind_int64(Etendre, 1, M);
        sqlite3_bind_double(Etendre, 2, KNouvellePremiere);
        Executer(B, Etendre);
      }
    }
  });
  Executer(B, "COMMIT");
  R.Temps = TempsProcesseur() - Debut;
  R.Absences = static_cast<uint64_t>(ValeurEntiere(B, "SELECT COALESCE(SUM(debut + fin), 0) FROM absence"));
  R.Retards = static_cast<uint64_t>(ValeurEntiere(B, "SELECT COALESCE(SUM(place), 0) FROM retard"));
  R.Exclusions = static_cast<uint64_t>(ValeurEntiere(B, "SELECT COALESCE(SUM(place), 0) FROM punition"));
  R.Punitions = ValeurEntiere(B, "SELECT COUNT(*) FROM punition");
  sqlite3_stmt* Etendues = Preparer(B, "SELECT COUNT(*) FROM membre WHERE debut = ?1");
  sqlite3_bind_double(Etendues, 1, KNouvellePremiere);
  if (sqlite3_step(Etendues) == SQLITE_ROW) R.Etendues = sqlite3_column_int64(Etendues, 0);
  for (sqlite3_stmt* S : {LireAbsences, ModifierAbsence, SupprimerAbsence, LireRetards, ModifierRetard, SupprimerRetard,
                          LirePunitions, ModifierPunition, SupprimerPunition, LireEleves, Ressources, Etendre, Etendues})
    sqlite3_finalize(S);
  sqlite3_close(B);
  return R;
}

}  // namespace

int main(int argc, char** argv) {
  if (LireModePetit(argc, argv)) {
    KElevesAnnee = 100;
  }
  const std::filesystem::path Dossier = DemarrerBancEcoleServie("bench_annee_premiere_date");
  TMesureAnnee Service;
  {
    TEcoleServieBanc Ecole(Dossier);
    Service = MesurerService(Ecole);
  }
  const TMesureAnnee Sqlite = MesurerSqlite(Dossier / "annee.sqlite");
  std::filesystem::remove_all(Dossier);
  if (Service.Absences != Sqlite.Absences || Service.Retards != Sqlite.Retards ||
      Service.Exclusions != Sqlite.Exclusions || Service.Punitions != Sqlite.Punitions ||
      Service.Etendues != Sqlite.Etendues)
    Echec("résultats différents : absences " + std::to_string(Service.Absences) + " / " + std::to_string(Sqlite.Absences) +
          ", retards " + std::to_string(Service.Retards) + " / " + std::to_string(Sqlite.Retards) + ", exclusions " +
          std::to_string(Service.Exclusions) + " / " + std::to_string(Sqlite.Exclusions) + ", punitions " +
          std::to_string(Service.Punitions) + " / " + std::to_string(Sqlite.Punitions) + ", appartenances " +
          std::to_string(Service.Etendues) + " / " + std::to_string(Sqlite.Etendues));
  std::printf("Année avancée d'une semaine par sa première date : %d élèves, %d absences, %d retards, %d punitions, "
              "%d appartenances (%lld étendues)\n",
              KElevesAnnee, KElevesAnnee * KAbsences, KElevesAnnee * KRetards, KElevesAnnee * 2, KElevesAnnee * 2, Service.Etendues);
  std::printf("  service (AffecterPremiereDate)  : %.4f s\n", Service.Temps);
  std::printf("  SQLite (mêmes changements)      : %.4f s\n", Sqlite.Temps);
  std::printf("  rapport service / SQLite        : %.2f\n", Service.Temps / Sqlite.Temps);
  return 0;
}
