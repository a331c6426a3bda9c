// Lowering the occurrences of a room group of 10 member rooms against SQLite in memory, in one
// run: 3,000 course-room links over the group and its members (places 0 to 39 of a 40-place
// week, durations of 1 or 2 places, random week sets of weeks 1 to 52), every course ordinary and
// placed. The school base's side takes the verdict on lowering the group (given as many
// occurrences as its peak) by one, which measures the peak occupation per place and week through
// the members; SQLite
// gets the same rows with the same indexes (links by resource, memberships by group) and computes
// the same peak per (place, week) with one grouped query. The peaks are compared. The rows are
// made outside the timing on both sides; times are the thread's processor time. Prints both
// times and the ratio (tables / SQLite).
#include <cinttypes>

#include "bench/AideBancEcole.h"
#include "bench/ModePetit.h"
#include "school/services/teaching/GroupesDeSalles.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/lists/TableDor_Site.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/timetable/TableDor_RelationSalles.h"
#include "school/tables/timetable/TableDor_Salle.h"

using namespace qv;
using namespace qv::banc;

namespace {

constexpr int KMembres = 10, KPlaces = 40;
int KLiens = 3000;  // 300 in the small mode (set by main)

struct TCoursBanc {
  Cardinal Place, Duree;
  TypeDomaine Domaine;
  int Salle;  // 0 the group, 1 to 10 its members
};

std::vector<TCoursBanc> CoursBanc() {
  std::mt19937_64 Alea(7);
  std::vector<TCoursBanc> R;
  for (int I = 0; I < KLiens; ++I) {
    TCoursBanc C;
    C.Place = static_cast<Cardinal>(Alea() % KPlaces);
    C.Duree = 1 + static_cast<Cardinal>(Alea() % 2);
    C.Domaine = TypeDomaine(Alea() & TypeDomaine::Masque);
    C.Salle = static_cast<int>(Alea() % (KMembres + 1));
    R.push_back(C);
  }
  return R;
}

struct TMesure {
  double Temps = 0;
  Integer Pic = 0;
};

TMesure MesurerTables(const std::vector<TCoursBanc>& ACours) {
  auto Base = TBaseXi::Creer<TBaseXiVlt>(0);
  CreerArticlesInitiaux(*Base);
  TypeValeursGrille V;
  V.JoursOuvres = {true, true, true, true, true, false, false};
  V.PremierJourSemaine = 2;
  V.PlacesParSequence = 1;
  V.SequencesParJour = KPlaces / 5;
  V.DureeSequence = 1.0 / 24;
  Base->Parametres<TParametresGrille>()->Initialiser(V);
  Base->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, EncodeDate(2027, 6, 30), EncodeDate(2026, 9, 1));
  if (Base->Parametres<TParametresGrille>()->PlacesParSemaine() != KPlaces) Echec("tables : grille");
  auto& Sites = *Base->Table<TXiSite>();
  Sites.SetNumeroSitePrincipal(Creer(Sites, [](TypeSite& S) { S.Nom = u"Principal"; }));
  auto& Salles = *Base->Table<TXiSalle>();
  std::vector<Cardinal> NumerosSalles;
  NumerosSalles.push_back(Creer(Salles, [](TypeSalle& S) { S.Nom = u"Groupe", S.NombreDOccurences = 100; }));
  for (int I = 1; I <= KMembres; ++I)
    NumerosSalles.push_back(Creer(Salles, [&](TypeSalle& S) { S.Nom = u"Salle " + IntToStr(I); }));
  for (int I = 1; I <= KMembres; ++I)
    Creer(*Base->Table<TXiRelationSalles>(), [&](TypeRelationSalles& R) {
      R.NumeroGroupe = NumerosSalles[0], R.NumeroSalle = NumerosSalles[I], R.PrioriteSalle = static_cast<Cardinal>(I);
    });
  auto& Cours = *Base->Table<TXiCours>();
  auto& Liens = *Base->Table<TXiRelationCoursRessource>();
  for (const TCoursBanc& C : ACours) {
    const Cardinal N = Creer(Cours, [&](TypeCours& L) {
      L.Place = C.Place, L.Duree = C.Duree, L.Etat = Pose, L.DomaineCours = L.DomainePotentiel = C.Domaine;
    });
    Creer(Liens, [&](TypeRelationCoursRessource& L) {
      L.NumeroCours = N, L.GenreRessource = Salle, L.NumeroRessource = NumerosSalles[static_cast<size_t>(C.Salle)];
      L.DomaineRelation = DomaineAnneeComplete;
    });
  }
  CompleterIndex(*Base);
  TMesure M;
  M.Pic = OccupationMaximaleSalle(Base.get(), NumerosSalles[0], DomaineAnneeComplete);
  TypeSalle Groupe = Salles.Lire(NumerosSalles[0]);
  Groupe.NombreDOccurences = M.Pic;
  Salles.Modifier(NumerosSalles[0], Groupe);
  // The lowering below the peak, refused once the peak is measured.
  const double Debut = TempsProcesseur();
  const TypeVerdictOccurences Verdict = VerifierModificationNombreDOccurences(Base.get(), NumerosSalles[0], M.Pic - 1);
  M.Temps = TempsProcesseur() - Debut;
  if (Verdict != TypeVerdictOccurences::Refusee) Echec("tables : verdict");
  return M;
}

TMesure MesurerSQLite(const std::vector<TCoursBanc>& ACours) {
  sqlite3* Base = nullptr;
  if (sqlite3_open(":memory:", &Base) != SQLITE_OK) Echec("SQLite : ouverture");
  Executer(Base, "CREATE TABLE cours (id INTEGER PRIMARY KEY, statut INTEGER, parente INTEGER, place INTEGER, "
                 "duree INTEGER, domaine INTEGER)");
  Executer(Base, "CREATE TABLE liens (id INTEGER PRIMARY KEY, cours INTEGER REFERENCES cours, genre INTEGER, "
                 "ressource INTEGER, domaine INTEGER)");
  Executer(Base, "CREATE INDEX liens_ressource ON liens (genre, ressource)");
  Executer(Base, "CREATE TABLE relations (groupe INTEGER, salle INTEGER, priorite INTEGER)");
  Executer(Base, "CREATE UNIQUE INDEX relations_groupe ON relations (groupe, salle)");
  Executer(Base, "CREATE TABLE places (p INTEGER PRIMARY KEY)");
  Executer(Base, "CREATE TABLE semaines (w INTEGER PRIMARY KEY)");
  Executer(Base, "BEGIN");
  for (int P = 0; P < KPlaces; ++P) Executer(Base, ("INSERT INTO places VALUES (" + std::to_string(P) + ")").c_str());
  for (int W = 1; W <= 52; ++W) Executer(Base, ("INSERT INTO semaines VALUES (" + std::to_string(W) + ")").c_str());
  for (int I = 1; I <= KMembres; ++I)
    Executer(Base, ("INSERT INTO relations VALUES (0, " + std::to_string(I) + ", " + std::to_string(I) + ")").c_str());
  sqlite3_stmt* CoursI = Preparer(Base, "INSERT INTO cours VALUES (?1, 0, 0, ?2, ?3, ?4)");
  sqlite3_stmt* LienI = Preparer(Base, "INSERT INTO liens (cours, genre, ressource, domaine) VALUES (?1, ?2, ?3, ?4)");
  const auto Faire = [&](sqlite3_stmt* S) {
    if (sqlite3_step(S) != SQLITE_DONE) Echec(std::string("SQLite : ") + sqlite3_errmsg(Base));
    sqlite3_reset(S);
  };
  for (size_t I = 0; I < ACours.size(); ++I) {
    const TCoursBanc& C = ACours[I];
    sqlite3_bind_int64(CoursI, 1, static_cast<sqlite3_int64>(I + 1));
    sqlite3_bind_int64(CoursI, 2, C.Place);
    sqlite3_bind_int64(CoursI, 3, C.Duree);
    sqlite3_bind_int64(CoursI, 4, static_cast<sqlite3_int64>(C.Domaine.ValeurMasquee()));
    Faire(CoursI);
    sqlite3_bind_int64(LienI, 1, static_cast<sqlite3_int64>(I + 1));
    sqlite3_bind_int(LienI, 2, static_cast<int>(Salle));
    sqlite3_bind_int(LienI, 3, C.Salle);
    sqlite3_bind_int64(LienI, 4, static_cast<sqlite3_int64>(DomaineAnneeComplete.ValeurMasquee()));
    Faire(LienI);
  }
  Executer(Base, "COMMIT");
  sqlite3_finalize(CoursI);
  sqlite3_finalize(LienI);
  sqlite3_stmt* Pic = Preparer(Base,
      "WITH salles(s) AS (SELECT 0 UNION ALL SELECT salle FROM relations WHERE groupe = 0) "
      "SELECT COALESCE(MAX(n), 0) FROM (SELECT p.p, w.w, COUNT(*) AS n FROM salles "
      "JOIN liens l ON l.genre = ?1 AND l.ressource = salles.s "
      "JOIN cours c ON c.id = l.cours AND c.statut = 0 AND c.parente <> 1 "
      "JOIN places p ON p.p >= c.place AND p.p < c.place + c.duree "
      "JOIN semaines w ON ((l.domaine & c.domaine) >> w.w) & 1 "
      "GROUP BY p.p, w.w)");
  TMesure M;
  const double Debut = TempsProcesseur();
  sqlite3_bind_int(Pic, 1, static_cast<int>(Salle));
  if (sqlite3_step(Pic) != SQLITE_ROW) Echec(std::string("SQLite : ") + sqlite3_errmsg(Base));
  M.Pic = static_cast<Integer>(sqlite3_column_int(Pic, 0));
  M.Temps = TempsProcesseur() - Debut;
  sqlite3_finalize(Pic);
  sqlite3_close(Base);
  return M;
}

}  // namespace

int main(int argc, char** argv) {
  if (LireModePetit(argc, argv)) KLiens = 300;
  InitialiserCore();
  const std::vector<TCoursBanc> Cours = CoursBanc();
  const TMesure Tables = MesurerTables(Cours);
  const TMesure Sqlite = MesurerSQLite(Cours);
  if (Tables.Pic != Sqlite.Pic) Echec("pics différents : " + std::to_string(Tables.Pic) + " / " + std::to_string(Sqlite.Pic));
  std::printf("Groupe de %d salles, %d liens de cours (%d places, 52 semaines), pic %d\n", KMembres, KLiens, KPlaces,
              static_cast<int>(Tables.Pic));
  std::printf("  tables (refus de la baisse)          : %.4f s\n", Tables.Temps);
  std::printf("  SQLite (pic par place et semaine)    : %.4f s\n", Sqlite.Temps);
  std::printf("  rapport tables / SQLite              : %.2f\n", Tables.Temps / Sqlite.Temps);
  return 0;
}
