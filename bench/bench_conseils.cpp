// The weeks that class councils take from the lessons of a timetable, in one run: 3,000 lessons
// (one teacher, one class and one room each, places of a 5-day, 20-place week, durations of 1 or
// 2 places, random week sets) and two council sessions of one grid week each (weeks 10 and 20),
// 40 councils a session (three mandatory teachers and a class each, placed on the session's
// grid, which matches the timetable's) and 400 hindering records a session of random priority.
// The school base's side asks, for every lesson, the weeks it loses to councils (causes 32 and
// 64 of the substitutes' queries: cancelled by a session it hinders, its teacher or room sitting
// in a placed council); SQLite gets the same rows with the same indexes (links by resource and by
// course, councils by session and by course, hindering records by course) and computes the same
// (lesson, week) pairs with two queries. The pairs are compared. The rows are made outside the
// timing on both sides; times are the thread's processor time. Prints both times and the ratio
// (tables / SQLite).
#include <cinttypes>
#include <map>
#include <random>
#include <set>
#include <type_traits>

#include "bench/AideBancEcole.h"
#include "bench/ModePetit.h"
#include "school/tables/teaching/TableDor_ConseilDeClasse.h"
#include "school/tables/assessment/TableDor_CoursGenantSession.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_SessionConseil.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/timetable/Requetes_Substituts.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/timetable/TableDor_Salle.h"

using namespace qv;
using namespace qv::banc;

namespace {

// The small mode's: 600 lessons, 20 councils and 100 hindering records a session (set by main).
int KLecons = 3000, KConseils = 40, KGenants = 400;
constexpr int KProfs = 100, KClasses = 30, KSalles = 40;
constexpr int KPlacesJour = 20;
constexpr int KSemaines[2] = {10, 20};

struct TCoursBanc {
  Cardinal Place, Duree;
  TypeDomaine Domaine;
  std::vector<std::pair<TypeGenreRessource, int>> Ressources;  // resource index from 0
};
struct TGenantBanc {
  int Session, Lecon;
  TypePrioriteCoursGenant Priorite;
};
struct TDonnees {
  std::vector<TCoursBanc> Lecons, Conseils;  // the councils: 40 of the first session, then 40
  std::vector<TGenantBanc> Genants;
};

TDonnees Donnees() {
  std::mt19937_64 Alea(11);
  TDonnees R;
  const auto Place = [&] {
    return static_cast<Cardinal>(Alea() % 5) * KPlacesJour + static_cast<Cardinal>(Alea() % (KPlacesJour - 1));
  };
  for (int I = 0; I < KLecons; ++I)
    R.Lecons.push_back({Place(), 1 + static_cast<Cardinal>(Alea() % 2), TypeDomaine(Alea() & TypeDomaine::Masque),
                        {{Professeur, static_cast<int>(Alea() % KProfs)},
                         {TypeGenreRessource::Classe, static_cast<int>(Alea() % KClasses)},
                         {Salle, static_cast<int>(Alea() % KSalles)}}});
  for (int I = 0; I < 2 * KConseils; ++I) {
    TCoursBanc C{Place(), 2, DomaineAnneeComplete, {{TypeGenreRessource::Classe, static_cast<int>(Alea() % KClasses)}}};
    for (int P = 0; P < 3; ++P) C.Ressources.push_back({Professeur, static_cast<int>(Alea() % KProfs)});
    R.Conseils.push_back(C);
  }
  for (int S = 0; S < 2; ++S) {
    std::set<int> Pris;
    while (static_cast<int>(Pris.size()) < KGenants) Pris.insert(static_cast<int>(Alea() % KLecons));
    for (const int L : Pris) R.Genants.push_back({S, L, static_cast<TypePrioriteCoursGenant>(Alea() % 3)});
  }
  return R;
}

// The (lesson, week) pairs: their count and a checksum.
struct TMesure {
  double Temps = 0;
  int64_t Paires = 0, Somme = 0;
  void Ajouter(int64_t ALecon, int64_t ASemaine) {
    ++Paires;
    Somme += ALecon * 64 + ASemaine;
  }
};

TDateTime LundiDeSemaine(int ASemaine) { return EncodeDate(2026, 8, 31) + 7 * (ASemaine - 1); }

TMesure MesurerTables(const TDonnees& D) {
  auto Base = TBaseXi::Creer<TBaseXiVlt>(0);
  CreerArticlesInitiaux(*Base);
  PreparerGrilleEtAnnee(*Base, KPlacesJour);
  // The resources only need to exist (read without checks: their own records are not the point).
  const auto SansControle = [](auto& ATable, int AIndice, auto&& ANommer) {
    typename std::remove_reference_t<decltype(ATable)>::TEnregistrement L;
    ATable.InitialiserContenu(L);
    L.Ident = 1000 + static_cast<Cardinal>(AIndice);
    ANommer(L);
    const Cardinal N = ATable.CreerArticleSansControle(L);
    if (N == 0) Echec("tables : création refusée");
    return N;
  };
  std::map<TypeGenreRessource, std::vector<Cardinal>> Ressources;
  for (int I = 0; I < KProfs; ++I)
    Ressources[Professeur].push_back(SansControle(*Base->Table<TXiProfesseur>(), I,
                                                  [&](TypeProfesseur& P) { P.Nom = u"Prof " + IntToStr(I); }));
  for (int I = 0; I < KClasses; ++I)
    Ressources[TypeGenreRessource::Classe].push_back(
        SansControle(*Base->Table<TXiClasse>(), I, [&](TypeClasse& C) { C.Nom = u"Classe " + IntToStr(I); }));
  for (int I = 0; I < KSalles; ++I)
    Ressources[Salle].push_back(
        SansControle(*Base->Table<TXiSalle>(), I, [&](TypeSalle& S) { S.Nom = u"Salle " + IntToStr(I); }));
  auto& Cours = *Base->Table<TXiCours>();
  auto& Liens = *Base->Table<TXiRelationCoursRessource>();
  const auto CreerCours = [&](const TCoursBanc& C, TypeStatutCours AStatut) {
    const Cardinal N = Creer(Cours, [&](TypeCours& L) {
      L.StatutCours = AStatut, L.Place = C.Place, L.Duree = C.Duree, L.Etat = Pose;
      L.DomaineCours = L.DomainePotentiel = C.Domaine;
    });
    for (const auto& R : C.Ressources)
      Creer(Liens, [&](TypeRelationCoursRessource& L) {
        L.NumeroCours = N, L.GenreRessource = R.first, L.NumeroRessource = Ressources[R.first][static_cast<size_t>(R.second)];
        L.DomaineRelation = DomaineAnneeComplete, L.RessourceObligatoire = true;
      });
    return N;
  };
  std::vector<Cardinal> Lecons;
  for (const TCoursBanc& C : D.Lecons) Lecons.push_back(CreerCours(C, EnseignementNormal));
  const Cardinal Periode = Creer(*Base->Table<TXiPeriodeNotation>(), [](TypePeriodeNotation& P) { P.Libelle = u"Année"; });
  Cardinal Sessions[2];
  for (int S = 0; S < 2; ++S)
    Sessions[S] = Creer(*Base->Table<TXiSessionConseil>(), [&](TypeSessionConseil& L) {
      L.Libelle = u"Session " + IntToStr(S), L.DateDebut = LundiDeSemaine(KSemaines[S]);
      L.DateFin = L.DateDebut + 4, L.PlaceRelativeAKrT = 0, L.PlacesParSequence = 2, L.DureeParJour = KPlacesJour;
      L.NumeroPeriodeNotation = Periode;
    });
  for (size_t I = 0; I < D.Conseils.size(); ++I) {
    const Cardinal C = CreerCours(D.Conseils[I], ConseilDeClasse);
    Creer(*Base->Table<TXiConseilDeClasse>(), [&](TypeConseilDeClasse& K) {
      K.NumeroSession = Sessions[I / KConseils], K.NumeroCours = C;
    });
  }
  for (const TGenantBanc& G : D.Genants)
    Creer(*Base->Table<TXiCoursGenantSession>(), [&](TypeCoursGenantSession& L) {
      L.NumeroSession = Sessions[G.Session], L.NumeroCours = Lecons[static_cast<size_t>(G.Lecon)], L.Priorite = G.Priorite;
    });
  CompleterIndex(*Base);
  const TRequetesSubstituts& Substituts = *Base->Requetes<TRequetesSubstituts>();
  TMesure M;
  const double Debut = TempsProcesseur();
  std::vector<TypeDomaine> Perdues;
  Perdues.reserve(Lecons.size());
  for (const Cardinal L : Lecons) Perdues.push_back(Substituts.DomaineIndisponibiliteCours(L, DomaineAnneeComplete, CausesConseils));
  M.Temps = TempsProcesseur() - Debut;
  for (size_t I = 0; I < Perdues.size(); ++I)
    for (int W = 1; W <= 52; ++W)
      if (Perdues[I].Contient(W)) M.Ajouter(static_cast<int64_t>(I + 1), W);
  return M;
}

TMesure MesurerSQLite(const TDonnees& D) {
  sqlite3* Base = nullptr;
  if (sqlite3_open(":memory:", &Base) != SQLITE_OK) Echec("SQLite : ouverture");
  Executer(Base, "CREATE TABLE cours (id INTEGER PRIMARY KEY, statut INTEGER, place INTEGER, duree INTEGER, "
                 "domaine INTEGER, etat INTEGER)");
  Executer(Base, "CREATE TABLE liens (id INTEGER PRIMARY KEY, cours INTEGER REFERENCES cours, genre INTEGER, "
                 "ressource INTEGER, domaine INTEGER, obligatoire INTEGER)");
  Executer(Base, "CREATE INDEX liens_ressource ON liens (genre, ressource)");
  Executer(Base, "CREATE INDEX liens_cours ON liens (cours, genre, ressource)");
  Executer(Base, "CREATE TABLE sessions (id INTEGER PRIMARY KEY, semaine INTEGER)");
  Executer(Base, "CREATE TABLE conseils (id INTEGER PRIMARY KEY, session INTEGER, cours INTEGER)");
  Executer(Base, "CREATE INDEX conseils_session ON conseils (session, cours)");
  Executer(Base, "CREATE UNIQUE INDEX conseils_cours ON conseils (cours)");
  Executer(Base, "CREATE TABLE genants (id INTEGER PRIMARY KEY, session INTEGER, cours INTEGER, priorite INTEGER)");
  Executer(Base, "CREATE UNIQUE INDEX genants_session ON genants (session, cours)");
  Executer(Base, "CREATE INDEX genants_cours ON genants (cours, session)");
  Executer(Base, "BEGIN");
  sqlite3_stmt* CoursI = Preparer(Base, "INSERT INTO cours VALUES (?1, ?2, ?3, ?4, ?5, 2)");
  sqlite3_stmt* LienI = Preparer(Base, "INSERT INTO liens (cours, genre, ressource, domaine, obligatoire) "
                                       "VALUES (?1, ?2, ?3, ?4, 1)");
  const auto Faire = [&](sqlite3_stmt* S) {
    if (sqlite3_step(S) != SQLITE_DONE) Echec(std::string("SQLite : ") + sqlite3_errmsg(Base));
    sqlite3_reset(S);
  };
  int64_t Id = 0;
  const auto CreerCours = [&](const TCoursBanc& C, int AStatut) {
    sqlite3_bind_int64(CoursI, 1, ++Id);
    sqlite3_bind_int(CoursI, 2, AStatut);
    sqlite3_bind_int64(CoursI, 3, C.Place);
    sqlite3_bind_int64(CoursI, 4, C.Duree);
    sqlite3_bind_int64(CoursI, 5, static_cast<sqlite3_int64>(C.Domaine.ValeurMasquee()));
    Faire(CoursI);
    for (const auto& [Genre, Indice] : C.Ressources) {
      sqlite3_bind_int64(LienI, 1, Id);
      sqlite3_bind_int(LienI, 2, static_cast<int>(Genre));
      sqlite3_bind_int(LienI, 3, Indice);
      sqlite3_bind_int64(LienI, 4, static_cast<sqlite3_int64>(DomaineAnneeComplete.ValeurMasquee()));
      Faire(LienI);
    }
    return Id;
  };
  for (const TCoursBanc& C : D.Lecons) CreerCours(C, static_cast<int>(EnseignementNormal));
  for (int S = 0; S < 2; ++S)
    Executer(Base, ("INSERT INTO sessions VALUES (" + std::to_string(S) + ", " + std::to_string(KSemaines[S]) + ")").c_str());
  for (size_t I = 0; I < D.Conseils.size(); ++I) {
    const int64_t C = CreerCours(D.Conseils[I], static_cast<int>(ConseilDeClasse));
    Executer(Base, ("INSERT INTO conseils (session, cours) VALUES (" + std::to_string(I / KConseils) + ", " +
                    std::to_string(C) + ")").c_str());
  }
  for (const TGenantBanc& G : D.Genants)
    Executer(Base, ("INSERT INTO genants (session, cours, priorite) VALUES (" + std::to_string(G.Session) + ", " +
                    std::to_string(G.Lecon + 1) + ", " + std::to_string(static_cast<int>(G.Priorite)) + ")").c_str());
  Executer(Base, "COMMIT");
  sqlite3_finalize(CoursI);
  sqlite3_finalize(LienI);
  // Cause 32: a lesson recorded as cancelled by a session it hinders (one of its resources sits
  // in a council of the session); cause 64: its teacher or room sits, mandatory, in a placed
  // council overlapping it; each in the session's week when the lesson runs that week.
  sqlite3_stmt* Paires = Preparer(Base,
      "SELECT g.cours, s.semaine FROM genants g JOIN sessions s ON s.id = g.session "
      "JOIN cours c ON c.id = g.cours AND (c.domaine >> s.semaine) & 1 "
      "WHERE g.priorite = ?1 AND EXISTS (SELECT 1 FROM conseils k JOIN liens lk ON lk.cours = k.cours "
      "  JOIN liens ll ON ll.cours = c.id AND ll.genre = lk.genre AND ll.ressource = lk.ressource "
      "  AND (ll.domaine >> s.semaine) & 1 WHERE k.session = s.id) "
      "UNION "
      "SELECT c.id, s.semaine FROM cours c JOIN sessions s ON (c.domaine >> s.semaine) & 1 "
      "JOIN liens ll ON ll.cours = c.id AND ll.genre IN (?2, ?3) AND (ll.domaine >> s.semaine) & 1 "
      "JOIN liens lk ON lk.genre = ll.genre AND lk.ressource = ll.ressource AND lk.obligatoire "
      "JOIN conseils k ON k.cours = lk.cours AND k.session = s.id "
      "JOIN cours kc ON kc.id = k.cours AND kc.etat IN (?4, ?5) "
      "WHERE c.statut = ?6 AND c.place < kc.place + kc.duree AND c.place + c.duree - 1 >= kc.place");
  TMesure M;
  const double Debut = TempsProcesseur();
  sqlite3_bind_int(Paires, 1, static_cast<int>(pcgAnnule));
  sqlite3_bind_int(Paires, 2, static_cast<int>(Professeur));
  sqlite3_bind_int(Paires, 3, static_cast<int>(Salle));
  sqlite3_bind_int(Paires, 4, static_cast<int>(Impose));
  sqlite3_bind_int(Paires, 5, static_cast<int>(Pose));
  sqlite3_bind_int(Paires, 6, static_cast<int>(EnseignementNormal));
  std::vector<std::pair<int64_t, int64_t>> Lues;
  int Etat;
  while ((Etat = sqlite3_step(Paires)) == SQLITE_ROW)
    Lues.push_back({sqlite3_column_int64(Paires, 0), sqlite3_column_int64(Paires, 1)});
  M.Temps = TempsProcesseur() - Debut;
  if (Etat != SQLITE_DONE) Echec(std::string("SQLite : ") + sqlite3_errmsg(Base));
  for (const auto& [L, W] : Lues) M.Ajouter(L, W);
  sqlite3_finalize(Paires);
  sqlite3_close(Base);
  return M;
}

}  // namespace

int main(int argc, char** argv) {
  if (LireModePetit(argc, argv)) KLecons = 600, KConseils = 20, KGenants = 100;
  InitialiserCore();
  const TDonnees D = Donnees();
  const TMesure Tables = MesurerTables(D);
  const TMesure Sqlite = MesurerSQLite(D);
  if (Tables.Paires != Sqlite.Paires || Tables.Somme != Sqlite.Somme)
    Echec("semaines différentes : " + std::to_string(Tables.Paires) + " / " + std::to_string(Sqlite.Paires));
  std::printf("%d leçons, 2 sessions de %d conseils, %d cours gênants par session : %" PRId64 " semaines perdues\n",
              KLecons, KConseils, KGenants, Tables.Paires);
  std::printf("  tables (causes 96 de chaque leçon)   : %.4f s\n", Tables.Temps);
  std::printf("  SQLite (mêmes conflits)              : %.4f s\n", Sqlite.Temps);
  std::printf("  rapport tables / SQLite              : %.2f\n", Tables.Temps / Sqlite.Temps);
  return 0;
}
