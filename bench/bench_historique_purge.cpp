// The history records' array deletion and its purge, in one run: 3,000 former students, 300
// former classes and 200 former teachers; 10,000 history records of three years, each naming a
// former student, class and teacher (the first 1,000 students a second time with a subject), and
// 500 records of a fourth year kept, naming the first 500 students, 50 classes and 25 teachers.
// IServiceHistorique.SupprimerTableau deletes the 10,000 (one nested level each), then purges the
// former teachers, students and classes that nothing names any more through their services.
// SQLite (in memory) gets the same rows with the engine's indexes on the same fields, deletes the
// same records by their key, one savepoint each, then the former students, classes and teachers
// that no record names. Both sides' deleted and remaining counts are compared. Times are the
// thread's processor time; prints both and the ratio (tables / SQLite).
#include <cinttypes>

#include "bench/AideBanc.h"
#include "bench/ModePetit.h"
#include "core/ordres/Initialisation.h"
#include "school/services/assessment/ServiceHistorique.h"
#include "school/services/assessment/ServicesResultatsCompetences.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/people/ServiceEleve.h"
#include "school/services/people/ServiceProfesseurHistorique.h"
#include "school/services/teaching/ServiceClasseHistorique.h"
#include "school/tables/teaching/TableDor_ClasseHistorique.h"
#include "school/tables/assessment/TableDor_EleveHistorique.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_ProfesseurHistorique.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"

using namespace qv;
using namespace qv::banc;

namespace {

// A tenth of each in the small mode, or a fifth of the classes and teachers (set by main).
int KEleves = 3000, KClasses = 300, KProfesseurs = 200, KSupprimes = 10000, KGardes = 500;
int KClassesGardees = 50, KProfesseursGardes = 25;

// The record I: its year, student, class, teacher (indexes from 0) and whether it names the
// subject; the kept ones after the deleted ones.
struct TLigne {
  Cardinal Annee;
  int Eleve, Classe, Professeur;
  bool AvecMatiere;
};
TLigne Ligne(int I) {
  if (I >= KSupprimes) {
    const int K = I - KSupprimes;
    return {2024, K, K % KClassesGardees, K % KProfesseursGardes, false};
  }
  if (I >= 3 * KEleves) return {2021, I % KEleves, I % KClasses, I % KProfesseurs, true};
  return {static_cast<Cardinal>(2021 + I / KEleves), I % KEleves, I % KClasses, I % KProfesseurs, false};
}

struct TMesure {
  double Temps = 0;
  int64_t Historiques = 0, Eleves = 0, Classes = 0, Professeurs = 0;  // remaining
};

TMesure MesurerTables() {
  auto Base = TBaseXi::Creer<TBaseXiVlt>(0);
  test::TEnvironnementServices Env(Base.get());
  TListeProxiesServicesInvocables* Liste = &Env.FListe;
  // The base's list as a served base has it (the former teachers' deletion reaches the
  // competence results' services); the services named here so that a static link keeps them.
  CreerServicesPersonnes(Liste, nullptr, Base.get());
  qv::Creer<TServiceRelationEleveCompetence>(Liste, Base.get());
  qv::Creer<TServiceRelationEleveSousItem>(Liste, Base.get());
  qv::Creer<TServiceHistorique>(Liste, Base.get());
  qv::Creer<TServiceEleveHistorique>(Liste, Base.get());
  qv::Creer<TServiceProfesseurHistorique>(Liste, Base.get());
  qv::Creer<TServiceClasseHistorique>(Liste, nullptr, Base.get());
  Cardinal Ident = 1000;
  const Cardinal Niveau = test::ArticleEssai<TXiNiveau>(*Base, Ident, [](TypeNiveau& N) { N.Libelle = u"3e"; });
  const Cardinal Matiere = test::ArticleEssai<TXiMatiere>(*Base, Ident, [](TypeMatiere& M) { M.Libelle = u"Histoire"; });
  std::vector<Cardinal> Eleves, Classes, Professeurs;
  for (int I = 0; I < KEleves; ++I)
    Eleves.push_back(test::ArticleEssai<TXiEleveHistorique>(*Base, Ident, [&](TypeEleveHistorique& E) {
      E.Nom = u"Ancien " + IntToStr(I);
    }));
  for (int I = 0; I < KClasses; ++I)
    Classes.push_back(test::ArticleEssai<TXiClasseHistorique>(*Base, Ident, [&](TypeClasseHistorique& C) {
      C.Nom = u"Classe " + IntToStr(I), C.NumeroNiveau = Niveau;
    }));
  for (int I = 0; I < KProfesseurs; ++I)
    Professeurs.push_back(test::ArticleEssai<TXiProfesseurHistorique>(*Base, Ident, [&](TypeProfesseurHistorique& P) {
      P.Nom = u"Professeur " + IntToStr(I);
    }));
  TCardinalDynArray ASupprimer;
  for (int I = 0; I < KSupprimes + KGardes; ++I) {
    const TLigne L = Ligne(I);
    const Cardinal N = test::ArticleEssai<TXiHistorique>(*Base, Ident, [&](TypeHistorique& H) {
      H.Annee = L.Annee;
      H.GenreEleveHistorique = EH_EleveHistorique, H.NumeroEleve = Eleves[static_cast<size_t>(L.Eleve)];
      H.GenreClasseHistorique = CH_ClasseHistorique, H.NumeroClasse = Classes[static_cast<size_t>(L.Classe)];
      H.GenreProfesseurHistorique = PH_ProfesseurHistorique;
      H.NumeroProfesseur = Professeurs[static_cast<size_t>(L.Professeur)];
      H.NumeroMatiere = L.AvecMatiere ? Matiere : 0;
    });
    if (I < KSupprimes) ASupprimer.push_back(N);
  }
  const TRef<IServiceHistorique> Service = GetServiceHistorique(Liste);
  const double Debut = TempsProcesseur();
  const TRef<IResultat> R = Service->SupprimerTableau(ASupprimer, OOT_ContinuerSiErreur);
  TMesure M;
  M.Temps = TempsProcesseur() - Debut;
  if (R && R->EstErreur()) Echec("la suppression des historiques a échoué");
  M.Historiques = Base->Table<TXiHistorique>()->NombreArticles();
  M.Eleves = Base->Table<TXiEleveHistorique>()->NombreArticles();
  M.Classes = Base->Table<TXiClasseHistorique>()->NombreArticles();
  M.Professeurs = Base->Table<TXiProfesseurHistorique>()->NombreArticles();
  return M;
}

int64_t Compter(sqlite3* ABase, const char* ATable) {
  return ValeurEntiere(ABase, (std::string("SELECT count(*) FROM ") + ATable).c_str());
}

TMesure MesurerSQLite() {
  sqlite3* B = nullptr;
  if (sqlite3_open(":memory:", &B) != SQLITE_OK) Echec("SQLite : ouverture");
  Executer(B,
           "CREATE TABLE eleve (id INTEGER PRIMARY KEY, nom TEXT);"
           "CREATE TABLE classe (id INTEGER PRIMARY KEY, nom TEXT, niveau INTEGER);"
           "CREATE TABLE professeur (id INTEGER PRIMARY KEY, nom TEXT);"
           "CREATE TABLE historique (id INTEGER PRIMARY KEY, pere INTEGER, annee INTEGER, niveau INTEGER,"
           " genre_eleve INTEGER, eleve INTEGER, meta INTEGER, matiere INTEGER, genre_prof INTEGER, prof INTEGER,"
           " genre_classe INTEGER, classe INTEGER);"
           "CREATE UNIQUE INDEX h_cle ON historique (annee, niveau, genre_eleve, eleve, meta, matiere, genre_prof, prof,"
           " genre_classe, classe);"
           "CREATE INDEX h_eleve ON historique (genre_eleve, eleve, annee);"
           "CREATE INDEX h_classe ON historique (genre_classe, classe, annee);"
           "CREATE INDEX h_prof ON historique (genre_prof, prof);"
           "CREATE INDEX h_pere ON historique (pere);"
           "CREATE INDEX h_matiere ON historique (matiere);"
           "CREATE INDEX c_niveau ON classe (niveau);");
  Executer(B, "BEGIN");
  sqlite3_stmt* E = Preparer(B, "INSERT INTO eleve VALUES (?, ?)");
  for (int I = 0; I < KEleves; ++I) {
    sqlite3_bind_int(E, 1, I + 1);
    sqlite3_bind_text(E, 2, ("Ancien " + std::to_string(I)).c_str(), -1, SQLITE_TRANSIENT);
    Executer(B, E);
  }
  sqlite3_finalize(E);
  sqlite3_stmt* C = Preparer(B, "INSERT INTO classe VALUES (?, ?, 1)");
  for (int I = 0; I < KClasses; ++I) {
    sqlite3_bind_int(C, 1, I + 1);
    sqlite3_bind_text(C, 2, ("Classe " + std::to_string(I)).c_str(), -1, SQLITE_TRANSIENT);
    Executer(B, C);
  }
  sqlite3_finalize(C);
  sqlite3_stmt* P = Preparer(B, "INSERT INTO professeur VALUES (?, ?)");
  for (int I = 0; I < KProfesseurs; ++I) {
    sqlite3_bind_int(P, 1, I + 1);
    sqlite3_bind_text(P, 2, ("Professeur " + std::to_string(I)).c_str(), -1, SQLITE_TRANSIENT);
    Executer(B, P);
  }
  sqlite3_finalize(P);
  sqlite3_stmt* H = Preparer(B, "INSERT INTO historique VALUES (?, 0, ?, 0, 1, ?, 0, ?, 1, ?, 1, ?)");
  for (int I = 0; I < KSupprimes + KGardes; ++I) {
    const TLigne L = Ligne(I);
    sqlite3_bind_int(H, 1, I + 1);
    sqlite3_bind_int(H, 2, static_cast<int>(L.Annee));
    sqlite3_bind_int(H, 3, L.Eleve + 1);
    sqlite3_bind_int(H, 4, L.AvecMatiere ? 1 : 0);
    sqlite3_bind_int(H, 5, L.Professeur + 1);
    sqlite3_bind_int(H, 6, L.Classe + 1);
    Executer(B, H);
  }
  sqlite3_finalize(H);
  Executer(B, "COMMIT");
  const double Debut = TempsProcesseur();
  Executer(B, "BEGIN");
  sqlite3_stmt* D = Preparer(B, "DELETE FROM historique WHERE id = ?");
  sqlite3_stmt* Point = Preparer(B, "SAVEPOINT element");
  sqlite3_stmt* Liberer = Preparer(B, "RELEASE element");
  for (int I = 0; I < KSupprimes; ++I) {
    Executer(B, Point);
    sqlite3_bind_int(D, 1, I + 1);
    Executer(B, D);
    Executer(B, Liberer);
  }
  sqlite3_finalize(D);
  sqlite3_finalize(Point);
  sqlite3_finalize(Liberer);
  Executer(B,
           "DELETE FROM professeur WHERE NOT EXISTS (SELECT 1 FROM historique h INDEXED BY h_prof"
           " WHERE h.genre_prof = 1 AND h.prof = professeur.id);"
           "DELETE FROM eleve WHERE NOT EXISTS (SELECT 1 FROM historique h INDEXED BY h_eleve"
           " WHERE h.genre_eleve = 1 AND h.eleve = eleve.id);"
           "DELETE FROM classe WHERE NOT EXISTS (SELECT 1 FROM historique h INDEXED BY h_classe"
           " WHERE h.genre_classe = 1 AND h.classe = classe.id);");
  Executer(B, "COMMIT");
  TMesure M;
  M.Temps = TempsProcesseur() - Debut;
  M.Historiques = Compter(B, "historique");
  M.Eleves = Compter(B, "eleve");
  M.Classes = Compter(B, "classe");
  M.Professeurs = Compter(B, "professeur");
  sqlite3_close(B);
  return M;
}

}  // namespace

int main(int argc, char** argv) {
  if (LireModePetit(argc, argv)) {
    KEleves = 300, KClasses = 60, KProfesseurs = 40, KSupprimes = 1000, KGardes = 100;
    KClassesGardees = 10, KProfesseursGardes = 5;
  }
  InitialiserCore();
  const TMesure Tables = MesurerTables();
  const TMesure Sqlite = MesurerSQLite();
  const auto Restes = [](const TMesure& M) {
    return std::to_string(M.Historiques) + " historiques, " + std::to_string(M.Eleves) + " élèves, " +
           std::to_string(M.Classes) + " classes, " + std::to_string(M.Professeurs) + " professeurs";
  };
  if (Tables.Historiques != KGardes || Tables.Eleves != KGardes || Tables.Classes != KClassesGardees ||
      Tables.Professeurs != KProfesseursGardes || Restes(Tables) != Restes(Sqlite))
    Echec("restes différents : tables " + Restes(Tables) + " / SQLite " + Restes(Sqlite));
  std::printf("%d historiques supprimés sur %d, purge de %d anciens élèves, %d classes, %d professeurs : restent %s\n",
              KSupprimes, KSupprimes + KGardes, KEleves, KClasses, KProfesseurs, Restes(Tables).c_str());
  std::printf("  suppression et purge  tables %.4f s   SQLite %.4f s   rapport %.2f\n", Tables.Temps, Sqlite.Temps,
              Tables.Temps / Sqlite.Temps);
  return 0;
}
