// The yearly purge of the behaviour dossiers, in one run: 5,000 behaviour dossiers of 500
// students, 2,000 of them more than a year old, each filing one punishment whose subject requires
// a dossier, with its execution and the postponement that execution names. The school base's
// side runs the dossiers' service's purge (IServiceDossier.SupprimerDossiersComportementDePlusDUnAn,
// each old dossier deleted with its element, then its punishment through the punishments'
// service with the execution and postponement); SQLite gets the same rows with the same indexes
// and deletes the same rows in one transaction. What is left is compared. The rows are made
// outside the timing on both sides; times are the thread's processor time. Prints both times and
// the ratio (tables / SQLite). In the small mode ("--petit"), 500 dossiers of 50 students, 200 of
// them more than a year old.
#include <cinttypes>
#include <cstdio>

#include "bench/AideBancEcole.h"
#include "bench/ModePetit.h"
#include "bench/ZoneComptee.h"
#include "core/base/DateHeure.h"
#include "school/services/life/ServiceDossier.h"
#include "school/services/life/ServiceElementDossier.h"
#include "school/services/life/ServiceSanction.h"
#include "school/services/life/ServiceProgrammationPunition.h"
#include "school/services/life/ServicePunition.h"
#include "school/services/life/ServiceReportPunition.h"
#include "school/tables/life/TableDor_Dossier.h"
#include "school/tables/life/TableDor_ElementDossier.h"
#include "school/tables/life/TableDor_NaturePunition.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/life/TableDor_ProgrammationPunition.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/life/TableDor_ReportPunition.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"

using namespace qv;
using namespace qv::banc;

namespace {

// Set first in main (smaller in the small mode: PrendreTaillesPetites).
int KEleves = 500, KDossiers = 5000, KAnciens = 2000;
void PrendreTaillesPetites() { KEleves = 50, KDossiers = 500, KAnciens = 200; }
const TDateTime KAujourdhui = EncodeDate(2026, 12, 14);

// Dossier I's date: the first KAnciens more than a year old (13 to 24 months), the others within
// the year.
TDateTime DateDossier(int I) {
  return I < KAnciens ? KAujourdhui - 366 - (I % 365) : KAujourdhui - (I % 360);
}

// What is left: dossiers, elements, punishments, executions, postponements.
struct TMesure {
  double Temps = 0;
  int64_t Restes[5] = {};
};

TMesure MesurerTables() {
  const THorloge Ancienne = DefinirHorloge([] { return KAujourdhui + 0.5; });
  auto Base = TBaseXi::Creer<TBaseXiVlt>(0);
  CreerArticlesInitiaux(*Base);
  test::TEnvironnementServices Env(Base.get());
  TListeProxiesServicesInvocables* Liste = &Env.FListe;
  qv::Creer<TServiceDossier>(Liste, Base.get());
  qv::Creer<TServiceElementDossier>(Liste, Base.get());
  qv::Creer<TServiceSanction>(Liste, Base.get());
  qv::Creer<TServicePunition>(Liste, Base.get());
  qv::Creer<TServiceProgrammationPunition>(Liste, Base.get());
  qv::Creer<TServiceReportPunition>(Liste, Base.get());
  Cardinal Ident = 1000;
  std::vector<Cardinal> Eleves;
  for (int I = 0; I < KEleves; ++I)
    Eleves.push_back(test::ArticleEssai<TXiEleve>(*Base, Ident, [&](TypeEleve& E) { E.Nom = u"Eleve " + IntToStr(I); }));
  const Cardinal Objet = test::ArticleEssai<TXiObjetDossier>(*Base, Ident, [](TypeObjetDossier& O) {
    O.Libelle = u"Insulte";
    O.DossierObligatoire = true;
  });
  const Cardinal Nature =
      test::ArticleEssai<TXiNaturePunition>(*Base, Ident, [](TypeNaturePunition& N) { N.Libelle = u"Retenue"; });
  for (int I = 0; I < KDossiers; ++I) {
    const Cardinal Eleve = Eleves[static_cast<size_t>(I % KEleves)];
    const Cardinal P = test::ArticleEssai<TXiPunition>(*Base, Ident, [&](TypePunition& X) {
      X.NumeroEleve = Eleve, X.NumeroNaturePunition = Nature, X.NumeroObjetDossier = Objet;
      X.DateDemande = DateDossier(I);
    });
    const Cardinal R = test::ArticleEssai<TXiReportPunition>(*Base, Ident, [&](TypeReportPunition& X) {
      X.DateReport = DateDossier(I) + 7;
    });
    test::ArticleEssai<TXiProgrammationPunition>(*Base, Ident, [&](TypeProgrammationPunition& X) {
      X.NumeroPunition = P, X.NumeroReportPunition = R, X.DateExecution = DateDossier(I) + 2;
    });
    const Cardinal D = test::ArticleEssai<TXiDossier>(*Base, Ident, [&](TypeDossier& X) {
      X.GenreCategorieDossier = CD_Comportement, X.NumeroEleve = Eleve, X.NumeroObjetDossier = Objet;
      X.DateDossier = DateDossier(I);
    });
    test::ArticleEssai<TXiElementDossier>(*Base, Ident, [&](TypeElementDossier& X) {
      X.NumeroDossier = D, X.GenreElement = GE_Punition, X.NumeroElement = P;
    });
  }
  CompleterIndex(*Base);
  TMesure M;
  const TRef<IServiceDossier> Dossiers = GetServiceDossier(Liste);
  const double Debut = TempsProcesseur();
  {
    const TZoneComptee Zone("tables");
    Dossiers->SupprimerDossiersComportementDePlusDUnAn();
  }
  M.Temps = TempsProcesseur() - Debut;
  M.Restes[0] = Base->Table<TXiDossier>()->NombreArticles();
  M.Restes[1] = Base->Table<TXiElementDossier>()->NombreArticles();
  M.Restes[2] = Base->Table<TXiPunition>()->NombreArticles();
  M.Restes[3] = Base->Table<TXiProgrammationPunition>()->NombreArticles();
  M.Restes[4] = Base->Table<TXiReportPunition>()->NombreArticles();
  DefinirHorloge(Ancienne);
  return M;
}

TMesure MesurerSQLite() {
  sqlite3* Base = nullptr;
  if (sqlite3_open(":memory:", &Base) != SQLITE_OK) Echec("SQLite : ouverture");
  Executer(Base, "PRAGMA temp_store=MEMORY");  // the purge's working tables in memory, as the base
  Executer(Base, "CREATE TABLE objets (id INTEGER PRIMARY KEY, obligatoire INTEGER)");
  Executer(Base, "CREATE TABLE punitions (id INTEGER PRIMARY KEY, eleve INTEGER, objet INTEGER REFERENCES objets, "
                 "date REAL)");
  Executer(Base, "CREATE INDEX punitions_eleve ON punitions (eleve)");
  Executer(Base, "CREATE INDEX punitions_objet ON punitions (objet)");
  Executer(Base, "CREATE TABLE reports (id INTEGER PRIMARY KEY, date REAL)");
  Executer(Base, "CREATE TABLE programmations (id INTEGER PRIMARY KEY, punition INTEGER REFERENCES punitions, "
                 "report INTEGER REFERENCES reports, date REAL)");
  Executer(Base, "CREATE INDEX programmations_punition ON programmations (punition, date)");
  Executer(Base, "CREATE INDEX programmations_report ON programmations (report)");
  Executer(Base, "CREATE TABLE dossiers (id INTEGER PRIMARY KEY, categorie INTEGER, eleve INTEGER, objet INTEGER "
                 "REFERENCES objets, date REAL)");
  Executer(Base, "CREATE INDEX dossiers_eleve ON dossiers (eleve, date)");
  Executer(Base, "CREATE INDEX dossiers_objet ON dossiers (objet)");
  Executer(Base, "CREATE TABLE elements (id INTEGER PRIMARY KEY, dossier INTEGER REFERENCES dossiers, genre INTEGER, "
                 "element INTEGER)");
  Executer(Base, "CREATE INDEX elements_dossier ON elements (dossier)");
  Executer(Base, "CREATE INDEX elements_element ON elements (genre, element)");
  Executer(Base, "BEGIN");
  Executer(Base, "INSERT INTO objets VALUES (1, 1)");
  sqlite3_stmt* PunitionI = Preparer(Base, "INSERT INTO punitions VALUES (?1, ?2, 1, ?3)");
  sqlite3_stmt* ReportI = Preparer(Base, "INSERT INTO reports VALUES (?1, ?2)");
  sqlite3_stmt* ProgrammationI = Preparer(Base, "INSERT INTO programmations VALUES (?1, ?1, ?1, ?2)");
  sqlite3_stmt* DossierI = Preparer(Base, "INSERT INTO dossiers VALUES (?1, 0, ?2, 1, ?3)");
  sqlite3_stmt* ElementI = Preparer(Base, "INSERT INTO elements VALUES (?1, ?1, 3, ?1)");
  const auto Faire = [&](sqlite3_stmt* S) {
    if (sqlite3_step(S) != SQLITE_DONE) Echec(std::string("SQLite : ") + sqlite3_errmsg(Base));
    sqlite3_reset(S);
  };
  for (int I = 0; I < KDossiers; ++I) {
    const sqlite3_int64 N = I + 1;
    sqlite3_bind_int64(PunitionI, 1, N);
    sqlite3_bind_int(PunitionI, 2, I % KEleves);
    sqlite3_bind_double(PunitionI, 3, DateDossier(I));
    Faire(PunitionI);
    sqlite3_bind_int64(ReportI, 1, N);
    sqlite3_bind_double(ReportI, 2, DateDossier(I) + 7);
    Faire(ReportI);
    sqlite3_bind_int64(ProgrammationI, 1, N);
    sqlite3_bind_double(ProgrammationI, 2, DateDossier(I) + 2);
    Faire(ProgrammationI);
    sqlite3_bind_int64(DossierI, 1, N);
    sqlite3_bind_int(DossierI, 2, I % KEleves);
    sqlite3_bind_double(DossierI, 3, DateDossier(I));
    Faire(DossierI);
    sqlite3_bind_int64(ElementI, 1, N);
    Faire(ElementI);
  }
  Executer(Base, "COMMIT");
  for (sqlite3_stmt* S : {PunitionI, ReportI, ProgrammationI, DossierI, ElementI}) sqlite3_finalize(S);
  // The same rule: a behaviour dossier a year and a day old goes with its elements; a punishment
  // that only its elements cite and whose subject requires a dossier goes with its executions and
  // the postponements no other execution names.
  const std::string UnAnAvant = std::to_string(EncodeDate(2025, 12, 14));
  TMesure M;
  const double Debut = TempsProcesseur();
  {
    const TZoneComptee Zone("sqlite");
    Executer(Base, "BEGIN");
    // The working tables keyed as the engine's lists are.
    Executer(Base, "CREATE TEMP TABLE vieux (id INTEGER PRIMARY KEY)");
    Executer(Base, ("INSERT INTO vieux SELECT id FROM dossiers WHERE categorie = 0 AND date < " + UnAnAvant).c_str());
    Executer(Base, "CREATE TEMP TABLE peines (id INTEGER PRIMARY KEY)");
    Executer(Base, "INSERT OR IGNORE INTO peines SELECT e.element FROM vieux v JOIN elements e ON e.dossier = v.id "
                   "WHERE e.genre = 3 AND (SELECT COUNT(*) FROM elements x WHERE x.genre = 3 AND x.element = "
                   "e.element) = 1 AND EXISTS (SELECT 1 FROM punitions p JOIN objets o ON o.id = p.objet WHERE "
                   "p.id = e.element AND o.obligatoire = 1)");
    Executer(Base, "DELETE FROM elements WHERE dossier IN (SELECT id FROM vieux)");
    Executer(Base, "CREATE TEMP TABLE reportes (id INTEGER PRIMARY KEY)");
    Executer(Base, "INSERT OR IGNORE INTO reportes SELECT report FROM programmations WHERE punition IN (SELECT id FROM "
                   "peines) AND report <> 0");
    Executer(Base, "DELETE FROM programmations WHERE punition IN (SELECT id FROM peines)");
    Executer(Base, "DELETE FROM reports WHERE id IN (SELECT id FROM reportes) AND NOT EXISTS (SELECT 1 FROM "
                   "programmations p WHERE p.report = reports.id)");
    Executer(Base, "DELETE FROM punitions WHERE id IN (SELECT id FROM peines)");
    Executer(Base, "DELETE FROM dossiers WHERE id IN (SELECT id FROM vieux)");
    Executer(Base, "COMMIT");
  }
  M.Temps = TempsProcesseur() - Debut;
  const char* Tables[] = {"dossiers", "elements", "punitions", "programmations", "reports"};
  for (int I = 0; I < 5; ++I) {
    sqlite3_stmt* S = Preparer(Base, (std::string("SELECT COUNT(*) FROM ") + Tables[I]).c_str());
    if (sqlite3_step(S) != SQLITE_ROW) Echec("SQLite : compte");
    M.Restes[I] = sqlite3_column_int64(S, 0);
    sqlite3_finalize(S);
  }
  sqlite3_close(Base);
  return M;
}

}  // namespace

int main(int argc, char** argv) {
  if (LireModePetit(argc, argv)) PrendreTaillesPetites();
  const TMesure T = MesurerTables(), S = MesurerSQLite();
  for (int I = 0; I < 5; ++I) {
    if (T.Restes[I] != S.Restes[I] || T.Restes[I] != KDossiers - KAnciens)
      Echec("résultats différents : " + std::to_string(T.Restes[I]) + " / " + std::to_string(S.Restes[I]));
  }
  std::printf("Purge annuelle des dossiers de comportement (%d dossiers, %d de plus d'un an, une punition chacun "
              "avec sa séance et son report)\n",
              KDossiers, KAnciens);
  std::printf("  tables : %.3f ms   SQLite : %.3f ms   rapport tables / SQLite : %.2f\n", T.Temps * 1000,
              S.Temps * 1000, S.Temps > 0 ? T.Temps / S.Temps : 0.0);
  return 0;
}
