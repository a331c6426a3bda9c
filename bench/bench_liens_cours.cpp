// The course-resource links of the school of AideBancEcole.h against SQLite in memory, in one run:
//   (a) 75,000 links, three per course (its teacher, its class or one of 40 groups, one of 80
//       rooms), created in one transaction through the checked creation (course, alternation,
//       subject and the resource in its genre's table), then committed;
//   (b) for each teacher, the normal courses that are not child courses, over all weeks;
//   (c) the same over weeks 11 to 20;
//   (d) for each course, the courses of its teacher in conflict with its placement (real place,
//       duration, weeks); in the small mode, for one course in ten.
// SQLite gets the same rows in the same order: the link table with the same seven indexes, its
// references as foreign keys (PRAGMA foreign_keys) and the resource checked in its genre's table
// by a trigger, the week sets as 64-bit integers; prepared statements inside one transaction.
// The school's other tables are filled outside the timing on both sides. Every query's results are
// counted and summed on both sides and compared. The engine's pending index entries are merged
// inside the timing window, as SQLite's indexes are complete after each statement. Times are the
// thread's processor time. Prints both times and the ratio (tables / SQLite).
#include "bench/AideBancEcole.h"
#include "bench/ModePetit.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/lists/TableDor_Site.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/timetable/TableDor_Salle.h"

using namespace qv;
using namespace qv::banc;

namespace {

constexpr int KGroupes = 40, KSalles = 80;
// The courses whose conflicts (d) asks for: every one, or one in ten in the small mode (set by main).
Cardinal KPasConflits = 1;
const TypeStatutsCours KStatuts{EnseignementNormal};
const TypeParentesCours KParentesExclues{CoursFils};

TypeDomaine Semaines(Integer APremiere, Integer ADerniere) {
  TypeDomaine R;
  R.InclureIntervalle(APremiere, ADerniere);
  return R;
}

struct TLien {
  Cardinal Cours;
  TypeGenreRessource Genre;
  Cardinal Ressource;
  TypeDomaine Domaine;
};

// Three links per course, in course order; the teacher of each course.
std::vector<TLien> Liens(const TEcole& AEcole, std::vector<Cardinal>& AProfesseurs) {
  std::mt19937 Alea(11);
  const auto Tirage = [&Alea](Cardinal AMax) { return 1 + static_cast<Cardinal>(Alea() % AMax); };
  std::vector<TLien> R;
  for (Cardinal N = 1; N <= AEcole.Cours.size(); ++N) {
    const TypeDomaine D = AEcole.Cours[N - 1].Domaine;
    AProfesseurs.push_back(Tirage(KProfesseurs));
    R.push_back({N, Professeur, AProfesseurs.back(), D});
    if (N % 4 == 0) R.push_back({N, Groupe, Tirage(KGroupes), D});
    else R.push_back({N, Classe, Tirage(KClasses), D});
    R.push_back({N, Salle, Tirage(KSalles), N % 5 == 0 ? D * Semaines(1, 26) : D});
  }
  return R;
}

struct TResultat {
  double Creation = 0, TousDomaines = 0, Fenetre = 0, Conflits = 0;
  long long Nombres[3] = {}, Sommes[3] = {};
};

bool operator==(const TResultat& A, const TResultat& B) {
  return std::equal(A.Nombres, A.Nombres + 3, B.Nombres) && std::equal(A.Sommes, A.Sommes + 3, B.Sommes);
}

// ---- The school base's tables.

TResultat MesurerTables(const TEcole& AEcole, const std::vector<TLien>& ALiens, const std::vector<Cardinal>& AProfesseurs) {
  auto Base = TBaseXi::Creer<TBaseXiVlt>(0);
  CreerArticlesInitiaux(*Base);
  auto& Sites = *Base->Table<TXiSite>();
  Sites.SetNumeroSitePrincipal(Creer(Sites, [](TypeSite& S) { S.Nom = u"Principal"; }));
  for (int I = 1; I <= KSalles; ++I) Creer(*Base->Table<TXiSalle>(), [&](TypeSalle& S) { S.Nom = u"Salle " + IntToStr(I); });
  for (int I = 1; I <= KGroupes; ++I)
    Creer(*Base->Table<TXiGroupe>(), [&](TypeGroupe& G) { G.NomKRT = G.NomVELTRAC = u"Groupe " + IntToStr(I); });
  RemplirEcole(*Base, AEcole, false);
  CompleterIndex(*Base);
  auto& Liens = *Base->Table<TXiRelationCoursRessource>();
  auto& Cours = *Base->Table<TXiCours>();

  TResultat R;
  double Debut = TempsProcesseur();
  TypeTransactionBaseXi Transaction;
  TSetupBaseXi::DebuterTransactionTables(Base.get(), Transaction);
  for (const TLien& L : ALiens)
    Creer(Liens, [&](TypeRelationCoursRessource& E) {
      E.NumeroCours = L.Cours, E.GenreRessource = L.Genre, E.NumeroRessource = L.Ressource, E.DomaineRelation = L.Domaine;
    });
  CompleterIndex(*Base);
  TSetupBaseXi::ValiderTransactionTables(Transaction);
  R.Creation = TempsProcesseur() - Debut;
  if (Liens.NombreArticles() != ALiens.size()) Echec("tables : liens incomplets");

  const auto Compter = [&R](int AQuoi, const TCardinalDynArray& ACours) {
    R.Nombres[AQuoi] += static_cast<long long>(ACours.size());
    for (Cardinal N : ACours) R.Sommes[AQuoi] += N;
  };
  Debut = TempsProcesseur();
  for (Cardinal P = 1; P <= KProfesseurs; ++P)
    Compter(0, Liens.CoursDeRessourceFiltres(Professeur, P, KStatuts, DomaineAnneeComplete, KParentesExclues, true));
  R.TousDomaines = TempsProcesseur() - Debut;
  Debut = TempsProcesseur();
  for (Cardinal P = 1; P <= KProfesseurs; ++P)
    Compter(1, Liens.CoursDeRessourceFiltres(Professeur, P, KStatuts, Semaines(11, 20), KParentesExclues, false));
  R.Fenetre = TempsProcesseur() - Debut;
  Debut = TempsProcesseur();
  for (Cardinal N = 1; N <= AEcole.Cours.size(); N += KPasConflits) {
    const TypeCours& C = Cours.GetArticle(N, gaException)->FContenu;
    Compter(2, Liens.CoursDeRessourceEnConflit(Professeur, AProfesseurs[N - 1], Cours.PlaceReelle(C), C.Duree,
                                               C.DomaineCours, KStatuts));
  }
  R.Conflits = TempsProcesseur() - Debut;
  return R;
}

// ---- SQLite.

const char* const KSchema[] = {
    "CREATE TABLE matiere(Numero INTEGER PRIMARY KEY)",
    "CREATE TABLE alternance(Numero INTEGER PRIMARY KEY)",
    "CREATE TABLE ponderation(Numero INTEGER PRIMARY KEY)",
    "CREATE TABLE professeur(Numero INTEGER PRIMARY KEY)",
    "CREATE TABLE groupe(Numero INTEGER PRIMARY KEY)",
    "CREATE TABLE classe(Numero INTEGER PRIMARY KEY)",
    "CREATE TABLE salle(Numero INTEGER PRIMARY KEY)",
    "CREATE TABLE cours(Numero INTEGER PRIMARY KEY, StatutCours, Place, Duree, DomaineCours, Parente, "
    "NumeroCoursPere REFERENCES cours, Etat)",
    "CREATE TABLE lien(Numero INTEGER PRIMARY KEY, NumeroCours NOT NULL REFERENCES cours, NumeroRessource, "
    "GenreRessource, NomGroupe TEXT, DomaineRelation, NumeroAlternance NOT NULL REFERENCES alternance, "
    "NumeroPonderation REFERENCES ponderation, NumeroMatiere NOT NULL REFERENCES matiere, RessourceObligatoire)",
    "CREATE INDEX lien_Ressource ON lien(GenreRessource, NumeroRessource, NumeroCours)",
    "CREATE INDEX lien_Cours ON lien(NumeroCours, GenreRessource, NumeroRessource)",
    "CREATE INDEX lien_GenreMatiere ON lien(GenreRessource, NumeroMatiere)",
    "CREATE INDEX lien_NomGroupe ON lien(NomGroupe)",
    "CREATE INDEX lien_Alternance ON lien(NumeroAlternance)",
    "CREATE INDEX lien_Matiere ON lien(NumeroMatiere)",
    "CREATE INDEX lien_Ponderation ON lien(NumeroPonderation)",
    // The resource in the table of its genre.
    "CREATE TRIGGER lien_Ressource BEFORE INSERT ON lien BEGIN SELECT RAISE(ABORT, 'ressource') WHERE NOT CASE "
    "NEW.GenreRessource WHEN 0 THEN EXISTS(SELECT 1 FROM professeur WHERE Numero = NEW.NumeroRessource) "
    "WHEN 1 THEN EXISTS(SELECT 1 FROM groupe WHERE Numero = NEW.NumeroRessource) "
    "WHEN 2 THEN EXISTS(SELECT 1 FROM classe WHERE Numero = NEW.NumeroRessource) "
    "WHEN 4 THEN EXISTS(SELECT 1 FROM salle WHERE Numero = NEW.NumeroRessource) ELSE 0 END; END",
};

sqlite3_int64 Entier(TypeDomaine ADomaine) { return static_cast<sqlite3_int64>(ADomaine.ValeurMasquee()); }

void Etape(sqlite3* ABase, sqlite3_stmt* AInstruction) {
  if (sqlite3_step(AInstruction) != SQLITE_DONE) Echec(std::string("SQLite : ") + sqlite3_errmsg(ABase));
  sqlite3_reset(AInstruction);
}

TResultat MesurerSqlite(const TEcole& AEcole, const std::vector<TLien>& ALiens, const std::vector<Cardinal>& AProfesseurs) {
  sqlite3* Base = nullptr;
  if (sqlite3_open(":memory:", &Base) != SQLITE_OK) Echec("SQLite : ouverture");
  ActiverClesEtrangeres(Base);
  for (const char* S : KSchema) Executer(Base, S);
  // The rest of the school, outside the timing: the empty subject is 1, the school's from 2.
  Executer(Base, "BEGIN");
  const auto Remplir = [&](const char* ATable, int ANombre) {
    for (int I = 1; I <= ANombre; ++I)
      Executer(Base, (std::string("INSERT INTO ") + ATable + " VALUES (" + std::to_string(I) + ")").c_str());
  };
  Remplir("matiere", KMatieres + 1);
  Remplir("alternance", 1);
  Remplir("professeur", KProfesseurs);
  Remplir("groupe", KGroupes);
  Remplir("classe", KClasses);
  Remplir("salle", KSalles);
  sqlite3_stmt* CoursI = Preparer(Base,
      "INSERT INTO cours(StatutCours, Place, Duree, DomaineCours, Parente, NumeroCoursPere, Etat) "
      "VALUES (?, ?, ?, ?, ?, ?, ?)");
  for (const auto& C : AEcole.Cours) {
    sqlite3_bind_int(CoursI, 1, EnseignementNormal);
    sqlite3_bind_int64(CoursI, 2, C.Place);
    sqlite3_bind_int64(CoursI, 3, C.Duree);
    sqlite3_bind_int64(CoursI, 4, Entier(C.Domaine));
    sqlite3_bind_int(CoursI, 5, C.Parente);
    if (C.Pere == 0) sqlite3_bind_null(CoursI, 6);
    else sqlite3_bind_int64(CoursI, 6, C.Pere);
    sqlite3_bind_int(CoursI, 7, C.Etat);
    Etape(Base, CoursI);
  }
  Executer(Base, "COMMIT");
  sqlite3_finalize(CoursI);

  sqlite3_stmt* LienI = Preparer(Base,
      "INSERT INTO lien(NumeroCours, NumeroRessource, GenreRessource, NomGroupe, DomaineRelation, NumeroAlternance, "
      "NumeroPonderation, NumeroMatiere, RessourceObligatoire) VALUES (?, ?, ?, '', ?, 1, NULL, 1, 1)");
  TResultat R;
  double Debut = TempsProcesseur();
  Executer(Base, "BEGIN");
  for (const TLien& L : ALiens) {
    sqlite3_bind_int64(LienI, 1, L.Cours);
    sqlite3_bind_int64(LienI, 2, L.Ressource);
    sqlite3_bind_int(LienI, 3, L.Genre);
    sqlite3_bind_int64(LienI, 4, Entier(L.Domaine));
    Etape(Base, LienI);
  }
  Executer(Base, "COMMIT");
  R.Creation = TempsProcesseur() - Debut;
  sqlite3_finalize(LienI);

  const char* const KCoursDeRessource =
      "SELECT DISTINCT l.NumeroCours FROM lien l JOIN cours c ON c.Numero = l.NumeroCours "
      "WHERE l.GenreRessource = ?1 AND l.NumeroRessource = ?2 AND c.StatutCours = ?3 AND c.Parente <> ?4 "
      "AND (?5 = 0 OR (l.DomaineRelation & ?5) <> 0) ORDER BY l.NumeroCours";
  // A child's real place is its father's, plus its own offset when the father is placed.
  const char* const KConflits =
      "SELECT DISTINCT l.NumeroCours FROM lien l JOIN cours c ON c.Numero = l.NumeroCours "
      "LEFT JOIN cours p ON p.Numero = c.NumeroCoursPere, "
      "(SELECT ?5 AS Place, ?6 AS Duree, ?7 AS Domaine) x "
      "WHERE l.GenreRessource = ?1 AND l.NumeroRessource = ?2 AND c.StatutCours = ?3 AND l.DomaineRelation <> 0 "
      "AND c.Parente <> ?4 AND (x.Domaine & c.DomaineCours & l.DomaineRelation) <> 0 "
      "AND CASE WHEN c.Parente <> ?8 THEN c.Place WHEN p.Etat IN (?9, ?10) THEN p.Place + c.Place ELSE p.Place END "
      "< x.Place + x.Duree "
      "AND x.Place < CASE WHEN c.Parente <> ?8 THEN c.Place WHEN p.Etat IN (?9, ?10) THEN p.Place + c.Place "
      "ELSE p.Place END + c.Duree ORDER BY 1";
  sqlite3_stmt* CoursDeRessource = Preparer(Base, KCoursDeRessource);
  sqlite3_stmt* Conflits = Preparer(Base, KConflits);
  sqlite3_stmt* Placement = Preparer(Base,
      "SELECT CASE WHEN c.Parente <> ?2 THEN c.Place WHEN p.Etat IN (?3, ?4) THEN p.Place + c.Place ELSE p.Place END, "
      "c.Duree, c.DomaineCours FROM cours c LEFT JOIN cours p ON p.Numero = c.NumeroCoursPere WHERE c.Numero = ?1");
  const auto Compter = [&R](int AQuoi, sqlite3_stmt* AInstruction) {
    while (sqlite3_step(AInstruction) == SQLITE_ROW) {
      ++R.Nombres[AQuoi];
      R.Sommes[AQuoi] += sqlite3_column_int64(AInstruction, 0);
    }
    sqlite3_reset(AInstruction);
  };
  const auto ParProfesseur = [&](int AQuoi, TypeDomaine ADomaine) {
    sqlite3_bind_int(CoursDeRessource, 1, Professeur);
    sqlite3_bind_int(CoursDeRessource, 3, EnseignementNormal);
    sqlite3_bind_int(CoursDeRessource, 4, CoursFils);
    sqlite3_bind_int64(CoursDeRessource, 5, Entier(ADomaine));
    for (Cardinal P = 1; P <= KProfesseurs; ++P) {
      sqlite3_bind_int64(CoursDeRessource, 2, P);
      Compter(AQuoi, CoursDeRessource);
    }
  };
  Debut = TempsProcesseur();
  ParProfesseur(0, DomaineVide);  // no week filter
  R.TousDomaines = TempsProcesseur() - Debut;
  Debut = TempsProcesseur();
  ParProfesseur(1, Semaines(11, 20));
  R.Fenetre = TempsProcesseur() - Debut;

  Debut = TempsProcesseur();
  sqlite3_bind_int(Conflits, 1, Professeur);
  sqlite3_bind_int(Conflits, 3, EnseignementNormal);
  sqlite3_bind_int(Conflits, 4, CoursPere);
  for (sqlite3_stmt* S : {Conflits, Placement}) {
    const bool LConflits = S == Conflits;
    sqlite3_bind_int(S, LConflits ? 8 : 2, CoursFils);
    sqlite3_bind_int(S, LConflits ? 9 : 3, Impose);
    sqlite3_bind_int(S, LConflits ? 10 : 4, Pose);
  }
  for (Cardinal N = 1; N <= AEcole.Cours.size(); N += KPasConflits) {
    sqlite3_bind_int64(Placement, 1, N);
    if (sqlite3_step(Placement) != SQLITE_ROW) Echec("SQLite : cours absent");
    sqlite3_bind_int64(Conflits, 2, AProfesseurs[N - 1]);
    for (int I = 0; I < 3; ++I) sqlite3_bind_int64(Conflits, 5 + I, sqlite3_column_int64(Placement, I));
    sqlite3_reset(Placement);
    Compter(2, Conflits);
  }
  R.Conflits = TempsProcesseur() - Debut;
  for (sqlite3_stmt* S : {CoursDeRessource, Conflits, Placement}) sqlite3_finalize(S);
  sqlite3_close(Base);
  return R;
}

}  // namespace

int main(int argc, char** argv) {
  if (LireModePetit(argc, argv)) KPasConflits = 10;
  InitialiserCore();
  const TEcole E = Ecole();
  std::vector<Cardinal> Professeurs;
  const std::vector<TLien> L = Liens(E, Professeurs);
  const TResultat Xi = MesurerTables(E, L, Professeurs);
  const TResultat Sql = MesurerSqlite(E, L, Professeurs);
  if (!(Xi == Sql)) {
    std::string Detail;
    for (int I = 0; I < 3; ++I)
      Detail += " " + std::to_string(Xi.Nombres[I]) + "/" + std::to_string(Sql.Nombres[I]) + " " +
                std::to_string(Xi.Sommes[I]) + "/" + std::to_string(Sql.Sommes[I]);
    Echec("les deux moteurs n'ont pas trouvé les mêmes résultats :" + Detail);
  }
  std::printf("%-62s %10s %10s %8s\n", "", "tables (s)", "SQLite (s)", "ratio");
  const auto Ligne = [](const char* ANom, double A, double B) {
    std::printf("%-62s %10.4f %10.4f %8.3f\n", ANom, A, B, A / B);
  };
  Ligne("(a) 75,000 links created, references checked, 1 transaction", Xi.Creation, Sql.Creation);
  Ligne("(b) each teacher's courses, all weeks", Xi.TousDomaines, Sql.TousDomaines);
  Ligne("(c) each teacher's courses, weeks 11 to 20", Xi.Fenetre, Sql.Fenetre);
  Ligne("(d) the teacher's courses in conflict, for each course", Xi.Conflits, Sql.Conflits);
  std::printf("    %lld, %lld and %lld courses found\n", Xi.Nombres[0], Xi.Nombres[1], Xi.Nombres[2]);
  return 0;
}
