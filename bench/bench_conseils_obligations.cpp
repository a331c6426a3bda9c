// The class councils' service at work, in one run: 40 classes, each with a teaching team of 10
// teachers among 100 (one placed lesson per class and teacher); the service makes one council a
// class with its whole team (NouveauxParClasseTableau), the councils are then placed on a 5-day,
// 20-place session grid (several to a place), and every teacher is made obligatory in every
// council with the clash check (SetObligatoireTableauProfsDansTableau, constraints [DConseil],
// unplacing allowed): a teacher's council that overlaps another placed council of his is
// unplaced. SQLite gets the same rows with the same indexes (links by resource and by course,
// councils by session and by course), inserts the same councils and links and finds the same
// overlaps pair by pair in the same order. The unplaced councils and the obligatory links are
// compared. Each class also has 30 students, 2 of them delegates, whom the councils summon: the
// summonses are counted on both sides. Times are the thread's processor time. Prints both times and the ratios
// (tables / SQLite).
#include <cinttypes>
#include <random>
#include <set>

#include "bench/AideBancEcole.h"
#include "bench/ModePetit.h"
#include "school/services/assessment/ServicesConvocationsConseil.h"
#include "school/services/assessment/ServicesIndisponibilitesConseil.h"
#include "school/services/teaching/ServiceCoursConseilDeClasse.h"
#include "school/services/teaching/ServiceConseilDeClasse.h"
#include "school/services/teaching/ServiceCours.h"
#include "school/services/teaching/ServicesCoursDirect.h"
#include "school/tables/teaching/TableDor_ConseilDeClasse.h"
#include "school/tables/assessment/TableDor_ConvocationConseil.h"
#include "school/tables/assessment/TableDor_SessionConseil.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"

using namespace qv;
using namespace qv::banc;

namespace {

// The small mode's: 10 classes, 30 teachers (set by main).
int KClassesConseils = 40, KProfsConseils = 100;
// KEquipeConseil must not exceed KProfsConseils, or the draw of distinct teachers in Donnees would
// never end. Both modes keep to this, with 100 and 30 teachers for teams of 10.
constexpr int KEquipeConseil = 10, KPlacesJourSession = 20;
constexpr int KElevesClasse = 30, KDeleguesClasse = 2;  // the first students of each class are its delegates

// Holds indexes, not record numbers: the tables and SQLite give their rows different keys, so each
// side maps these indexes to its own.
struct TDonnees {
  std::vector<std::vector<int>> Equipes;  // per class, its teachers (indexes from 0)
  std::vector<Cardinal> Places;           // per council (class order), its place in the session
};

// Drawn once by main and handed to both measures, so they work on the same teams and places. The
// seed is fixed.
TDonnees Donnees() {
  std::mt19937_64 Alea(130);
  TDonnees R;
  for (int C = 0; C < KClassesConseils; ++C) {
    // The set drops a teacher drawn twice, so the loop runs until there are 10 distinct ones, and
    // the team comes out in ascending order.
    std::set<int> Equipe;
    while (static_cast<int>(Equipe.size()) < KEquipeConseil) Equipe.insert(static_cast<int>(Alea() % KProfsConseils));
    R.Equipes.emplace_back(Equipe.begin(), Equipe.end());
    // A day (0 to 4) times 20 plus an even offset of 0, 2, 4 or 6: day 3 with draw 2 gives 3 * 20
    // + 4 = 64. That makes 20 possible places, so 40 councils must share some. With a duration of
    // 2, two councils overlap exactly when their places are equal, and none runs past its day.
    R.Places.push_back(static_cast<Cardinal>(Alea() % 5) * KPlacesJourSession + 2 * static_cast<Cardinal>(Alea() % 4));
  }
  return R;
}

// The two times are in seconds and cover one step each. The counts and the list are gathered
// outside the timed parts and serve main's comparison.
struct TMesure {
  double Creation = 0, Obligations = 0;
  int64_t Liens = 0, Obligatoires = 0, Convocations = 0;
  std::vector<int> Deplaces;  // the unplaced councils (class indexes), ascending
};

// Fills the base with teachers, classes, students and lessons, then times two service calls: the
// making of the councils and the obligation of the teachers. Between the two the councils are
// placed by hand, because the second call needs placed councils to find overlaps.
TMesure MesurerTables(const TDonnees& D) {
  auto Base = TBaseXi::Creer<TBaseXiVlt>(0);
  CreerArticlesInitiaux(*Base);
  PreparerGrilleEtAnnee(*Base, KPlacesJourSession);
  test::TEnvironnementServices Env(Base.get());
  // Points into Env, so Env has to live as long as the services are used.
  TListeProxiesServicesInvocables* Liste = &Env.FListe;
  qv::Creer<TServiceCoursDirect>(Liste, nullptr, Base.get());
  qv::Creer<TAPICoursNormal>(Liste, nullptr, Base.get());
  qv::Creer<TServiceConvocationConseil>(Liste, nullptr, Base.get());
  qv::Creer<TServiceIndisponibiliteConseil>(Liste, nullptr, Base.get());
  qv::Creer<TServiceCoursConseilDeClasse>(Liste, nullptr, Base.get());
  qv::Creer<TServiceConseilDeClasse>(Liste, nullptr, Base.get());
  std::vector<Cardinal> Profs, Classes;
  Cardinal Ident = 1000;
  for (int I = 0; I < KProfsConseils; ++I)
    Profs.push_back(test::ArticleEssai<TXiProfesseur>(*Base, Ident, [&](TypeProfesseur& P) { P.Nom = u"Prof " + IntToStr(I); }));
  for (int I = 0; I < KClassesConseils; ++I)
    Classes.push_back(test::ArticleEssai<TXiClasse>(*Base, Ident, [&](TypeClasse& C) {
      C.Nom = u"Classe " + IntToStr(I), C.Couleur = I;
    }));
  auto& Cours = *Base->Table<TXiCours>();
  auto& Liens = *Base->Table<TXiRelationCoursRessource>();
  // Makes 40 * 30 = 1200 students in the full run. A student belongs to a class through a separate
  // relation record, which carries the class's record number.
  for (int C = 0; C < KClassesConseils; ++C)
    for (int E = 0; E < KElevesClasse; ++E) {
      const Cardinal N = test::ArticleEssai<TXiEleve>(*Base, Ident, [&](TypeEleve& X) {
        X.Nom = u"Eleve " + IntToStr(C * KElevesClasse + E), X.EstDelegue = E < KDeleguesClasse;
      });
      test::ArticleEssai<TXiRelationRessourceEleve>(*Base, Ident, [&](TypeRelationRessourceEleve& R) {
        R.GenreRessource = TypeGenreRessource::Classe, R.NumeroRessource = Classes[static_cast<size_t>(C)], R.NumeroEleve = N;
      });
    }
  // One lesson per class and teacher of its team, 400 in the full run. These lessons are what ties
  // a teacher to a class: the SQLite side reads the team back from them.
  for (int C = 0; C < KClassesConseils; ++C)
    for (const int P : D.Equipes[static_cast<size_t>(C)]) {
      const Cardinal N = Creer(Cours, [&](TypeCours& L) {
        // The lessons all share place 0, so they overlap one another and any council placed there.
        // The SQLite overlap query joins councils alone and thus ignores them.
        L.StatutCours = EnseignementNormal, L.Place = 0, L.Duree = 2, L.Etat = Pose;
        L.DomaineCours = L.DomainePotentiel = DomaineAnneeComplete;
      });
      // Two links a lesson, one for the class and one for the teacher. The lambda takes Genre and
      // R by init-capture because C++17 does not let a lambda capture structured bindings
      // directly.
      for (const auto& [Genre, R] : {std::pair{TypeGenreRessource::Classe, Classes[static_cast<size_t>(C)]},
                                     std::pair{Professeur, Profs[static_cast<size_t>(P)]}})
        Creer(Liens, [&, Genre = Genre, R = R](TypeRelationCoursRessource& L) {
          L.NumeroCours = N, L.GenreRessource = Genre, L.NumeroRessource = R, L.DomaineRelation = DomaineAnneeComplete;
        });
    }
  const Cardinal Session = test::ArticleEssai<TXiSessionConseil>(*Base, Ident, [](TypeSessionConseil& S) {
    S.Libelle = u"T1", S.DateDebut = EncodeDate(2026, 10, 5), S.DateFin = EncodeDate(2026, 10, 9);
    // Five days of 20 places make 100, which covers the places drawn by Donnees: the highest is 4
    // * 20 + 6 = 86.
    S.PlaceRelativeAKrT = 0, S.PlacesParSequence = 2, S.DureeParJour = KPlacesJourSession, S.JoursDansSession = 5;
    // The default duration of 2 matches the 2 written in SQLite's insert. Teachers are not made
    // obligatory on creation; SQLite likewise links them with 0, which leaves the second timed
    // step something to change.
    S.PlacesDansSession = 5 * KPlacesJourSession, S.DureeParDefaut = 2, S.ProfsObligatoiresSurAjoutConseil = false;
  });
  // Runs before the first clock reading, so its cost stays out of the creation time.
  CompleterIndex(*Base);
  const TRef<IServiceConseilDeClasse> Service = GetServiceConseilDeClasse(Liste);
  TMesure M;
  TCardinalDynArray Conseils;
  double Debut = TempsProcesseur();
  Service->NouveauxParClasseTableau(Session, Classes, {}, 0, true, false, Conseils, OOT_AnnulerSiErreur);
  M.Creation = TempsProcesseur() - Debut;
  // The loops below index D.Places by position in Conseils, so there must be exactly one council
  // per class.
  if (Conseils.size() != static_cast<size_t>(KClassesConseils)) Echec("tables : conseils manquants");
  M.Convocations = Base->Table<TXiConvocationConseil>()->NombreArticles();
  // Council K is taken to be that of class K: the places and, later, the indexes of the unplaced
  // councils depend on Conseils being in the order of Classes.
  for (size_t K = 0; K < Conseils.size(); ++K) {
    TypeCours C = Cours.Lire(Base->Table<TXiConseilDeClasse>()->Lire(Conseils[K]).NumeroCours);
    C.Place = D.Places[K], C.Etat = Pose;
    // Written straight to the lesson table rather than through a service, and outside both
    // timings.
    Cours.Modifier(C.Ident, C);
  }
  TCardinalDynArray Deplaces;
  Debut = TempsProcesseur();
  Service->SetObligatoireTableauProfsDansTableau(Profs, Conseils, true, {DConseil}, true, Deplaces, OOT_AnnulerSiErreur);
  M.Obligations = TempsProcesseur() - Debut;
  // Turns a council's record number into its position in Conseils, the class index that SQLite's
  // list also uses.
  for (const Cardinal K : Deplaces)
    M.Deplaces.push_back(static_cast<int>(std::find(Conseils.begin(), Conseils.end(), K) - Conseils.begin()));
  // Main compares the two lists element by element, and SQLite's comes out of a std::set in
  // ascending order.
  std::sort(M.Deplaces.begin(), M.Deplaces.end());
  // A council with its class and 10 teachers has 11 links, so 440 are expected in the full run.
  // The obligatory ones are counted apart.
  for (const Cardinal K : Conseils)
    for (const Cardinal L : Liens.NumerosRelationsDeCours(Base->Table<TXiConseilDeClasse>()->Lire(K).NumeroCours)) {
      ++M.Liens;
      if (Liens.Relation(L).RessourceObligatoire) ++M.Obligatoires;
    }
  return M;
}

// Plays the same two steps with SQL in a memory database. Classes and teachers are their plain
// indexes from 0, with no table of their own; main compares counts and class indexes, so the
// differing keys do not matter.
TMesure MesurerSQLite(const TDonnees& D) {
  sqlite3* Base = nullptr;
  if (sqlite3_open(":memory:", &Base) != SQLITE_OK) Echec("SQLite : ouverture");
  Executer(Base, "CREATE TABLE cours (id INTEGER PRIMARY KEY, statut INTEGER, place INTEGER, duree INTEGER, etat INTEGER)");
  Executer(Base, "CREATE TABLE liens (id INTEGER PRIMARY KEY, cours INTEGER REFERENCES cours, genre INTEGER, "
                 "ressource INTEGER, obligatoire INTEGER)");
  Executer(Base, "CREATE INDEX liens_ressource ON liens (genre, ressource)");
  // Suits the lookup of one resource in one lesson, which Dans and Obliger do for the pairs below;
  // the index above starts from the resource instead, as Equipe and Conflit do.
  Executer(Base, "CREATE INDEX liens_cours ON liens (cours, genre, ressource)");
  Executer(Base, "CREATE TABLE conseils (id INTEGER PRIMARY KEY, session INTEGER, cours INTEGER)");
  Executer(Base, "CREATE INDEX conseils_session ON conseils (session, cours)");
  Executer(Base, "CREATE UNIQUE INDEX conseils_cours ON conseils (cours)");
  Executer(Base, "CREATE TABLE eleves (id INTEGER PRIMARY KEY, delegue INTEGER)");
  Executer(Base, "CREATE TABLE membres (id INTEGER PRIMARY KEY, genre INTEGER, ressource INTEGER, eleve INTEGER)");
  Executer(Base, "CREATE INDEX membres_ressource ON membres (genre, ressource)");
  Executer(Base, "CREATE TABLE convocations (id INTEGER PRIMARY KEY, conseil INTEGER, genre INTEGER, convoque INTEGER)");
  // This uniqueness is what lets INSERT OR IGNORE drop a second summons of the same student to the
  // same council.
  Executer(Base, "CREATE UNIQUE INDEX convocations_convoque ON convocations (genre, convoque, conseil)");
  Executer(Base, "CREATE INDEX convocations_conseil ON convocations (conseil)");
  // One transaction for all the preparation rows; without it every insert would be a transaction
  // of its own.
  Executer(Base, "BEGIN");
  sqlite3_stmt* CoursI = Preparer(Base, "INSERT INTO cours (statut, place, duree, etat) VALUES (?1, ?2, 2, ?3)");
  sqlite3_stmt* LienI = Preparer(Base, "INSERT INTO liens (cours, genre, ressource, obligatoire) VALUES (?1, ?2, ?3, ?4)");
  sqlite3_stmt* ConseilI = Preparer(Base, "INSERT INTO conseils (session, cours) VALUES (1, ?1)");
  const auto NouveauCours = [&](int AStatut, int APlace, int AEtat) {
    sqlite3_bind_int(CoursI, 1, AStatut);
    sqlite3_bind_int(CoursI, 2, APlace);
    sqlite3_bind_int(CoursI, 3, AEtat);
    Executer(Base, CoursI);
    // This is the connection's latest insert in whatever table, so it must be read before anything
    // else is inserted.
    return sqlite3_last_insert_rowid(Base);
  };
  const auto Lier = [&](int64_t ACours, int AGenre, int64_t ARessource, int AObligatoire) {
    sqlite3_bind_int64(LienI, 1, ACours);
    sqlite3_bind_int(LienI, 2, AGenre);
    sqlite3_bind_int64(LienI, 3, ARessource);
    sqlite3_bind_int(LienI, 4, AObligatoire);
    Executer(Base, LienI);
  };
  for (int C = 0; C < KClassesConseils; ++C)
    for (int E = 0; E < KElevesClasse; ++E) {
      // Numbers run from 1 across the classes: class 2, student 5 gives 2 * 30 + 5 + 1 = 66.
      const int Eleve = C * KElevesClasse + E + 1;
      Executer(Base, ("INSERT INTO eleves (id, delegue) VALUES (" + std::to_string(Eleve) + ", " +
                      std::to_string(E < KDeleguesClasse ? 1 : 0) + ")").c_str());
      Executer(Base, ("INSERT INTO membres (genre, ressource, eleve) VALUES (" +
                      std::to_string(static_cast<int>(TypeGenreRessource::Classe)) + ", " + std::to_string(C) + ", " +
                      std::to_string(Eleve) + ")").c_str());
    }
  for (int C = 0; C < KClassesConseils; ++C)
    for (const int P : D.Equipes[static_cast<size_t>(C)]) {
      const int64_t N = NouveauCours(static_cast<int>(EnseignementNormal), 0, static_cast<int>(Pose));
      Lier(N, static_cast<int>(TypeGenreRessource::Classe), C, 0);
      Lier(N, static_cast<int>(Professeur), P, 0);
    }
  // Must come before the timed part, which opens its own transaction: SQLite refuses a BEGIN
  // inside another.
  Executer(Base, "COMMIT");
  TMesure M;
  // The councils, each with its class and its team (the teachers of the class's lessons).
  sqlite3_stmt* Equipe = Preparer(Base, "SELECT DISTINCT lp.ressource FROM liens lc JOIN liens lp ON lp.cours = lc.cours "
                                        "AND lp.genre = ?2 JOIN cours c ON c.id = lc.cours AND c.statut = ?3 "
                                        "WHERE lc.genre = ?1 AND lc.ressource = ?4 ORDER BY lp.ressource");
  // The class's delegates, each summoned once.
  sqlite3_stmt* Delegues = Preparer(Base, "SELECT e.id FROM membres m JOIN eleves e ON e.id = m.eleve AND e.delegue = 1 "
                                          "WHERE m.genre = ?1 AND m.ressource = ?2 ORDER BY m.id");
  sqlite3_stmt* Convoquer =
      Preparer(Base, "INSERT OR IGNORE INTO convocations (conseil, genre, convoque) VALUES (?1, ?2, ?3)");
  // The lesson id of each council, by class index; the placing and the pair loop find the councils
  // through it.
  std::vector<int64_t> CoursConseils;
  // The statements are already prepared here, so the time covers running them, with the BEGIN and
  // the COMMIT.
  double Debut = TempsProcesseur();
  Executer(Base, "BEGIN");
  for (int C = 0; C < KClassesConseils; ++C) {
    // A council starts unplaced: place 65535 and state APoser, the same values Deplacer writes
    // back later. Conflit accepts Impose and Pose alone, so such a council clashes with nothing.
    const int64_t N = NouveauCours(static_cast<int>(ConseilDeClasse), 65535, static_cast<int>(APoser));
    sqlite3_bind_int64(ConseilI, 1, N);
    Executer(Base, ConseilI);
    // Read before Lier inserts links and changes the last row id. Links refer to the lesson N,
    // summonses to this council id.
    const int64_t Conseil = sqlite3_last_insert_rowid(Base);
    CoursConseils.push_back(N);
    Lier(N, static_cast<int>(TypeGenreRessource::Classe), C, 1);
    sqlite3_bind_int(Delegues, 1, static_cast<int>(TypeGenreRessource::Classe));
    sqlite3_bind_int(Delegues, 2, C);
    while (sqlite3_step(Delegues) == SQLITE_ROW) {
      sqlite3_bind_int64(Convoquer, 1, Conseil);
      sqlite3_bind_int(Convoquer, 2, static_cast<int>(GCC_Eleve));
      sqlite3_bind_int64(Convoquer, 3, sqlite3_column_int64(Delegues, 0));
      Executer(Base, Convoquer);
    }
    // A statement that has been stepped must be reset before it is bound again for the next class,
    // or SQLite refuses the binding.
    sqlite3_reset(Delegues);
    sqlite3_bind_int(Equipe, 1, static_cast<int>(TypeGenreRessource::Classe));
    sqlite3_bind_int(Equipe, 2, static_cast<int>(Professeur));
    sqlite3_bind_int(Equipe, 3, static_cast<int>(EnseignementNormal));
    sqlite3_bind_int(Equipe, 4, C);
    // The team is read to its end before any link is added: Lier writes to liens, the table Equipe
    // reads, and rows inserted during a scan may or may not show up in it.
    std::vector<int64_t> Profs;
    while (sqlite3_step(Equipe) == SQLITE_ROW) Profs.push_back(sqlite3_column_int64(Equipe, 0));
    sqlite3_reset(Equipe);
    for (const int64_t P : Profs) Lier(N, static_cast<int>(Professeur), P, 0);
  }
  Executer(Base, "COMMIT");
  M.Creation = TempsProcesseur() - Debut;
  sqlite3_finalize(Equipe);
  sqlite3_finalize(Delegues);
  sqlite3_finalize(Convoquer);
  {
    sqlite3_stmt* Nombre = Preparer(Base, "SELECT count(*) FROM convocations");
    if (sqlite3_step(Nombre) != SQLITE_ROW) Echec("SQLite : convocations");
    M.Convocations = sqlite3_column_int64(Nombre, 0);
    sqlite3_finalize(Nombre);
  }
  // Untimed, like the placing on the tables' side. Until this runs the councils are unplaced and
  // no overlap could be found.
  for (int C = 0; C < KClassesConseils; ++C)
    Executer(Base, ("UPDATE cours SET place = " + std::to_string(D.Places[static_cast<size_t>(C)]) + ", etat = " +
                    std::to_string(static_cast<int>(Pose)) + " WHERE id = " + std::to_string(CoursConseils[static_cast<size_t>(C)]))
                       .c_str());
  // Each (teacher, council) pair in order: a teacher of a placed council overlapping another placed
  // council of his unplaces it; then his links there become obligatory.
  sqlite3_stmt* Dans = Preparer(Base, "SELECT 1 FROM liens WHERE cours = ?1 AND genre = ?2 AND ressource = ?3");
  // Looks for one other placed council of the session that has this teacher and overlaps.
  // Intervals are half open: two councils at 64 lasting 2 overlap (64 < 66 both ways), while 64
  // and 66 do not (66 < 66 is false). The council examined must itself be placed, and k.cours <>
  // c.id keeps it from clashing with itself.
  sqlite3_stmt* Conflit = Preparer(Base,
      "SELECT 1 FROM cours c JOIN liens l ON l.genre = ?2 AND l.ressource = ?3 JOIN conseils k ON k.cours = l.cours "
      "AND k.session = 1 AND k.cours <> c.id JOIN cours o ON o.id = k.cours AND o.etat IN (?4, ?5) "
      "WHERE c.id = ?1 AND c.etat IN (?4, ?5) AND o.place < c.place + c.duree AND c.place < o.place + o.duree LIMIT 1");
  sqlite3_stmt* Deplacer = Preparer(Base, "UPDATE cours SET place = 65535, etat = ?2 WHERE id = ?1");
  sqlite3_stmt* Obliger = Preparer(Base, "UPDATE liens SET obligatoire = 1 WHERE cours = ?1 AND genre = ?2 AND ressource = ?3");
  // An unplaced council no longer meets Conflit's state test, so it is not unplaced twice; the set
  // serves to give the ascending order main's comparison needs.
  std::set<int> Deplaces;
  Debut = TempsProcesseur();
  Executer(Base, "BEGIN");
  // The order of the pairs decides the outcome. If a teacher has councils A and B at the same
  // place, A comes first and is unplaced; B then finds no placed rival and stays.
  for (int P = 0; P < KProfsConseils; ++P)
    for (int C = 0; C < KClassesConseils; ++C) {
      const int64_t N = CoursConseils[static_cast<size_t>(C)];
      // These three share the meaning of their first three parameters. Deplacer is bound apart, as
      // its second one is a state.
      for (sqlite3_stmt* S : {Dans, Conflit, Obliger}) {
        sqlite3_bind_int64(S, 1, N);
        sqlite3_bind_int(S, 2, static_cast<int>(Professeur));
        sqlite3_bind_int(S, 3, P);
      }
      const bool Present = sqlite3_step(Dans) == SQLITE_ROW;
      sqlite3_reset(Dans);
      // A teacher outside the council's team is skipped, not added: of the 4000 pairs of the full
      // run, 400 go further.
      if (!Present) continue;
      sqlite3_bind_int(Conflit, 4, static_cast<int>(Impose));
      sqlite3_bind_int(Conflit, 5, static_cast<int>(Pose));
      const bool EnConflit = sqlite3_step(Conflit) == SQLITE_ROW;
      // Ends the read of cours before Deplacer updates that table.
      sqlite3_reset(Conflit);
      if (EnConflit) {
        sqlite3_bind_int64(Deplacer, 1, N);
        sqlite3_bind_int(Deplacer, 2, static_cast<int>(APoser));
        Executer(Base, Deplacer);
        Deplaces.insert(C);
      }
      // Done whether or not the council was unplaced, so at the end every teacher link of the
      // councils is obligatory.
      Executer(Base, Obliger);
    }
  Executer(Base, "COMMIT");
  M.Obligations = TempsProcesseur() - Debut;
  M.Deplaces.assign(Deplaces.begin(), Deplaces.end());
  // The join with conseils leaves out the links of ordinary lessons. The class links, inserted
  // with 1, count among the obligatory ones.
  sqlite3_stmt* Compte = Preparer(Base, "SELECT count(*), sum(l.obligatoire) FROM liens l JOIN conseils k ON k.cours = l.cours");
  if (sqlite3_step(Compte) != SQLITE_ROW) Echec("SQLite : compte");
  M.Liens = sqlite3_column_int64(Compte, 0);
  M.Obligatoires = sqlite3_column_int64(Compte, 1);
  // All statements go before the close: sqlite3_close refuses to close a connection that still has
  // unfinalized ones.
  for (sqlite3_stmt* S : {CoursI, LienI, ConseilI, Dans, Conflit, Deplacer, Obliger, Compte}) sqlite3_finalize(S);
  sqlite3_close(Base);
  return M;
}

}  // namespace

int main(int argc, char** argv) {
  // Has to precede Donnees, since the data and both measures read these sizes.
  if (LireModePetit(argc, argv)) KClassesConseils = 10, KProfsConseils = 30;
  InitialiserCore();
  const TDonnees D = Donnees();
  const TMesure Tables = MesurerTables(D);
  const TMesure Sqlite = MesurerSQLite(D);
  // Also checked against the expected figure, 40 * 2 = 80 in the full run and 20 in the small one,
  // so that the same error on both sides would not pass.
  if (Tables.Convocations != Sqlite.Convocations ||
      Tables.Convocations != int64_t(KClassesConseils) * KDeleguesClasse)
    Echec("convocations des délégués : " + std::to_string(Tables.Convocations) + " / " +
          std::to_string(Sqlite.Convocations));
  // Comparing the lists themselves, not just their lengths, requires the same councils to have
  // been unplaced on both sides.
  if (Tables.Liens != Sqlite.Liens || Tables.Obligatoires != Sqlite.Obligatoires || Tables.Deplaces != Sqlite.Deplaces)
    Echec("résultats différents : liens " + std::to_string(Tables.Liens) + " / " + std::to_string(Sqlite.Liens) +
          ", obligatoires " + std::to_string(Tables.Obligatoires) + " / " + std::to_string(Sqlite.Obligatoires) +
          ", déplacés " + std::to_string(Tables.Deplaces.size()) + " / " + std::to_string(Sqlite.Deplaces.size()));
  std::printf("%d classes, équipes de %d parmi %d professeurs : %" PRId64 " liens de conseils, %" PRId64
              " délégués convoqués, %zu conseils dépositionnés\n",
              KClassesConseils, KEquipeConseil, KProfsConseils, Tables.Liens, Tables.Convocations, Tables.Deplaces.size());
  // A ratio below 1 means the tables took less processor time than SQLite.
  std::printf("  création    tables %.4f s   SQLite %.4f s   rapport %.2f\n", Tables.Creation, Sqlite.Creation,
              Tables.Creation / Sqlite.Creation);
  std::printf("  obligations tables %.4f s   SQLite %.4f s   rapport %.2f\n", Tables.Obligations, Sqlite.Obligations,
              Tables.Obligations / Sqlite.Obligations);
  return 0;
}
