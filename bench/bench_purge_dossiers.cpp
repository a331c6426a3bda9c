// The yearly purge of the behaviour dossiers, in one run: 5,000 behaviour dossiers of 500
// students, 2,000 of them more than a year old, each filing one punishment whose subject requires
// a dossier, with its execution and the postponement that execution names. The school base's
// side runs the dossiers' service's purge (IServiceDossier.SupprimerDossiersComportementDePlusDUnAn,
// each old dossier deleted with its element, then its punishment through the punishments'
// service with the execution and postponement); SQLite gets the same rows, with the values the
// school base's rows hold in every indexed column, the same indexes as the school base's tables
// (the dossiers' nine, the punishments' ten, the executions' five, the postponements' four, the
// elements' two; a descending column stays descending) and, with foreign keys on, a reference
// from every column the school base checks before a dossier, a punishment or a postponement goes
// (an element's dossier, an execution's punishment and postponement; an element names its
// punishment by kind and number, which SQLite cannot declare), and deletes the same rows in one
// transaction. What is left is compared. The rows are made outside the timing on both sides;
// times are the thread's processor time. Prints both times and the ratio (tables / SQLite), then
// SQLite's time and the ratio on two narrower schemas: the same indexes without the foreign keys,
// and the schema this comparison had before (two indexes on the dossiers, the punishments, the
// executions and the elements, none on the postponements, no foreign key). In the small mode
// ("--petit"), 500 dossiers of 50 students, 200 of them more than a year old.
#include <array>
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

// The indexed columns the narrow schema lacks, with the values the school base's rows hold, row I
// of each table made for dossier I: a dossier's (extracted, witness, victim, place, staff member,
// teacher), a punishment's (kind, exclusion place, letter, subject, staff member, teacher, text
// message), an execution's (place, room, staff member, teacher), a postponement's (the same).
struct TValeursIndexees {
  std::vector<std::array<long long, 6>> Dossiers;
  std::vector<std::array<long long, 7>> Punitions;
  std::vector<std::array<long long, 4>> Programmations, Reports;
};

template <class TTable, class TRecord>
TRecord Relire(TBaseXiVlt& ABase, Cardinal ANumero) {
  TRecord R;
  if (!ABase.Table<TTable>()->LireArticle(ANumero, R)) Echec("tables : article illisible");
  return R;
}

TMesure MesurerTables(TValeursIndexees& AValeurs) {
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
    const Cardinal E = test::ArticleEssai<TXiProgrammationPunition>(*Base, Ident, [&](TypeProgrammationPunition& X) {
      X.NumeroPunition = P, X.NumeroReportPunition = R, X.DateExecution = DateDossier(I) + 2;
    });
    const Cardinal D = test::ArticleEssai<TXiDossier>(*Base, Ident, [&](TypeDossier& X) {
      X.GenreCategorieDossier = CD_Comportement, X.NumeroEleve = Eleve, X.NumeroObjetDossier = Objet;
      X.DateDossier = DateDossier(I);
    });
    test::ArticleEssai<TXiElementDossier>(*Base, Ident, [&](TypeElementDossier& X) {
      X.NumeroDossier = D, X.GenreElement = GE_Punition, X.NumeroElement = P;
    });
    const auto Do = Relire<TXiDossier, TypeDossier>(*Base, D);
    AValeurs.Dossiers.push_back({int(Do.EstExtrait), Do.NumeroTemoin, Do.NumeroVictime, Do.NumeroLieuDossier,
                                 Do.NumeroPersonnel, Do.NumeroProfesseur});
    const auto Pu = Relire<TXiPunition, TypePunition>(*Base, P);
    AValeurs.Punitions.push_back({Pu.NumeroNaturePunition, Pu.PlaceExclusion, Pu.NumeroLettreType, Pu.NumeroMatiere,
                                  Pu.NumeroPersonnelDemandeur, Pu.NumeroProfesseurDemandeur, Pu.NumeroSMSType});
    const auto Pr = Relire<TXiProgrammationPunition, TypeProgrammationPunition>(*Base, E);
    AValeurs.Programmations.push_back(
        {Pr.PlaceExecution, Pr.NumeroLieuDossier, Pr.NumeroPersonnelSurveillant, Pr.NumeroProfesseurSurveillant});
    const auto Re = Relire<TXiReportPunition, TypeReportPunition>(*Base, R);
    AValeurs.Reports.push_back(
        {Re.PlaceReport, Re.NumeroLieuDossier, Re.NumeroPersonnelSurveillant, Re.NumeroProfesseurSurveillant});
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

// SQLite's schemas: the same columns, indexes and references as the school base's tables (the
// header); the same without the references; the narrow one this comparison had before.
enum class TSchema { Memes, MemesSansReferences, Etroit };

TMesure MesurerSQLite(TSchema ASchema, const TValeursIndexees& AValeurs) {
  sqlite3* Base = nullptr;
  if (sqlite3_open(":memory:", &Base) != SQLITE_OK) Echec("SQLite : ouverture");
  const bool Memes = ASchema != TSchema::Etroit;
  const auto Ref = [&](const char* ATable) {
    return ASchema == TSchema::Memes ? std::string(" REFERENCES ") + ATable : std::string();
  };
  Executer(Base, "PRAGMA temp_store=MEMORY");  // the purge's working tables in memory, as the base
  if (ASchema == TSchema::Memes) ActiverClesEtrangeres(Base);
  Executer(Base, "CREATE TABLE objets (id INTEGER PRIMARY KEY, obligatoire INTEGER)");
  if (Memes) {
    Executer(Base, "CREATE TABLE punitions (id INTEGER PRIMARY KEY, eleve INTEGER, objet INTEGER, date REAL, "
                   "nature INTEGER, place INTEGER, lettre INTEGER, matiere INTEGER, personnel INTEGER, "
                   "professeur INTEGER, sms INTEGER)");
    CreerIndexNumerotes(Base, "punitions",
                        {"eleve, date", "eleve, nature, date", "eleve, nature, place", "nature, date, eleve", "lettre",
                         "matiere", "objet", "personnel", "professeur", "sms"});
    Executer(Base, "CREATE TABLE reports (id INTEGER PRIMARY KEY, date REAL, place INTEGER, lieu INTEGER, "
                   "personnel INTEGER, professeur INTEGER)");
    CreerIndexNumerotes(Base, "reports", {"date, place", "lieu", "personnel", "professeur"});
    Executer(Base, ("CREATE TABLE programmations (id INTEGER PRIMARY KEY, punition INTEGER" + Ref("punitions") +
                    ", report INTEGER" + Ref("reports") +
                    ", date REAL, place INTEGER, lieu INTEGER, personnel INTEGER, professeur INTEGER)")
                       .c_str());
    CreerIndexNumerotes(Base, "programmations", {"punition, date, place", "lieu", "personnel", "professeur", "report"});
    Executer(Base, "CREATE TABLE dossiers (id INTEGER PRIMARY KEY, categorie INTEGER, eleve INTEGER, objet INTEGER, "
                   "date REAL, extrait INTEGER, temoin INTEGER, victime INTEGER, lieu INTEGER, personnel INTEGER, "
                   "professeur INTEGER)");
    CreerIndexNumerotes(Base, "dossiers",
                        {"eleve, date", "extrait DESC, eleve, date", "extrait DESC, date, eleve", "temoin", "victime",
                         "lieu", "objet", "personnel", "professeur"});
  } else {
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
  }
  Executer(Base, ("CREATE TABLE elements (id INTEGER PRIMARY KEY, dossier INTEGER" +
                  (Memes ? Ref("dossiers") : std::string(" REFERENCES dossiers")) + ", genre INTEGER, element INTEGER)")
                     .c_str());
  Executer(Base, "CREATE INDEX elements_dossier ON elements (dossier)");
  Executer(Base, "CREATE INDEX elements_element ON elements (genre, element)");
  Executer(Base, "BEGIN");
  Executer(Base, "INSERT INTO objets VALUES (1, 1)");
  sqlite3_stmt* PunitionI =
      Preparer(Base, Memes ? "INSERT INTO punitions VALUES (?1, ?2, 1, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)"
                           : "INSERT INTO punitions VALUES (?1, ?2, 1, ?3)");
  sqlite3_stmt* ReportI = Preparer(Base, Memes ? "INSERT INTO reports VALUES (?1, ?2, ?3, ?4, ?5, ?6)"
                                               : "INSERT INTO reports VALUES (?1, ?2)");
  sqlite3_stmt* ProgrammationI =
      Preparer(Base, Memes ? "INSERT INTO programmations VALUES (?1, ?1, ?1, ?2, ?3, ?4, ?5, ?6)"
                           : "INSERT INTO programmations VALUES (?1, ?1, ?1, ?2)");
  sqlite3_stmt* DossierI = Preparer(Base, Memes ? "INSERT INTO dossiers VALUES (?1, 0, ?2, 1, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"
                                                : "INSERT INTO dossiers VALUES (?1, 0, ?2, 1, ?3)");
  sqlite3_stmt* ElementI = Preparer(Base, "INSERT INTO elements VALUES (?1, ?1, 3, ?1)");
  // The indexed values beyond the narrow schema's, bound from parameter APremier on.
  const auto Lier = [&](sqlite3_stmt* S, int APremier, const auto& AValeurs) {
    if (!Memes) return;
    for (size_t K = 0; K < AValeurs.size(); ++K) sqlite3_bind_int64(S, APremier + int(K), AValeurs[K]);
  };
  const auto Faire = [&](sqlite3_stmt* S) {
    if (sqlite3_step(S) != SQLITE_DONE) Echec(std::string("SQLite : ") + sqlite3_errmsg(Base));
    sqlite3_reset(S);
  };
  for (int I = 0; I < KDossiers; ++I) {
    const sqlite3_int64 N = I + 1;
    sqlite3_bind_int64(PunitionI, 1, N);
    sqlite3_bind_int(PunitionI, 2, I % KEleves);
    sqlite3_bind_double(PunitionI, 3, DateDossier(I));
    Lier(PunitionI, 4, AValeurs.Punitions[size_t(I)]);
    Faire(PunitionI);
    sqlite3_bind_int64(ReportI, 1, N);
    sqlite3_bind_double(ReportI, 2, DateDossier(I) + 7);
    Lier(ReportI, 3, AValeurs.Reports[size_t(I)]);
    Faire(ReportI);
    sqlite3_bind_int64(ProgrammationI, 1, N);
    sqlite3_bind_double(ProgrammationI, 2, DateDossier(I) + 2);
    Lier(ProgrammationI, 3, AValeurs.Programmations[size_t(I)]);
    Faire(ProgrammationI);
    sqlite3_bind_int64(DossierI, 1, N);
    sqlite3_bind_int(DossierI, 2, I % KEleves);
    sqlite3_bind_double(DossierI, 3, DateDossier(I));
    Lier(DossierI, 4, AValeurs.Dossiers[size_t(I)]);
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
  TValeursIndexees Valeurs;
  const TMesure T = MesurerTables(Valeurs);
  const TMesure S = MesurerSQLite(TSchema::Memes, Valeurs);
  const TMesure SansReferences = MesurerSQLite(TSchema::MemesSansReferences, Valeurs);
  const TMesure Etroit = MesurerSQLite(TSchema::Etroit, Valeurs);
  for (const TMesure* X : {&S, &SansReferences, &Etroit})
    for (int I = 0; I < 5; ++I) {
      if (T.Restes[I] != X->Restes[I] || T.Restes[I] != KDossiers - KAnciens)
        Echec("résultats différents : " + std::to_string(T.Restes[I]) + " / " + std::to_string(X->Restes[I]));
    }
  std::printf("Purge annuelle des dossiers de comportement (%d dossiers, %d de plus d'un an, une punition chacun "
              "avec sa séance et son report)\n",
              KDossiers, KAnciens);
  std::printf("  tables : %.3f ms   SQLite : %.3f ms   rapport tables / SQLite : %.2f\n", T.Temps * 1000,
              S.Temps * 1000, S.Temps > 0 ? T.Temps / S.Temps : 0.0);
  std::printf("  SQLite, mêmes index sans clé étrangère : %.3f ms, rapport %.2f\n", SansReferences.Temps * 1000,
              SansReferences.Temps > 0 ? T.Temps / SansReferences.Temps : 0.0);
  std::printf("  SQLite, schéma étroit (deux index par table, aucun sur les reports, sans clé étrangère) : %.3f ms, "
              "rapport %.2f\n",
              Etroit.Temps * 1000, Etroit.Temps > 0 ? T.Temps / Etroit.Temps : 0.0);
  return 0;
}
