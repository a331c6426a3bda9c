// Marks entered one by one in a served school base against SQLite doing the same writes, in one
// run: one class of 30 students, one teacher, one subject of a meta-subject at the class's level,
// the class's teaching service; 200 tests of that service, each linked to it in the first
// trimester (made untimed). Timed: 6,000 marks (each student's mark of each test, 0 to 20 in
// hundredths), each in its own base transaction committed to the base's file, through
// IServiceNoteDEleve.Creer with the test's average refreshed (the average and the two spreads of
// the test's marks recomputed and the teacher's statistic of the meta-subject and level moved by
// the test's share). SQLite (one file, WAL, synchronous=FULL) holds the same tests, marks (unique
// on test and student) and statistic rows with the same indexes, and does, per mark in its own
// transaction: the insertion, the test's average and spreads recomputed by queries over its marks,
// the test written, the statistic's sums moved by the old and new shares. Both sides' averages are
// compared at the end (the server's in hundredths, rounded at each division: 0.01 allowed).
// Prints times and the ratio (server / SQLite); the user period's creation over classes and
// services is bench_periode_utilisateur.cpp. In the small mode ("--petit"), 10 tests (300 marks).
#include <cmath>
#include <filesystem>
#include <random>
#include <vector>

#include "bench/AideBanc.h"
#include "bench/AideBancEcole.h"
#include "bench/AideBancEcoleServie.h"
#include "bench/ModePetit.h"
#include "school/services/assessment/ServiceDevoir.interface.h"
#include "school/services/assessment/ServiceNoteDEleve.interface.h"
#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/teaching/ServiceMatiere.interface.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/parameters/ParametresDor_Notation.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/lists/TableDor_Niveau.h"

using namespace qv;
using namespace qv::banc;
namespace fs = std::filesystem;

namespace {

constexpr int KElevesSaisis = 30;
int KDevoirsSaisis = 200;  // set first in main (fewer in the small mode)

struct TDonnees {
  std::vector<Word> Notes;  // by test, then student
};
TDonnees Donnees() {
  std::mt19937 G(129);
  std::uniform_int_distribution<int> Entier(0, 20), Centiemes(0, 99);
  TDonnees D;
  for (int I = 0; I < KDevoirsSaisis * KElevesSaisis; ++I) {
    const int E = Entier(G);
    D.Notes.push_back(static_cast<Word>(E * 256 + (E == 20 ? 0 : Centiemes(G))));
  }
  return D;
}
double Reel(Word ANote) { return (ANote >> 8) + (ANote & 0xFF) / 100.0; }

// The server: its times and its tests' averages.
std::vector<double> Serveur(const TDonnees& AD, double& ATemps) {
  const fs::path Dossier = DemarrerBancEcoleServie("bench_notes_saisies");
  std::vector<double> Moyennes;
  {
    TEcoleServieBanc Ecole(Dossier);
    TBaseXiVlt& B = Ecole.Base();
    TListeProxiesServicesInvocables& L = Ecole.Liste();
    std::vector<Cardinal> Eleves, Devoirs;
    {
      TRef<ITransactionBase> T = B.DebuterTransaction(cModeTransactionNormal);
      B.Parametres<TParametresNotation>()->SetBaremeServiceNotation(20 << 8);
      Cardinal Professeur = 0, Matiere = 0, Classe = 0;
      GetServiceProfesseur(&L)->Creer(u"PROF", u"Anne", Professeur);
      const Cardinal Meta = Creer(*B.Table<TXiMetaMatiere>(), [](TypeMetaMatiere& X) { X.Libelle = u"LETTRES"; });
      GetServiceMatiere(&L)->Creer(u"FR", u"FRANCAIS", Meta, 0, false, false, Matiere);
      GetServiceClasse(&L)->Creer(u"6A", false, Classe);
      TypeClasse K = B.Table<TXiClasse>()->Lire(Classe);
      K.NumeroNiveau = B.Table<TXiNiveau>()->ListeNumeros().front();
      B.Table<TXiClasse>()->Modifier(Classe, K);
      const Cardinal Service = Creer(*B.Table<TXiService>(), [&](TypeService& X) {
        X.NumeroMatiere = Matiere, X.NumeroClasse = Classe, X.NumeroProfesseur = Professeur;
      });
      for (int E = 0; E < KElevesSaisis; ++E) {
        Cardinal N = 0;
        GetServiceEleve(&L)->Creer(u"E" + IntToStr(E), u"Léa", 40000 + E, N);
        Eleves.push_back(N);
      }
      const Cardinal Periode = B.Table<TXiPeriodeNotation>()->GetNumeroPeriodePredefinie(pnTrimestre1);
      const TRef<IServiceDevoir> S = GetServiceDevoir(&L);
      for (int D = 0; D < KDevoirsSaisis; ++D) {
        Cardinal N = 0;
        S->Creer(Service, 46000 + D / 2, 256 * (1 + D % 2), false, false, false, u"", 20 << 8, false, 46000, 1, {Service},
                 {Periode}, {0}, N);
        Devoirs.push_back(N);
      }
      T->Valider();
    }
    TEcoleServieBanc::TraiterMessages();
    const TRef<IServiceNoteDEleve> Notes = GetServiceNoteDEleve(&L);
    const double Debut = TempsProcessus();
    for (int D = 0; D < KDevoirsSaisis; ++D)
      for (int E = 0; E < KElevesSaisis; ++E) {
        TRef<ITransactionBase> T = B.DebuterTransaction(cModeTransactionNormal);
        Cardinal N = 0;
        Notes->Creer(AD.Notes[static_cast<size_t>(D * KElevesSaisis + E)], Eleves[static_cast<size_t>(E)],
                     Devoirs[static_cast<size_t>(D)], true, N);
        T->Valider();
      }
    ATemps = TempsProcessus() - Debut;
    for (const Cardinal D : Devoirs) Moyennes.push_back(Reel(B.Table<TXiDevoir>()->Lire(D).Moyenne));
    TEcoleServieBanc::TraiterMessages();
  }
  fs::remove_all(Dossier);
  return Moyennes;
}

// SQLite: the same writes and the same recomputations.
std::vector<double> Sqlite(const TDonnees& AD, double& ATemps) {
  const fs::path Fichier = fs::temp_directory_path() / "bench_notes_saisies.sqlite";
  fs::remove(Fichier);
  fs::remove(Fichier.string() + "-wal");
  sqlite3* Q = nullptr;
  if (sqlite3_open(Fichier.string().c_str(), &Q) != SQLITE_OK) Echec("SQLite: open");
  Executer(Q, "PRAGMA journal_mode=WAL");
  Executer(Q, "PRAGMA synchronous=FULL");
  Executer(Q, "CREATE TABLE devoir(id INTEGER PRIMARY KEY, service INTEGER, coefficient REAL, moyenne REAL, "
              "ecartsup REAL, ecartinf REAL)");
  Executer(Q, "CREATE TABLE note(id INTEGER PRIMARY KEY, devoir INTEGER, eleve INTEGER, note REAL)");
  Executer(Q, "CREATE UNIQUE INDEX note_devoir ON note(devoir, eleve)");
  Executer(Q, "CREATE INDEX note_eleve ON note(eleve, devoir)");
  Executer(Q, "CREATE TABLE statistique(id INTEGER PRIMARY KEY, moyennes REAL, ecartssup REAL, ecartsinf REAL, "
              "coefficients REAL)");
  Executer(Q, "BEGIN");
  Executer(Q, "INSERT INTO statistique VALUES(1, 0, 0, 0, 0)");
  for (int D = 0; D < KDevoirsSaisis; ++D)
    Executer(Q, ("INSERT INTO devoir VALUES(" + std::to_string(D + 1) + ", 1, " + std::to_string(1 + D % 2) +
                 ", NULL, 0, 0)").c_str());
  Executer(Q, "COMMIT");
  sqlite3_stmt* Inserer = Preparer(Q, "INSERT INTO note(devoir, eleve, note) VALUES(?, ?, ?)");
  sqlite3_stmt* Ancien = Preparer(Q, "SELECT moyenne, ecartsup, ecartinf, coefficient FROM devoir WHERE id = ?");
  sqlite3_stmt* Moyenne = Preparer(Q, "SELECT round(avg(note), 2) FROM note INDEXED BY note_devoir WHERE devoir = ?");
  sqlite3_stmt* Ecarts = Preparer(Q, "SELECT coalesce(round(avg(CASE WHEN note > ?2 THEN note - ?2 END), 2), 0), "
                                     "coalesce(round(avg(CASE WHEN note < ?2 THEN ?2 - note END), 2), 0) "
                                     "FROM note INDEXED BY note_devoir WHERE devoir = ?1");
  sqlite3_stmt* Ecrire = Preparer(Q, "UPDATE devoir SET moyenne = ?2, ecartsup = ?3, ecartinf = ?4 WHERE id = ?1");
  sqlite3_stmt* Statistique = Preparer(Q, "UPDATE statistique SET moyennes = moyennes - ?1 + ?2, ecartssup = ecartssup - ?3 + ?4, "
                                          "ecartsinf = ecartsinf - ?5 + ?6, coefficients = coefficients + ?7 WHERE id = 1");
  sqlite3_stmt* Debut = Preparer(Q, "BEGIN");
  sqlite3_stmt* Fin = Preparer(Q, "COMMIT");
  const auto Pas = [&](sqlite3_stmt* S) {
    if (sqlite3_step(S) != SQLITE_ROW) Echec("SQLite: no row");
  };
  const double Depart = TempsProcessus();
  for (int D = 0; D < KDevoirsSaisis; ++D)
    for (int E = 0; E < KElevesSaisis; ++E) {
      Executer(Q, Debut);
      sqlite3_bind_int(Inserer, 1, D + 1);
      sqlite3_bind_int(Inserer, 2, E + 1);
      sqlite3_bind_double(Inserer, 3, Reel(AD.Notes[static_cast<size_t>(D * KElevesSaisis + E)]));
      Executer(Q, Inserer);
      sqlite3_bind_int(Ancien, 1, D + 1);
      Pas(Ancien);
      const bool AvaitMoyenne = sqlite3_column_type(Ancien, 0) != SQLITE_NULL;
      const double M0 = sqlite3_column_double(Ancien, 0), S0 = sqlite3_column_double(Ancien, 1),
                   I0 = sqlite3_column_double(Ancien, 2), C = sqlite3_column_double(Ancien, 3);
      sqlite3_reset(Ancien);
      sqlite3_bind_int(Moyenne, 1, D + 1);
      Pas(Moyenne);
      const double M = sqlite3_column_double(Moyenne, 0);
      sqlite3_reset(Moyenne);
      sqlite3_bind_int(Ecarts, 1, D + 1);
      sqlite3_bind_double(Ecarts, 2, M);
      Pas(Ecarts);
      const double S = sqlite3_column_double(Ecarts, 0), I = sqlite3_column_double(Ecarts, 1);
      sqlite3_reset(Ecarts);
      sqlite3_bind_int(Ecrire, 1, D + 1);
      sqlite3_bind_double(Ecrire, 2, M);
      sqlite3_bind_double(Ecrire, 3, S);
      sqlite3_bind_double(Ecrire, 4, I);
      Executer(Q, Ecrire);
      const double Avant[] = {AvaitMoyenne ? M0 * C : 0, AvaitMoyenne ? S0 * C : 0, AvaitMoyenne ? I0 * C : 0};
      const double Apres[] = {M * C, S * C, I * C};
      for (int K = 0; K < 3; ++K) {
        sqlite3_bind_double(Statistique, 1 + 2 * K, Avant[K]);
        sqlite3_bind_double(Statistique, 2 + 2 * K, Apres[K]);
      }
      sqlite3_bind_double(Statistique, 7, AvaitMoyenne ? 0 : C);
      Executer(Q, Statistique);
      Executer(Q, Fin);
    }
  ATemps = TempsProcessus() - Depart;
  std::vector<double> Moyennes;
  sqlite3_stmt* Lire = Preparer(Q, "SELECT moyenne FROM devoir ORDER BY id");
  while (sqlite3_step(Lire) == SQLITE_ROW) Moyennes.push_back(sqlite3_column_double(Lire, 0));
  for (sqlite3_stmt* S : {Inserer, Ancien, Moyenne, Ecarts, Ecrire, Statistique, Debut, Fin, Lire}) sqlite3_finalize(S);
  sqlite3_close(Q);
  fs::remove(Fichier);
  fs::remove(Fichier.string() + "-wal");
  fs::remove(Fichier.string() + "-shm");
  return Moyennes;
}

}  // namespace

int main(int argc, char** argv) {
  if (LireModePetit(argc, argv)) KDevoirsSaisis = 10;
  const TDonnees D = Donnees();
  double TempsServeur = 0, TempsSqlite = 0;
  const std::vector<double> DuServeur = Serveur(D, TempsServeur);
  const std::vector<double> DeSqlite = Sqlite(D, TempsSqlite);
  int Ecarts = 0;
  for (size_t I = 0; I < DuServeur.size() && I < DeSqlite.size(); ++I)
    if (std::fabs(DuServeur[I] - DeSqlite[I]) > 0.011) ++Ecarts;
  std::printf("bench_notes_saisies: %d tests of %d students, %zu marks entered one by one\n", KDevoirsSaisis, KElevesSaisis,
              D.Notes.size());
  std::printf("  marks with the average refreshed: server %.3f s, SQLite %.3f s, ratio %.2f\n", TempsServeur, TempsSqlite,
              TempsServeur / TempsSqlite);
  std::printf("  averages beyond 0.01: %d of %zu\n", Ecarts, DuServeur.size());
  return Ecarts == 0 && DuServeur.size() == DeSqlite.size() && DuServeur.size() == size_t(KDevoirsSaisis) ? 0 : 1;
}
