// Two measures on a served school base, in one run:
// (a) the corrections of absences after a load beside SQLite:
// 3,000 students, 60,000 absences (20 a student on distinct days of the year; one in ten starts
// on the last place of the one before it, an overlap), all closed. The served side runs
// CorrigerAbsencesSelonVersion (the walk of each student's absences by start place, each
// overlap deleted through the absences' service in a nested level, journalled after the copy
// of the file as read); SQLite gets the same rows in one file with a (student, start) index and
// finds and deletes the same overlaps by the same walk. Both sides are filled outside the
// timing; the overlaps deleted are compared;
// (b) NombrePlacesDeCoursDAbsence of 5,000 of the absences left, on a timetable of 100 classes
// of 25 courses a week (two places each, every week), each student in one class for the year,
// beside a plain loop over the same courses and places (each class's courses as an array, the
// worked places as flags read before the timing), the totals compared.
// Times are the thread's processor time; prints both times and the ratios.
#include <filesystem>
#include <vector>

#include <sqlite3.h>

#include "bench/AideBanc.h"
#include "bench/AideBancEcoleServie.h"
#include "bench/ModePetit.h"
#include "school/services/life/VltAbsenceEleve.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "store/ListeNetBases.h"

using namespace qv;
using namespace qv::banc;
namespace fs = std::filesystem;

namespace {

// The sizes at full size; the small mode takes fewer students and absences.
int KEleves = 3000;
constexpr int KAbsencesParEleve = 20;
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

constexpr int KClasses = 100;
int KAbsencesCours = 5000;
constexpr Cardinal KPlacesCours[] = {0, 4, 8, 12, 16};  // in the day, two places each, Monday to Friday

struct TMesureCours {
  double Serveur = 0, Boucle = 0;
  Int64 DuServeur = 0, DeLaBoucle = 0;
};

// The timetable made, then both sides measured over the first absences left.
TMesureCours MesurerPlacesDeCours(TBaseXiVlt& B, Cardinal APremierEleve) {
  auto& Classes = *B.Table<TXiClasse>();
  auto& Cours = *B.Table<TXiCours>();
  auto& Liens = *B.Table<TXiRelationCoursRessource>();
  auto& Membres = *B.Table<TXiRelationRessourceEleve>();
  Cardinal Ident = 700000;
  std::vector<Cardinal> NumerosClasses;
  for (int K = 0; K < KClasses; ++K) {
    TypeClasse L;
    Classes.InitialiserContenu(L);
    L.Ident = ++Ident;
    L.Nom = u"C" + IntToStr(K);
    NumerosClasses.push_back(Classes.CreerArticleSansControle(L));
    for (Cardinal Jour = 0; Jour < 5; ++Jour)
      for (const Cardinal Place : KPlacesCours) {
        TypeCours C;
        Cours.InitialiserContenu(C);
        C.Ident = ++Ident;
        C.Place = Jour * P + Place;
        C.Duree = 2;
        C.DomaineCours = C.DomainePotentiel = DomaineAnneeComplete;
        const Cardinal N = Cours.CreerArticleSansControle(C);
        TypeRelationCoursRessource R;
        Liens.InitialiserContenu(R);
        R.Ident = ++Ident;
        R.NumeroCours = N;
        R.GenreRessource = Classe;
        R.NumeroRessource = NumerosClasses.back();
        R.DomaineRelation = DomaineAnneeComplete;
        if (N == 0 || Liens.CreerArticleSansControle(R) == 0) Echec("course");
      }
  }
  for (int E = 1; E <= KEleves; ++E) {
    TypeRelationRessourceEleve R{};
    R.Ident = ++Ident;
    R.GenreRessource = Classe;
    R.NumeroRessource = NumerosClasses[size_t(E % KClasses)];
    R.NumeroEleve = APremierEleve + Cardinal(E);
    R.DateDebut = EncodeDate(2026, 9, 1);
    R.DateFin = EncodeDate(2027, 6, 30);
    if (Membres.CreerArticleSansControle(R) == 0) Echec("membership");
  }
  const auto& Table = *B.Table<TXiAbsenceEleve>();
  TCardinalDynArray Choisies = Table.ListeNumeros();
  Choisies.resize(std::min<size_t>(Choisies.size(), KAbsencesCours));
  // The plain loop's rows: each absence's class and places, the worked places' flags.
  const TRequetesPlaces& Q = *B.Requetes<TRequetesPlaces>();
  struct TLigne {
    int Classe;
    Cardinal Debut, Fin;
  };
  std::vector<TLigne> Lignes;
  Cardinal Max = 0;
  for (const Cardinal N : Choisies) {
    const TypeAbsenceEleve& A = Table.Lire(N);
    Lignes.push_back({int((A.NumeroEleve - APremierEleve) % KClasses), A.PlaceDebut, A.PlaceFin});
    Max = std::max(Max, A.PlaceFin);
  }
  std::vector<char> Travaillee(Max + 1);
  for (Cardinal X = 0; X <= Max; ++X) Travaillee[X] = Q.EstPlaceTravaillee(Integer(X));
  TMesureCours M;
  double Debut = TempsProcesseur();
  for (const Cardinal N : Choisies) M.DuServeur += NombrePlacesDeCoursDAbsence(N);
  M.Serveur = TempsProcesseur() - Debut;
  Debut = TempsProcesseur();
  std::vector<Cardinal> Vues;
  for (const TLigne& L : Lignes) {
    Vues.clear();
    for (Cardinal Jour = 0; Jour < 5; ++Jour)
      for (const Cardinal Place : KPlacesCours)
        for (Cardinal Semaine = L.Debut / (7 * P); Semaine <= L.Fin / (7 * P); ++Semaine)
          for (Cardinal K = 0; K < 2; ++K) {
            const Cardinal X = Semaine * 7 * P + Jour * P + Place + K;
            if (X >= L.Debut && X <= L.Fin && Travaillee[X]) Vues.push_back(X);
          }
    std::sort(Vues.begin(), Vues.end());
    M.DeLaBoucle += Int64(std::unique(Vues.begin(), Vues.end()) - Vues.begin());
  }
  M.Boucle = TempsProcesseur() - Debut;
  (void)Lignes.front().Classe;
  return M;
}

// The served side: the overlaps it deleted.
int MesurerServeur(TEcoleServieBanc& AEcole, const std::vector<TLigneAbsence>& AAbsences, double& ATemps,
                   TMesureCours& ACours) {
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
  const int Supprimees = int(Avant - Table.NombreArticles());
  ACours = MesurerPlacesDeCours(B, Premier);
  return Supprimees;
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

int main(int argc, char** argv) {
  if (LireModePetit(argc, argv)) {
    KEleves = 200;
    KAbsencesCours = 500;
  }
  const std::vector<TLigneAbsence> L = Absences();
  const fs::path Dossier = DemarrerBancEcoleServie("bench_absences_chargement");
  double Serveur = 0, Sqlite = 0;
  int DuServeur = 0;
  TMesureCours Cours;
  {
    TEcoleServieBanc Ecole(Dossier);
    DuServeur = MesurerServeur(Ecole, L, Serveur, Cours);
    TEcoleServieBanc::TraiterMessages();
  }
  const int DeSqlite = MesurerSqlite(Dossier / "absences.sqlite", L, Sqlite);
  std::printf("bench_absences_chargement: %d students, %zu absences; overlaps deleted: served %d, SQLite %d\n", KEleves,
              L.size(), DuServeur, DeSqlite);
  std::printf("  post-load walk and deletions:   served %.3f s, SQLite %.3f s, ratio %.2f\n", Serveur, Sqlite,
              Serveur / Sqlite);
  std::printf("  course places of %d absences:  served %.3f s, plain loop %.3f s, ratio %.2f (places %lld, %lld)\n",
              KAbsencesCours, Cours.Serveur, Cours.Boucle, Cours.Serveur / Cours.Boucle, (long long)Cours.DuServeur,
              (long long)Cours.DeLaBoucle);
  fs::remove_all(Dossier);
  return DuServeur == DeSqlite && Cours.DuServeur == Cours.DeLaBoucle ? 0 : 1;
}
