// The corrections of absences after a load on a served school base beside SQLite, in one run:
// 3,000 students, 60,000 absences (20 a student on distinct days of the year; one in ten starts
// on the last place of the one before it, an overlap), all closed. The served side runs
// CorrigerAbsencesSelonVersion (the walk of each student's absences by start place, each
// overlap deleted through the absences' stand-in in a nested level, journalled after the copy
// of the file as read); SQLite gets the same rows in one file with a (student, start) index and
// finds and deletes the same overlaps by the same walk. Both sides are filled outside the
// timing; the overlaps deleted are compared. Times are the thread's processor time; prints both
// times and the ratio (served / SQLite).
#include <filesystem>
#include <vector>

#include <sqlite3.h>

#include "bench/AideBanc.h"
#include "bench/AideBancEcoleServie.h"
#include "school/helpers/VltAbsenceEleve.h"
#include "school/tables/assessment/TableDor_AbsenceEleve.h"
#include "school/tables/core/ParametresDor_Grille.h"
#include "school/tables/core/TableDor_Eleve.h"
#include "store/ListeNetBases.h"

using namespace qv;
using namespace qv::banc;
namespace fs = std::filesystem;

namespace {

constexpr int KEleves = 3000, KAbsencesParEleve = 20;
constexpr Cardinal P = 20;  // places a day

struct TLigneAbsence {
  Cardinal Eleve, Debut, Fin;
};

std::vector<TLigneAbsence> Absences() {
  std::vector<TLigneAbsence> R;
  for (int E = 1; E <= KEleves; ++E) {
    Cardinal Fin = 0;
    for (int A = 0; A < KAbsencesParEleve; ++A) {
      // Every seventh day from the first Monday, a start in the morning; every tenth overlaps.
      const Cardinal Debut = A % 10 == 9 ? Fin : Cardinal((7 + 7 * A + E % 5) * P + (E + A) % 6);
      Fin = Debut + 1 + Cardinal((E * 7 + A) % 9);
      R.push_back({Cardinal(E), Debut, Fin});
    }
  }
  return R;
}

// The served side: the overlaps it deleted.
int MesurerServeur(TEcoleServieBanc& AEcole, const std::vector<TLigneAbsence>& AAbsences, double& ATemps) {
  TBaseXiVlt& B = AEcole.Base();
  TypeValeursGrille V;
  V.JoursOuvres = {true, true, true, true, true, false, false};
  V.PremierJourSemaine = 2;
  V.PlacesParSequence = 2;
  V.SequencesParJour = 10;
  V.DureeSequence = 1.0 / 24;
  B.Parametres<TParametresGrille>()->Initialiser(V);
  DefinirAnneeBanc(B);
  auto& Eleves = *B.Table<TXiEleve>();
  const Cardinal Premier = Eleves.NombreArticles();
  for (int E = 1; E <= KEleves; ++E) {
    TypeEleve L;
    Eleves.InitialiserContenu(L);
    L.Ident = 900000 + Cardinal(E);
    L.Nom = u"E" + IntToStr(E);
    L.Prenom = u"P";
    if (Eleves.CreerArticleSansControle(L) == 0) Echec("student");
  }
  auto& Table = *B.Table<TXiAbsenceEleve>();
  Cardinal Ident = 800000;
  for (const TLigneAbsence& A : AAbsences) {
    TypeAbsenceEleve L;
    Table.InitialiserContenu(L);
    L.Ident = ++Ident;
    L.NumeroEleve = Premier + A.Eleve;
    L.PlaceDebut = A.Debut;
    L.PlaceFin = A.Fin;
    if (Table.CreerArticleSansControle(L) == 0) Echec("absence");
  }
  const Cardinal Avant = Table.NombreArticles();
  TNetBase* Net = GetNetBaseParNumero(GetNumeroBaseCourante());
  if (!Net) Echec("no current base");
  const double Debut = TempsProcesseur();
  CorrigerAbsencesSelonVersion(*Net, CreerVersion({21, 0, 0, 0}));
  ATemps = TempsProcesseur() - Debut;
  return int(Avant - Table.NombreArticles());
}

int MesurerSqlite(const fs::path& AFichier, const std::vector<TLigneAbsence>& AAbsences, double& ATemps) {
  sqlite3* Q = nullptr;
  if (sqlite3_open(AFichier.string().c_str(), &Q) != SQLITE_OK) Echec("SQLite: open");
  Executer(Q, "PRAGMA journal_mode=WAL");
  Executer(Q, "PRAGMA synchronous=FULL");
  Executer(Q, "CREATE TABLE absence(id INTEGER PRIMARY KEY, eleve INTEGER, debut INTEGER, fin INTEGER)");
  Executer(Q, "CREATE UNIQUE INDEX absence_eleve_debut ON absence(eleve, debut)");
  Executer(Q, "BEGIN");
  sqlite3_stmt* I = nullptr;
  sqlite3_prepare_v2(Q, "INSERT INTO absence(eleve, debut, fin) VALUES(?, ?, ?)", -1, &I, nullptr);
  for (const TLigneAbsence& A : AAbsences) {
    sqlite3_bind_int64(I, 1, A.Eleve);
    sqlite3_bind_int64(I, 2, A.Debut);
    sqlite3_bind_int64(I, 3, A.Fin);
    if (sqlite3_step(I) != SQLITE_DONE) Echec("SQLite: insert");
    sqlite3_reset(I);
  }
  sqlite3_finalize(I);
  Executer(Q, "COMMIT");
  const double Debut = TempsProcesseur();
  sqlite3_stmt* S = nullptr;
  sqlite3_stmt* D = nullptr;
  sqlite3_prepare_v2(Q, "SELECT id, debut, fin FROM absence WHERE eleve = ? ORDER BY debut", -1, &S, nullptr);
  sqlite3_prepare_v2(Q, "DELETE FROM absence WHERE id = ?", -1, &D, nullptr);
  int Supprimees = 0;
  for (int E = 1; E <= KEleves; ++E) {
    std::vector<sqlite3_int64> ASupprimer;
    sqlite3_bind_int64(S, 1, E);
    sqlite3_int64 FinPrecedente = -1;
    while (sqlite3_step(S) == SQLITE_ROW) {
      const sqlite3_int64 Id = sqlite3_column_int64(S, 0), Deb = sqlite3_column_int64(S, 1), Fin = sqlite3_column_int64(S, 2);
      if (FinPrecedente >= 0 && Deb != 0 && Deb <= FinPrecedente) {
        ASupprimer.push_back(Id);
        continue;
      }
      FinPrecedente = Fin;
    }
    sqlite3_reset(S);
    // Each deletion a transaction of its own, as each service call is.
    for (const sqlite3_int64 Id : ASupprimer) {
      Executer(Q, "BEGIN");
      sqlite3_bind_int64(D, 1, Id);
      if (sqlite3_step(D) != SQLITE_DONE) Echec("SQLite: delete");
      sqlite3_reset(D);
      Executer(Q, "COMMIT");
      ++Supprimees;
    }
  }
  sqlite3_finalize(S);
  sqlite3_finalize(D);
  ATemps = TempsProcesseur() - Debut;
  sqlite3_close(Q);
  return Supprimees;
}

}  // namespace

int main() {
  const std::vector<TLigneAbsence> L = Absences();
  const fs::path Dossier = DemarrerBancEcoleServie("bench_absences_chargement");
  double Serveur = 0, Sqlite = 0;
  int DuServeur = 0;
  {
    TEcoleServieBanc Ecole(Dossier);
    DuServeur = MesurerServeur(Ecole, L, Serveur);
    TEcoleServieBanc::TraiterMessages();
  }
  const int DeSqlite = MesurerSqlite(Dossier / "absences.sqlite", L, Sqlite);
  std::printf("bench_absences_chargement: %d students, %zu absences; overlaps deleted: served %d, SQLite %d\n", KEleves,
              L.size(), DuServeur, DeSqlite);
  std::printf("  post-load walk and deletions:   served %.3f s, SQLite %.3f s, ratio %.2f\n", Serveur, Sqlite,
              Serveur / Sqlite);
  fs::remove_all(Dossier);
  return DuServeur == DeSqlite ? 0 : 1;
}
