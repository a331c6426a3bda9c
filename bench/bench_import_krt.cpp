// The timetable import's building run over the product's tables, through the school services in
// one base transaction, beside SQLite inserting the same rows with the same indexes in one
// transaction, in one run.
//
// The product's tables hold 60 subjects, 60 teachers, 40 classes, 60 groups (half of them GAEV
// groups), 2,000 students in the classes, each a member of two groups, and 1,500 courses, each
// with its teacher and its class or group, at distinct places of a week. Timed:
//   (1) ConstruireBaseDepuisKrT over a base of the 2,000 students, in one transaction committed
//       at the end (subjects, levels, teachers, classes with their students, groups and GAEV groups
//       with their members, the courses with their links and teaching services);
//   (2) SQLite inserting the same rows (subjects, teachers, classes, groups, the students'
//       memberships, the courses, their resources and services) with an index per lookup the run
//       makes, in one transaction.
// Checked: every product course is linked to a base course and every class and group exists.
// Small mode (--petit or QV_BANC_PETIT): a tenth of everything.
#include <sqlite3.h>

#include <cstdio>
#include <string>

#include "bench/AideBanc.h"
#include "bench/AideBancPetit.h"
#include "bench/ModePetit.h"
#include "imports/timetable/ContexteImportKrT.h"
#include "imports/timetable/VltImportKrT.h"
#include "imports/timetable/tables/VltStructuresKrT.h"
#include "school/services/teaching/ServiceCours.h"
#include "school/services/teaching/ServicesCoursDirect.h"
#include "school/services/teaching/ServicesCoursVlt.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "school/tables/lists/TableDor_Modalite.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/lists/TableDor_Site.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "tables/I_TransactionBase.h"
#include "tests/school/tables/timetable/AideCalendrier.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"
#include "tests/support/school/services/people/AideJournalPersonnes.h"
#include "tests/support/school/stored/core/InstanciateurBaseCourante.h"
#include "tests/support/school/stored/people/AidePersonnesEssai.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/stored/core/BasesXiVlt.h"
#include "store/ListeNetBases.h"

using namespace qv;

namespace {

// Times one building run over generated timetable tables and one SQLite load of rows of the same
// shape, both sized by a single TTaille. PreparerBase first gives the base its standard records,
// then main creates the students and RemplirProduit writes their numbers into the product's rows.
// ConstruireBaseDepuisKrT works on those rows through the context inside one transaction, and the
// links it leaves in them are checked afterwards. ConstruireSqlite takes nothing from that run: it
// derives its rows again from the same formulas on the loop index, so a formula changed in
// RemplirProduit has to be changed there too.
struct TTaille {
  int Matieres, Professeurs, Classes, Groupes, Eleves, Cours;
};

// The base's predefined records the services need to create classes and courses.
void PreparerBase(TBaseXiVlt& B) {
  PreparerAnnee(B);
  TypeMaquetteReleve M{};
  M.Ident = 1;
  // The number returned by the creation goes straight to the setter, which is how the table learns
  // which record is its standard one. The other predefined records below follow the same
  // create-then-register pattern.
  B.Table<TXiMaquetteReleve>()->SetNumeroMaquetteStandard(B.Table<TXiMaquetteReleve>()->CreerArticleSansControle(M));
  TypeBulletin Bu{};
  Bu.Ident = 1;
  B.Table<TXiBulletin>()->SetNumeroBulletinStandard(B.Table<TXiBulletin>()->CreerArticleSansControle(Bu));
  TypePonderation P{};
  // Both halves of the fraction are set because a zeroed record would hold 0/0; 1/1 is a neutral
  // weight.
  P.Numerateur = P.Denominateur = 1;
  B.Table<TXiPonderation>()->SetNumeroPonderationPrincipale(B.Table<TXiPonderation>()->Creer(P));
  TypeAlternance A{};
  B.Table<TXiAlternance>()->InitialiserContenu(A);
  A.OrigineCreation = OCA_Vide;
  B.Table<TXiAlternance>()->SetNumeroParOrigine(OCA_Vide, B.Table<TXiAlternance>()->Creer(A));
  TypeModalite Mo{};
  B.Table<TXiModalite>()->InitialiserContenu(Mo);
  Mo.Code = u"CG";
  Mo.OrigineCreation = OCMod_Pre_CG;
  B.Table<TXiModalite>()->SetNumeroModaliteCG(B.Table<TXiModalite>()->Creer(Mo));
  TypeSite S{};
  B.Table<TXiSite>()->InitialiserContenu(S);
  S.Nom = u"Principal";
  B.Table<TXiSite>()->SetNumeroSitePrincipal(B.Table<TXiSite>()->Creer(S));
}

// Widens the decimal digits one by one from char to String's character type, which is right
// because digits are plain ASCII. Nom(u"M", 12) gives "M12".
String Nom(const char16_t* APrefixe, int I) {
  std::string N = std::to_string(I);
  return String(APrefixe) + String(N.begin(), N.end());
}

// The product's tables of the export; AEleves the base students' numbers.
void RemplirProduit(TTablesKrT& T, const TTaille& X, const std::vector<Cardinal>& AEleves) {
  // Subjects and teachers are numbered from 1, classes from 1001, groups from 2001, students from
  // 5000 and courses from 10000. The ranges stay apart at both sizes, and the formulas further
  // down rebuild these numbers instead of looking them up.
  for (int I = 1; I <= X.Matieres; ++I) {
    TypeMatiereKrT M{};
    M.Ident = I;
    M.CodeKrT = Nom(u"M", I);
    M.LibelleKrT = Nom(u"Matière ", I);
    T.XiMatiereKrT->Creer(M);
  }
  for (int I = 1; I <= X.Professeurs; ++I) {
    TypeProfesseurKrT P;
    InitialiserProfesseurKrT(P);
    P.Ident = I;
    P.NomKrT = Nom(u"PROF", I);
    P.PrenomKrT = u"Jean";
    P.NombreDOccurences = 1;
    T.XiProfesseurKrT->Creer(P);
  }
  for (int I = 1; I <= X.Classes; ++I) {
    TypeClasseKrT C{};
    C.Ident = 1000 + I;
    C.CodeKrT = Nom(u"C", I);
    // The remainder keeps the number within 1..Professeurs whatever the count of classes: with 60
    // teachers, class 1 gets teacher 2 and class 40 gets teacher 41.
    C.IdentPPrincipalKrT = 1 + I % X.Professeurs;
    T.XiClasseKrT->Creer(C);
  }
  for (int I = 1; I <= X.Groupes; ++I) {
    TypeGroupeKrT G{};
    G.Ident = 2000 + I;
    G.NOM = Nom(u"G", I);
    G.GAEV = I % 2 == 0;
    T.XiGroupeKrT->Creer(G);
  }
  for (int I = 0; I < X.Eleves; ++I) {
    TypeEleveKrT E{};
    E.IdentKrT = 5000 + I;
    E.IdClasseKrT = 1001 + I % X.Classes;
    // AEleves must hold at least X.Eleves numbers, in the order the students were created; there
    // is no bounds check here.
    E.NumEleveVLT = AEleves[static_cast<size_t>(I)];
    T.XiEleveKrT->Creer(E);
    for (int K = 0; K < 2; ++K) {
      TypeRelationGroupeEleveKrT R{};
      // The second group lies 7 places after the first, modulo the number of groups. Student 0 is
      // in 2001 and 2008 with 60 groups, and in 2001 and 2002 with 6. A count of 1 or 7 groups
      // would put both memberships in the same group.
      R.IdGroupeKrT = 2001 + (I + K * 7) % X.Groupes;
      R.NumEleveVLT = E.NumEleveVLT;
      R.Debut = EncodeDate(2026, 9, 1);
      R.Fin = EncodeDate(2027, 6, 30);
      R.ATraiter = true;
      T.XiRelationGroupeEleveKrT->Creer(R);
    }
  }
  // One counter numbers the links of all the courses, two for each: course 0 takes links 1 and 2,
  // course 1 takes links 3 and 4.
  Cardinal Lien = 0;
  for (int I = 0; I < X.Cours; ++I) {
    TypeCoursKrT C{};
    C.Ident = 10000 + I;
    // The integer division gives the round over all classes and groups, and each round moves two
    // places on, the length of a course. With 100 classes and groups, courses 0 to 99 are at place
    // 0, 100 to 199 at place 2 and 1400 to 1499 at place 28, so the successive courses of one
    // class do not overlap.
    C.Place = static_cast<Cardinal>(I / (X.Classes + X.Groupes)) * 2 % 100;
    C.Duree = 2;
    C.IdentMatiereKrT = 1 + I % X.Matieres;
    C.IdentCoursKRT = C.Ident;
    C.Periode = SemaineAB;
    C.DomaineCours.InclureIntervalle(1, 40);
    C.TypeImport = TI_Importer;
    T.XiCoursKrT->Creer(C);
    // Indexes below the number of classes mean a class and the rest a group. With 40 classes and
    // 60 groups, course 57 gives 57 and so group 2001 + 17 = 2018.
    const int Ressource = I % (X.Classes + X.Groupes);
    TypeRelationCoursKrT L{};
    L.Ident = ++Lien;
    L.IdentCoursKrT = C.Ident;
    L.GenreRessource = Professeur;
    L.IdentRessourceKrT = 1 + I % X.Professeurs;
    T.XiRelationCoursKrT->Creer(L);
    // The same record serves for the second link: the course number set above is kept, while the
    // link's number, kind and resource are replaced.
    L.Ident = ++Lien;
    L.GenreRessource = Ressource < X.Classes ? TypeGenreRessource::Classe : Groupe;
    L.IdentRessourceKrT = Ressource < X.Classes ? 1001 + Ressource : 2001 + (Ressource - X.Classes);
    T.XiRelationCoursKrT->Creer(L);
  }
}

// Returns the seconds from BEGIN to the end of COMMIT, statement preparation included. Opening the
// base, making its tables and indexes, and closing it stay outside the measure.
double ConstruireSqlite(const TTaille& X) {
  sqlite3* B = nullptr;
  sqlite3_open(":memory:", &B);
  // The indexes exist before the first row, so their upkeep is paid on each insert. The inserts
  // leave out the id, and an empty table with an INTEGER PRIMARY KEY numbers its rows from 1, so
  // the formulas below can name subject, teacher, class and group rows without reading them back.
  banc::Executer(B,
                 "CREATE TABLE matiere(id INTEGER PRIMARY KEY, code TEXT, libelle TEXT);"
                 "CREATE UNIQUE INDEX matiere_cle ON matiere(code, libelle);"
                 "CREATE TABLE professeur(id INTEGER PRIMARY KEY, nom TEXT, prenom TEXT);"
                 "CREATE INDEX professeur_nom ON professeur(nom, prenom);"
                 "CREATE TABLE classe(id INTEGER PRIMARY KEY, nom TEXT, pp INTEGER);"
                 "CREATE INDEX classe_nom ON classe(nom);"
                 "CREATE TABLE groupe(id INTEGER PRIMARY KEY, nom TEXT, gaev INTEGER);"
                 "CREATE INDEX groupe_nom ON groupe(nom);"
                 "CREATE TABLE appartenance(id INTEGER PRIMARY KEY, eleve INTEGER, genre INTEGER, ressource INTEGER,"
                 " debut REAL, fin REAL);"
                 "CREATE UNIQUE INDEX appartenance_ressource ON appartenance(genre, ressource, eleve, fin);"
                 "CREATE INDEX appartenance_eleve ON appartenance(eleve, genre, ressource, fin);"
                 "CREATE TABLE cours(id INTEGER PRIMARY KEY, matiere INTEGER, place INTEGER, duree INTEGER,"
                 " domaine INTEGER, ident_krt INTEGER);"
                 "CREATE INDEX cours_matiere ON cours(matiere, place);"
                 "CREATE INDEX cours_krt ON cours(ident_krt);"
                 "CREATE TABLE ressource(id INTEGER PRIMARY KEY, cours INTEGER, genre INTEGER, ressource INTEGER);"
                 "CREATE INDEX ressource_ressource ON ressource(genre, ressource, cours);"
                 "CREATE INDEX ressource_cours ON ressource(cours, genre, ressource);"
                 "CREATE TABLE service(id INTEGER PRIMARY KEY, matiere INTEGER, professeur INTEGER, classe INTEGER,"
                 " groupe INTEGER);"
                 "CREATE INDEX service_cle ON service(matiere, professeur, classe, groupe);");
  const auto Debut = banc::TChrono::now();
  banc::Executer(B, "BEGIN");
  sqlite3_stmt* S = banc::Preparer(B, "INSERT INTO matiere(code, libelle) VALUES (?, ?)");
  for (int I = 1; I <= X.Matieres; ++I) {
    const std::string C = "M" + std::to_string(I), L = "Matière " + std::to_string(I);
    // SQLITE_TRANSIENT makes SQLite copy the text at once; the strings are local to this iteration
    // and are gone before the next bind.
    sqlite3_bind_text(S, 1, C.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(S, 2, L.c_str(), -1, SQLITE_TRANSIENT);
    banc::Executer(B, S);
  }
  sqlite3_finalize(S);
  S = banc::Preparer(B, "INSERT INTO professeur(nom, prenom) VALUES (?, 'Jean')");
  for (int I = 1; I <= X.Professeurs; ++I) {
    const std::string N = "PROF" + std::to_string(I);
    sqlite3_bind_text(S, 1, N.c_str(), -1, SQLITE_TRANSIENT);
    banc::Executer(B, S);
  }
  sqlite3_finalize(S);
  S = banc::Preparer(B, "INSERT INTO classe(nom, pp) VALUES (?, ?)");
  for (int I = 1; I <= X.Classes; ++I) {
    const std::string N = "C" + std::to_string(I);
    sqlite3_bind_text(S, 1, N.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(S, 2, 1 + I % X.Professeurs);
    banc::Executer(B, S);
  }
  sqlite3_finalize(S);
  S = banc::Preparer(B, "INSERT INTO groupe(nom, gaev) VALUES (?, ?)");
  for (int I = 1; I <= X.Groupes; ++I) {
    const std::string N = "G" + std::to_string(I);
    sqlite3_bind_text(S, 1, N.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(S, 2, I % 2 == 0);
    banc::Executer(B, S);
  }
  sqlite3_finalize(S);
  S = banc::Preparer(B, "INSERT INTO appartenance(eleve, genre, ressource, debut, fin) VALUES (?, ?, ?, 0, 1)");
  for (int I = 0; I < X.Eleves; ++I) {
    // Three memberships a student, as pairs of kind and row: 2 stands for a class and 1 for a
    // group. Student 0 gives {2, 1}, {1, 1} and {1, 8} with 60 groups. The two groups must differ,
    // since end dates are all equal here and the unique index would refuse the second row.
    const int Ressources[3][2] = {{2, 1 + I % X.Classes}, {1, 1 + I % X.Groupes}, {1, 1 + (I + 7) % X.Groupes}};
    for (const auto& R : Ressources) {
      sqlite3_bind_int(S, 1, I + 1);
      sqlite3_bind_int(S, 2, R[0]);
      sqlite3_bind_int(S, 3, R[1]);
      banc::Executer(B, S);
    }
  }
  sqlite3_finalize(S);
  sqlite3_stmt* Cours = banc::Preparer(B, "INSERT INTO cours(matiere, place, duree, domaine, ident_krt) VALUES (?, ?, 2, ?, ?)");
  sqlite3_stmt* Ressource = banc::Preparer(B, "INSERT INTO ressource(cours, genre, ressource) VALUES (?, ?, ?)");
  sqlite3_stmt* Service = banc::Preparer(B, "INSERT INTO service(matiere, professeur, classe, groupe) VALUES (?, ?, ?, ?)");
  // Courses sharing subject, teacher and class or group share one service, so the key is looked up
  // before inserting. At full size the combination repeats every 300 courses (60 and 100 meet at
  // 300), and 1,500 courses make 300 services.
  sqlite3_stmt* ServiceExiste =
      banc::Preparer(B, "SELECT 1 FROM service WHERE matiere = ? AND professeur = ? AND classe = ? AND groupe = ?");
  for (int I = 0; I < X.Cours; ++I) {
    const int Matiere = 1 + I % X.Matieres, Prof = 1 + I % X.Professeurs, R = I % (X.Classes + X.Groupes);
    // Exactly one of the two is non-zero. The absent one is 0 and not NULL, because the lookup
    // compares with "=", which does not match NULL in SQL.
    const int Classe = R < X.Classes ? R + 1 : 0, Groupe_ = R < X.Classes ? 0 : R - X.Classes + 1;
    for (sqlite3_stmt* Q : {ServiceExiste}) {
      sqlite3_bind_int(Q, 1, Matiere);
      sqlite3_bind_int(Q, 2, Prof);
      sqlite3_bind_int(Q, 3, Classe);
      sqlite3_bind_int(Q, 4, Groupe_);
    }
    // Stepped directly, as finding no row is a normal outcome here. The reset must follow before
    // the next course binds its values, or SQLite refuses the binds.
    const bool Existe = sqlite3_step(ServiceExiste) == SQLITE_ROW;
    sqlite3_reset(ServiceExiste);
    if (!Existe) {
      sqlite3_bind_int(Service, 1, Matiere);
      sqlite3_bind_int(Service, 2, Prof);
      sqlite3_bind_int(Service, 3, Classe);
      sqlite3_bind_int(Service, 4, Groupe_);
      banc::Executer(B, Service);
    }
    sqlite3_bind_int(Cours, 1, Matiere);
    sqlite3_bind_int(Cours, 2, I / (X.Classes + X.Groupes) * 2 % 100);
    // Forty bits set, one for each position of the interval 1..40 given to the product's courses.
    // That exceeds an int, hence the 64-bit bind.
    sqlite3_bind_int64(Cours, 3, 0xFFFFFFFFFF);
    sqlite3_bind_int(Cours, 4, 10000 + I);
    banc::Executer(B, Cours);
    // Read right after the course's insert: the resource rows added below would each replace the
    // last row id. The service is inserted before the course for that reason harmlessly.
    const sqlite3_int64 N = sqlite3_last_insert_rowid(B);
    // Kind 0 is the teacher, then 2 for a class or 1 for a group, the same kinds as in the
    // memberships.
    const int Liens[2][2] = {{0, Prof}, {Classe ? 2 : 1, Classe ? Classe : Groupe_}};
    for (const auto& L : Liens) {
      sqlite3_bind_int64(Ressource, 1, N);
      sqlite3_bind_int(Ressource, 2, L[0]);
      sqlite3_bind_int(Ressource, 3, L[1]);
      banc::Executer(B, Ressource);
    }
  }
  // Statements have to be finalized before the close, which otherwise reports the connection as
  // busy and leaves it open.
  for (sqlite3_stmt* Q : {Cours, Ressource, Service, ServiceExiste}) sqlite3_finalize(Q);
  banc::Executer(B, "COMMIT");
  const double Temps = banc::Secondes(Debut);
  sqlite3_close(B);
  return Temps;
}

}  // namespace

int main(int argc, char** argv) {
  const bool Petit = banc::LireModePetit(argc, argv);
  const TTaille X = Petit ? TTaille{6, 6, 4, 6, 200, 150} : TTaille{60, 60, 40, 60, 2000, 1500};
  InitialiserCore();
  InitialiserStore();

  TListeNetBases& L = GetListeBases();
  L.Vider();
  // Held by main until its end, and installed in the list before base 1 is first asked for.
  auto Instanciateur = Creer<test::TInstanciateurBaseCourante>();
  L.SetInstanciateurBase(TRef<IInstanciateurBase>(Instanciateur.get()));
  L.SetMajGlobalesTablesXi(TRef<IMajGlobalesTablesXi>(Creer<TMajGlobalesTablesXiVeltrac>().get()));
  L.GetNetBase(1);
  SetNumeroBaseCourante(1);
  TBaseXiVlt* Base = GetBaseXiVlt(1);
  test::PreparerEleves(*Base);
  test::PreparerProfesseurs(*Base);
  {
    TXiAutorisationProfesseur& Profils = *Base->Table<TXiAutorisationProfesseur>();
    TypeAutorisationProfesseur Profil;
    Profils.InitialiserContenu(Profil);
    Profil.Libelle = u"Professeurs";
    Profil.OrigineCreation = OCAPr_Pre_Profil1;
    Profils.Creer(Profil);
  }
  PreparerBase(*Base);
  {
    test::TEnvironnementServices Environnement(Base);
    CreerServicesPersonnes(&Environnement.FListe, nullptr, Base);
    test::CreerEnregistreursEnseignement(&Environnement.FListe, Base);
    Creer<TServiceCoursVlt>(&Environnement.FListe, nullptr, Base);
    Creer<TServiceRelationCoursRessource>(&Environnement.FListe, nullptr, Base);
    Creer<TServiceCoursDirect>(&Environnement.FListe, nullptr, Base);
    Creer<TServiceRessourceCoursDirect>(&Environnement.FListe, nullptr, Base);
    Creer<TAPICoursNormal>(&Environnement.FListe, nullptr, Base);
    TSetupBaseXi::SetServices(Base, &Environnement.FListe);

    // Students and their logins are made before the clock starts, so their cost is not part of the
    // building run.
    std::vector<Cardinal> Eleves;
    for (int I = 0; I < X.Eleves; ++I) {
      const String N = Nom(u"ELEVE", I);
      Eleves.push_back(test::CreerEleve(*Base, N, test::CreerAuthentifiant(*Base, N, GAut_Dorvan, GConnex_Eleves)));
    }
    TTablesKrT Tables;
    CreerTablesKrT(Tables);
    RemplirProduit(Tables, X, Eleves);
    TContexteImportKrT Contexte(Tables);
    InstallerImporteursKrT(Contexte);
    Contexte.Genre = cGenreImportConstructionKRT;
    Contexte.Donnees = {I_KRT_Tout};
    // Wider than the interval 1..40 of the generated courses, so it cuts nothing from them.
    Contexte.DomaineImportCours.InclureIntervalle(1, 52);

    const Integer CoursAvant = Base->Table<TXiCours>()->NombreArticles();
    const auto Debut = banc::TChrono::now();
    const TRef<ITransactionBase> T = Base->GestionnaireTransactions()->DebuterTransaction(cModeTransactionNormal);
    // A true result means failure, and the transaction is then cancelled. Opening, building and
    // commit or cancel all fall before the clock is read.
    const bool Echec = ConstruireBaseDepuisKrT(Contexte);
    if (Echec) T->Annuler(); else T->Valider();
    const double Run = banc::Secondes(Debut);
    if (Echec) banc::Echec("the building run failed");
    // A product course still at IdentVLT 0 was given no base course. The comparison adds 1 for
    // each of these.
    int NonLies = 0;
    TypeParcoursXi P;
    Tables.XiCoursKrT->InitialiserParcours(P);
    TypeCoursKrT C;
    while (Tables.XiCoursKrT->SuivantEtLire(P, C)) NonLies += C.IdentVLT == 0;
    // On failure, the linked subjects, teachers and classes are counted too, to show whether the
    // run stopped at the courses or at something they depend on.
    if (NonLies != 0) {
      int Matieres = 0, Profs = 0, Classes = 0;
      TypeParcoursXi Q;
      Tables.XiMatiereKrT->InitialiserParcours(Q);
      TypeMatiereKrT M;
      while (Tables.XiMatiereKrT->SuivantEtLire(Q, M)) Matieres += M.IdentMatiereVLT != 0;
      Tables.XiProfesseurKrT->InitialiserParcours(Q);
      TypeProfesseurKrT Pr;
      while (Tables.XiProfesseurKrT->SuivantEtLire(Q, Pr)) Profs += Pr.IdentProfesseurVLT != 0;
      Tables.XiClasseKrT->InitialiserParcours(Q);
      TypeClasseKrT Cl;
      while (Tables.XiClasseKrT->SuivantEtLire(Q, Cl)) Classes += Cl.IdentClasseVLT != 0;
      banc::Echec(std::to_string(NonLies) + " product courses stayed unlinked (subjects " + std::to_string(Matieres) +
                  ", teachers " + std::to_string(Profs) + ", classes " + std::to_string(Classes) + " linked)");
    }
    // Printed for information; the check above rests on the links, not on this difference.
    const Integer CoursCrees = Base->Table<TXiCours>()->NombreArticles() - CoursAvant;
    LibererTablesKrT(Tables);

    const double Sqlite = ConstruireSqlite(X);
    std::printf("building run of %s courses, %d teachers, %d classes, %d groups, %s students (2 groups each):\n",
                banc::Milliers(X.Cours).c_str(), X.Professeurs, X.Classes, X.Groupes,
                banc::Milliers(X.Eleves).c_str());
    std::printf("  base courses made %d\n", static_cast<int>(CoursCrees));
    std::printf("through the services in one transaction   %9.3f ms\n", Run * 1e3);
    std::printf("SQLite, the same rows in one transaction   %9.3f ms\n", Sqlite * 1e3);
    std::printf("ratio services / SQLite %.1f\n", Run / Sqlite);
    // The services live in Environnement, which ends with this block, so the base lets go of them
    // first. The list is emptied only after that.
    TSetupBaseXi::SetServices(Base, nullptr);
  }
  L.Vider();
  L.SetInstanciateurBase({});
  L.SetMajGlobalesTablesXi({});
  SetNumeroBaseCourante(0);
  return 0;
}
