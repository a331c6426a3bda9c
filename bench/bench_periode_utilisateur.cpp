// A user grading period created in a served school base against SQLite doing the same writes, in
// one run: 40 classes made through the classes' service (beside the served school's own), 38
// subjects and one teacher, 1,500 teaching services of a class (subject i / 40 in class i % 40)
// made untimed. Timed: one
// IServicePeriodeNotation.Creer in its own base transaction committed to the base's file, which
// gives each of the 1,500 services its setting for the new period (its class's closings read
// first, the setting created, then its activity set) and each class its link (the
// period's dates as publication dates). SQLite (one file, WAL, synchronous=FULL) holds the same
// periods, classes, services, class links and settings as the served base before the call, with
// the engine's indexes on the same fields (class links unique on class and period, settings unique
// on period and service), and does, in one transaction: the period's insertion, per service its
// row read, its class's link for the period looked up, its setting looked up, inserted and its
// activity written, per class its link looked up, the period's dates read and the link inserted.
// Both sides' counts of the new period's settings and links are compared with what was given.
// Prints the processor times and elapsed times and their ratios (server / SQLite). In the small
// mode ("--petit"), 4 classes and 150 services.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "bench/AideBanc.h"
#include "bench/AideBancEcole.h"
#include "bench/AideBancEcoleServie.h"
#include "bench/ModePetit.h"
#include "school/services/assessment/I_ServicePeriodeNotation.h"
#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/teaching/ServiceMatiere.interface.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"

using namespace qv;
using namespace qv::banc;
namespace fs = std::filesystem;

namespace {

// Set first in main (fewer in the small mode).
int KClassesPeriode = 40, KServicesPeriode = 1500;

// What the served base held before the call, copied into SQLite: its periods, classes and
// services (by number) and its class links and settings (period, class or service).
struct TAvant {
  std::vector<Cardinal> Periodes, Classes;
  std::vector<std::pair<Cardinal, Cardinal>> Services;  // (number, class)
  std::vector<std::pair<Cardinal, Cardinal>> LiensClasses, Reglages;
};

struct TMesure {
  double Processeur = 0, Ecoule = 0;
  size_t Reglages = 0, Liens = 0;
};

TMesure Serveur(TAvant& AAvant) {
  const fs::path Dossier = DemarrerBancEcoleServie("bench_periode_utilisateur");
  TMesure R;
  {
    TEcoleServieBanc Ecole(Dossier);
    TBaseXiVlt& B = Ecole.Base();
    TListeProxiesServicesInvocables& L = Ecole.Liste();
    {
      TRef<ITransactionBase> T = B.DebuterTransaction(cModeTransactionNormal);
      Cardinal Professeur = 0;
      GetServiceProfesseur(&L)->Creer(u"PROF", u"Anne", Professeur);
      const Cardinal Meta = Creer(*B.Table<TXiMetaMatiere>(), [](TypeMetaMatiere& X) { X.Libelle = u"SCIENCES"; });
      std::vector<Cardinal> Classes, Matieres;
      for (int C = 0; C < KClassesPeriode; ++C) {
        Cardinal N = 0;
        GetServiceClasse(&L)->Creer(u"C" + IntToStr(C), false, N);
        Classes.push_back(N);
      }
      for (int M = 0; M < (KServicesPeriode + KClassesPeriode - 1) / KClassesPeriode; ++M) {
        Cardinal N = 0;
        GetServiceMatiere(&L)->Creer(u"MATIERE " + IntToStr(M), u"M" + IntToStr(M), Meta, 0, false, false, N);
        Matieres.push_back(N);
      }
      for (int S = 0; S < KServicesPeriode; ++S) {
        const Cardinal Classe = Classes[static_cast<size_t>(S % KClassesPeriode)];
        const Cardinal N = Creer(*B.Table<TXiService>(), [&](TypeService& X) {
          X.NumeroMatiere = Matieres[static_cast<size_t>(S / KClassesPeriode)], X.NumeroClasse = Classe,
          X.NumeroProfesseur = Professeur;
        });
        AAvant.Services.push_back({N, Classe});
      }
      T->Valider();
    }
    TEcoleServieBanc::TraiterMessages();
    AAvant.Periodes = B.Table<TXiPeriodeNotation>()->ListeNumeros();
    AAvant.Classes = B.Table<TXiClasse>()->ListeNumeros();
    const auto& LiensClasses = *B.Table<TXiRelationPeriodeNotationClasse>();
    for (const Cardinal N : LiensClasses.ListeNumeros()) {
      const TypeRelationPeriodeNotationClasse X = LiensClasses.Lire(N);
      AAvant.LiensClasses.push_back({X.NumeroPeriodeNotation, X.NumeroClasse});
    }
    const auto& Reglages = *B.Table<TXiRelationPeriodeNotationService>();
    for (const Cardinal N : Reglages.ListeNumeros()) {
      const TypeRelationPeriodeNotationService X = Reglages.Lire(N);
      AAvant.Reglages.push_back({X.NumeroPeriodeNotation, X.NumeroService});
    }

    const TRef<IServicePeriodeNotation> Periodes = GetServicePeriodeNotation(&L);
    const double Debut = TempsProcessus();
    const TChrono::time_point Depart = TChrono::now();
    Cardinal Periode = 0;
    {
      TRef<ITransactionBase> T = B.DebuterTransaction(cModeTransactionNormal);
      Periodes->Creer(u"Période du banc", u"PB", Annuelle, Trimestre1, Semestre1, true, Periode);
      T->Valider();
    }
    R.Ecoule = Secondes(Depart);
    R.Processeur = TempsProcessus() - Debut;
    R.Reglages = Reglages.GetListeRelationsDePeriode(Periode).size();
    R.Liens = LiensClasses.GetListeRelationsDePeriode(Periode).size();
    TEcoleServieBanc::TraiterMessages();
  }
  fs::remove_all(Dossier);
  return R;
}

TMesure Sqlite(const TAvant& AAvant) {
  const fs::path Fichier = fs::temp_directory_path() / "bench_periode_utilisateur.sqlite";
  for (const char* Suffixe : {"", "-wal", "-shm"}) fs::remove(Fichier.string() + Suffixe);
  sqlite3* Q = nullptr;
  if (sqlite3_open(Fichier.string().c_str(), &Q) != SQLITE_OK) Echec("SQLite: open");
  Executer(Q, "PRAGMA journal_mode=WAL");
  Executer(Q, "PRAGMA synchronous=FULL");
  Executer(Q, "CREATE TABLE periode(id INTEGER PRIMARY KEY, libelle TEXT, abreviation TEXT, genre INTEGER, "
              "modifiable INTEGER, datedebut REAL, datefin REAL)");
  Executer(Q, "CREATE TABLE classe(id INTEGER PRIMARY KEY, nom TEXT)");
  Executer(Q, "CREATE TABLE service(id INTEGER PRIMARY KEY, genre INTEGER, classe INTEGER, groupe INTEGER)");
  Executer(Q, "CREATE TABLE lienclasse(id INTEGER PRIMARY KEY, periode INTEGER, classe INTEGER, bulletin INTEGER, "
              "coefficient INTEGER, notecloturee INTEGER, appcloturee INTEGER, debutpublication REAL, "
              "finpublication REAL)");
  Executer(Q, "CREATE UNIQUE INDEX lienclasse_classe ON lienclasse(classe, periode)");
  Executer(Q, "CREATE INDEX lienclasse_periode ON lienclasse(periode, classe)");
  Executer(Q, "CREATE TABLE reglage(id INTEGER PRIMARY KEY, periode INTEGER, service INTEGER, active INTEGER, "
              "sup10 INTEGER)");
  Executer(Q, "CREATE UNIQUE INDEX reglage_periode ON reglage(periode, service)");
  Executer(Q, "CREATE INDEX reglage_service ON reglage(service, periode)");
  Executer(Q, "BEGIN");
  for (const Cardinal P : AAvant.Periodes)
    Executer(Q, ("INSERT INTO periode VALUES(" + std::to_string(P) + ", 'P', 'P', 0, 0, 45170, 45470)").c_str());
  for (const Cardinal C : AAvant.Classes)
    Executer(Q, ("INSERT INTO classe VALUES(" + std::to_string(C) + ", 'C')").c_str());
  for (const auto& [S, C] : AAvant.Services)
    Executer(Q, ("INSERT INTO service VALUES(" + std::to_string(S) + ", 0, " + std::to_string(C) + ", 0)").c_str());
  for (const auto& [P, C] : AAvant.LiensClasses)
    Executer(Q, ("INSERT INTO lienclasse(periode, classe, bulletin, coefficient, notecloturee, appcloturee) VALUES(" +
                 std::to_string(P) + ", " + std::to_string(C) + ", 1, 256, 0, 0)").c_str());
  for (const auto& [P, S] : AAvant.Reglages)
    Executer(Q, ("INSERT INTO reglage(periode, service, active, sup10) VALUES(" + std::to_string(P) + ", " +
                 std::to_string(S) + ", 1, 0)").c_str());
  Executer(Q, "COMMIT");

  sqlite3_stmt* Periode = Preparer(Q, "INSERT INTO periode(libelle, abreviation, genre, modifiable) VALUES('Période du banc', 'PB', 3, 1)");
  sqlite3_stmt* Service = Preparer(Q, "SELECT genre, classe, groupe FROM service WHERE id = ?");
  sqlite3_stmt* Cloture = Preparer(Q, "SELECT notecloturee, appcloturee FROM lienclasse INDEXED BY lienclasse_classe "
                                      "WHERE classe = ?2 AND periode = ?1");
  sqlite3_stmt* Reglage = Preparer(Q, "SELECT id FROM reglage INDEXED BY reglage_periode WHERE periode = ? AND service = ?");
  sqlite3_stmt* InsererReglage = Preparer(Q, "INSERT INTO reglage(periode, service, active, sup10) VALUES(?, ?, 1, 0)");
  sqlite3_stmt* Activite = Preparer(Q, "UPDATE reglage SET active = ?2 WHERE id = ?1");
  sqlite3_stmt* Classe = Preparer(Q, "SELECT id FROM classe WHERE id = ?");
  sqlite3_stmt* Dates = Preparer(Q, "SELECT datedebut, datefin FROM periode WHERE id = ?");
  sqlite3_stmt* InsererLien = Preparer(Q, "INSERT INTO lienclasse(periode, classe, bulletin, coefficient, notecloturee, "
                                          "appcloturee, debutpublication, finpublication) VALUES(?, ?, 1, 256, 0, 0, ?, ?)");
  sqlite3_stmt* Debut = Preparer(Q, "BEGIN");
  sqlite3_stmt* Fin = Preparer(Q, "COMMIT");
  const auto Lu = [](sqlite3_stmt* S) {
    const bool Ligne = sqlite3_step(S) == SQLITE_ROW;
    return Ligne;
  };
  TMesure R;
  const double Depart = TempsProcessus();
  const TChrono::time_point Horloge = TChrono::now();
  Executer(Q, Debut);
  Executer(Q, Periode);
  const sqlite3_int64 P = sqlite3_last_insert_rowid(Q);
  for (const auto& [S, C] : AAvant.Services) {
    sqlite3_bind_int64(Service, 1, S);
    if (!Lu(Service)) Echec("SQLite: no service");
    const sqlite3_int64 DeClasse = sqlite3_column_int64(Service, 1), DeGroupe = sqlite3_column_int64(Service, 2);
    sqlite3_reset(Service);
    if (DeClasse != 0 && DeGroupe != 0) continue;
    sqlite3_bind_int64(Cloture, 1, P);
    sqlite3_bind_int64(Cloture, 2, DeClasse);
    const bool Cloturee = Lu(Cloture) && (sqlite3_column_int(Cloture, 0) || sqlite3_column_int(Cloture, 1));
    sqlite3_reset(Cloture);
    sqlite3_bind_int64(Reglage, 1, P);
    sqlite3_bind_int64(Reglage, 2, S);
    const bool Present = Lu(Reglage);
    sqlite3_reset(Reglage);
    if (Present) continue;
    sqlite3_bind_int64(InsererReglage, 1, P);
    sqlite3_bind_int64(InsererReglage, 2, S);
    Executer(Q, InsererReglage);
    sqlite3_bind_int64(Activite, 1, sqlite3_last_insert_rowid(Q));
    sqlite3_bind_int(Activite, 2, Cloturee ? 0 : 1);
    Executer(Q, Activite);
  }
  for (const Cardinal C : AAvant.Classes) {
    sqlite3_bind_int64(Cloture, 1, P);
    sqlite3_bind_int64(Cloture, 2, C);
    const bool Present = Lu(Cloture);
    sqlite3_reset(Cloture);
    if (Present) continue;
    sqlite3_bind_int64(Classe, 1, C);
    if (!Lu(Classe)) Echec("SQLite: no class");
    sqlite3_reset(Classe);
    sqlite3_bind_int64(Dates, 1, P);
    if (!Lu(Dates)) Echec("SQLite: no period");
    const double DebutPublication = sqlite3_column_double(Dates, 0), FinPublication = sqlite3_column_double(Dates, 1);
    sqlite3_reset(Dates);
    sqlite3_bind_int64(InsererLien, 1, P);
    sqlite3_bind_int64(InsererLien, 2, C);
    sqlite3_bind_double(InsererLien, 3, DebutPublication);
    sqlite3_bind_double(InsererLien, 4, FinPublication);
    Executer(Q, InsererLien);
  }
  Executer(Q, Fin);
  R.Ecoule = Secondes(Horloge);
  R.Processeur = TempsProcessus() - Depart;
  sqlite3_stmt* Compter = Preparer(Q, "SELECT (SELECT count(*) FROM reglage WHERE periode = ?1), "
                                      "(SELECT count(*) FROM lienclasse WHERE periode = ?1)");
  sqlite3_bind_int64(Compter, 1, P);
  if (!Lu(Compter)) Echec("SQLite: no count");
  R.Reglages = static_cast<size_t>(sqlite3_column_int64(Compter, 0));
  R.Liens = static_cast<size_t>(sqlite3_column_int64(Compter, 1));
  for (sqlite3_stmt* S : {Periode, Service, Cloture, Reglage, InsererReglage, Activite, Classe, Dates, InsererLien, Debut,
                          Fin, Compter})
    sqlite3_finalize(S);
  sqlite3_close(Q);
  for (const char* Suffixe : {"", "-wal", "-shm"}) fs::remove(Fichier.string() + Suffixe);
  return R;
}

}  // namespace

int main(int argc, char** argv) {
  if (LireModePetit(argc, argv)) KClassesPeriode = 4, KServicesPeriode = 150;
  TAvant Avant;
  const TMesure DuServeur = Serveur(Avant);
  const TMesure DeSqlite = Sqlite(Avant);
  std::printf("bench_periode_utilisateur: a user period over %zu classes and %zu teaching services "
              "(%zu class links and %zu settings before)\n",
              Avant.Classes.size(), Avant.Services.size(), Avant.LiensClasses.size(), Avant.Reglages.size());
  std::printf("  processor: server %.4f s, SQLite %.4f s, ratio %.2f\n", DuServeur.Processeur, DeSqlite.Processeur,
              DuServeur.Processeur / DeSqlite.Processeur);
  std::printf("  elapsed:   server %.4f s, SQLite %.4f s, ratio %.2f\n", DuServeur.Ecoule, DeSqlite.Ecoule,
              DuServeur.Ecoule / DeSqlite.Ecoule);
  std::printf("  new settings: server %zu, SQLite %zu; new class links: server %zu, SQLite %zu\n", DuServeur.Reglages,
              DeSqlite.Reglages, DuServeur.Liens, DeSqlite.Liens);
  const bool Juste = DuServeur.Reglages == static_cast<size_t>(KServicesPeriode) && DeSqlite.Reglages == DuServeur.Reglages &&
                     DuServeur.Liens == Avant.Classes.size() && DeSqlite.Liens == DuServeur.Liens;
  return Juste ? 0 : 1;
}
