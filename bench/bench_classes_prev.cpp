// Next year's forecast derived from this year's classes (IServiceClassePrev.CreerAPartirDesClasses)
// beside SQLite reading the same inputs and writing the same resulting rows, in one run.
//
// The school: 4 levels, each with 2 MEFs and 10 classes (40 classes), every class in both MEFs
// of its level (80 class-MEF links); 15 subjects over 5 disciplines, and 15 curriculum lines per
// MEF (120 lines), one per subject: whole class only, whole class and split, whole class and
// reduced groups, or split only, by subject. The two MEFs of a level agree on their first 10
// lines, so that a forecast class's services of those subjects serve both MEFs; on the last 5 the
// second MEF's whole-class duration differs, so that each MEF gets services of its own there.
//
// The server side is the served school base 0 on disk (a TVltNetBaseServeur created on a file
// and opened exclusively, its commands on, with the server's service list), filled beforehand in
// one commit by the product's own services (levels, disciplines, subjects, MEFs, classes, their
// MEF links, the curriculum lines and their durations). The timed call is run by the list's
// proxy as a remote call is: one base transaction, committed, its commands appended to the base
// file and forced to disk before the call returns. It creates a forecast class per class and its
// MEF links and, through the forecast services' derivation, the root services (fathers), their
// sons, the father-son links, the services' curriculum links, the class needs and their links,
// the alignments and their lines, the forecast courses and the teacher needs.
//
// The SQLite side keeps one file in WAL mode with synchronous=FULL and UTF-16 text, one table per
// engine table the call wrote to, generated from the records' field descriptions (the article
// number as the row id, one column per field; a forecast course's compositions, an object held in
// memory and stored by the base as an array, get none) with one index per comparison index of the
// engine's table (its unique and search keys, in their order and directions; text in the
// engine's order). It also holds the call's inputs, copied from the served base before the call
// and not timed: the classes, their MEF links, the MEFs, the curriculum lines and the subjects,
// with indexes on the link's class and on the line's MEF. In one transaction (BEGIN IMMEDIATE ...
// COMMIT) it reads the inputs as a derivation walks them, every row decoded into its record
// (each class; its MEF links by the class; each link's MEF by its number and that MEF's lines by
// the MEF; each line's subject by its number), then inserts one row per record the call created,
// each read from the served base after the call. A table the served base held in memory only
// would be marked so in the list below and its share shown; every table the call writes is
// stored today.
//
// Checked: the call created a record in no other table, deleted none, gave 40 forecast classes
// and 80 links and reached every table listed; each SQLite table then holds as many rows as the
// call created records in its engine table (the program fails loudly otherwise). Printed: both
// times, the ratio server / SQLite, the calls that force a file to disk (fdatasync and fsync,
// counted by this program's own definitions of them) on each side, and the rows by table.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "bench/AideBanc.h"
#include "bench/AideBancEcoleServie.h"
#include "bench/AideBancMesure.h"
#include "bench/AideBancTablesSqlite.h"
#include "bench/ModePetit.h"
#include "bench/ZoneComptee.h"
#include "core/base/Chaines.h"
#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/lists/ServiceDiscipline.interface.h"
#include "school/services/people/ServiceIntegriteDiscipline.interface.h"
#include "school/services/teaching/ServiceMEF.interface.h"
#include "school/services/teaching/ServiceMatiere.interface.h"
#include "school/services/lists/ServiceNiveau.interface.h"
#include "school/services/teaching/ServiceRelationClasseMEF.interface.h"
#include "school/services/timetable/I_ServiceRelationMatiereMEF.h"
#include "school/services/timetable/ServiceClassePrev.interface.h"
#include "school/services/timetable/ServiceRelationClassePrevMEF.interface.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_AlignementMatierePrevisionnel.h"
#include "school/tables/teaching/TableDor_AlignementPrevisionnel.h"
#include "school/tables/timetable/TableDor_ClassePrev.h"
#include "school/tables/teaching/TableDor_CoursPrevisionnel.h"
#include "school/tables/people/TableDor_ProfesseurPrevisionnel.h"
#include "school/tables/teaching/TableDor_RelationClasseMEF.h"
#include "school/tables/timetable/TableDor_RelationClassePrevMEF.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEF.h"
#include "school/tables/teaching/TableDor_RelationServicePrevisionnelMatiereMEF.h"
#include "school/tables/teaching/TableDor_RelationServicesPrevisionnels.h"
#include "school/tables/timetable/TableDor_RelationStructureServiceClassePrev.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"
#include "school/tables/timetable/TableDor_StructureClassePrev.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using banc::Echec;

constexpr int KNiveaux = 4, KMEFParNiveau = 2;
// The small mode takes 2 classes a level.
int KClassesParNiveau = 10;
constexpr int KMatieres = 15, KDisciplines = 5;
// The lines of the second MEF of a level from this subject on differ from the first MEF's.
constexpr int KLignesCommunes = 10;
int KClasses = KNiveaux * KClassesParNiveau;

// The tables the call writes to, each once: X(member, record, table of the engine, SQLite's
// name, held on disk by the served base).
#define QV_TABLES_BANC(X)                                                                                        \
  X(ClassesPrev, TypeClassePrev, TXiClassePrev, "classeprev", true)                                              \
  X(LiensMEF, TypeRelationClassePrevMEF, TXiRelationClassePrevMEF, "relationclasseprevmef", true)                \
  X(Services, TypeServicePrevisionnel, TXiServicePrevisionnel, "serviceprevisionnel", true)                      \
  X(PeresFils, TypeRelationServicesPrevisionnels, TXiRelationServicesPrevisionnels,                              \
    "relationservicesprevisionnels", true)                                                                       \
  X(LiensRelations, TypeRelationServicePrevisionnelMatiereMEF, TXiRelationServicePrevisionnelMatiereMEF,         \
    "relationserviceprevisionnelmatieremef", true)                                                               \
  X(Besoins, TypeStructureClassePrev, TXiStructureClassePrev, "structureclasseprev", true)                       \
  X(LiensBesoins, TypeRelationStructureServiceClassePrev, TXiRelationStructureServiceClassePrev,                 \
    "relationstructureserviceclasseprev", true)                                                                  \
  X(Alignements, TypeAlignementPrevisionnel, TXiAlignementPrevisionnel, "alignementprevisionnel", true)          \
  X(LignesAlignements, TypeAlignementMatierePrevisionnel, TXiAlignementMatierePrevisionnel,                      \
    "alignementmatiereprevisionnel", true)                                                                       \
  X(Cours, TypeCoursPrevisionnel, TXiCoursPrevisionnel, "coursprevisionnel", true)                               \
  X(BesoinsProfs, TypeProfesseurPrevisionnel, TXiProfesseurPrevisionnel, "professeurprevisionnel", true)

// The tables the call reads, which SQLite's side reads as well: X(member, record, table of the
// engine, SQLite's name).
#define QV_TABLES_ENTREES(X)                                                          \
  X(Classes, TypeClasse, TXiClasse, "classe")                                         \
  X(LiensClasseMEF, TypeRelationClasseMEF, TXiRelationClasseMEF, "relationclassemef") \
  X(MEFs, TypeMEF, TXiMEF, "mef")                                                     \
  X(Lignes, TypeRelationMatiereMEF, TXiRelationMatiereMEF, "relationmatieremef")      \
  X(Matieres, TypeMatiere, TXiMatiere, "matiere")

// The inputs' rows, read from the base before the call, and their SQLite tables.
struct TEntrees {
#define QV_MEMBRE_ENTREES_(M, T, X, N)                  \
  std::vector<std::pair<Cardinal, T>> M;                 \
  banc::TTableSqlite Table##M{N, InfoTypeDe(static_cast<T*>(nullptr))};
  QV_TABLES_ENTREES(QV_MEMBRE_ENTREES_)
#undef QV_MEMBRE_ENTREES_
};

// The records the call created, by table, with their numbers.
struct TCreations {
#define QV_MEMBRE_CREATIONS_(M, T, X, N, D) std::vector<std::pair<Cardinal, T>> M;
  QV_TABLES_BANC(QV_MEMBRE_CREATIONS_)
#undef QV_MEMBRE_CREATIONS_
};

// A curriculum line's establishment durations, in hours: whole class, split, reduced groups.
struct TDurees {
  double Classe = 0, Dedoublee = 0, Reduite = 0;
};
TDurees DureesDeLigne(int AMatiere, int AMEF) {
  TDurees D;
  switch (AMatiere % 4) {
    case 0: D = {3, 0, 0}; break;
    case 1: D = {2, 1, 0}; break;
    case 2: D = {1.5, 0, 1}; break;
    default: D = {0, 1.5, 0}; break;
  }
  if (AMEF == 1 && AMatiere >= KLignesCommunes) D.Classe += 0.5;
  return D;
}

// The school written in the served base by its services, in one commit.
void RemplirServeur(TBaseXiVlt& ABase, TListeProxiesServicesInvocables& AListe) {
  const TListeProxiesServicesInvocables* L = &AListe;
  TRef<ITransactionBase> Transaction = ABase.DebuterTransaction(cModeTransactionNormal);
  std::vector<Cardinal> Disciplines, Matieres;
  for (int I = 0; I < KDisciplines; ++I) {
    Cardinal D = 0;
    GetServiceDiscipline(L)->Creer(u"DISC" + IntToStr(I), u"Discipline " + IntToStr(I), D);
    Disciplines.push_back(D);
  }
  for (int I = 0; I < KMatieres; ++I) {
    Cardinal M = 0;
    GetServiceMatiere(L)->Creer(u"Matiere " + IntToStr(I), u"MAT" + IntToStr(I), 0, 0, false, false, M);
    GetServiceMatiere(L)->ModifierDiscipline(M, Disciplines[static_cast<size_t>(I % KDisciplines)]);
    Matieres.push_back(M);
  }
  const TRef<IServiceRelationMatiereMEF> Lignes = GetServiceRelationMatiereMEF(L);
  for (int N = 0; N < KNiveaux; ++N) {
    Cardinal Niveau = 0;
    GetServiceNiveau(L)->Creer(u"NIV" + IntToStr(N), Niveau);
    std::vector<Cardinal> MEFs;
    for (int E = 0; E < KMEFParNiveau; ++E) {
      const String Code = u"MEF" + IntToStr(N) + u"-" + IntToStr(E);
      Cardinal MEF = 0;
      GetServiceMEF(L)->Creer(Code, Code, Code, Code, true, MEF);
      GetServiceMEF(L)->ModifierNiveau(MEF, Niveau);
      GetServiceMEF(L)->ModifierEffectifMEF(MEF, 150);
      for (int I = 0; I < KMatieres; ++I) {
        Cardinal R = 0;
        Lignes->Creer(0, Matieres[static_cast<size_t>(I)], MEF, false, 0, R);
        const TDurees D = DureesDeLigne(I, E);
        if (D.Classe > 0) Lignes->ModifierDureeClasseEtablissement(R, TypeDuree{D.Classe});
        if (D.Dedoublee > 0) Lignes->ModifierDureeDedoubleeEtablissement(R, TypeDuree{D.Dedoublee});
        if (D.Reduite > 0) Lignes->ModifierDureeReduiteEtablissement(R, TypeDuree{D.Reduite});
      }
      MEFs.push_back(MEF);
    }
    for (int K = 0; K < KClassesParNiveau; ++K) {
      Cardinal Classe = 0;
      GetServiceClasse(L)->Creer(u"C" + IntToStr(N) + u"-" + IntToStr(K), false, Classe);
      GetServiceClasse(L)->ModifierNiveau(Classe, Niveau, false);
      GetServiceClasse(L)->ModifierEffectif(Classe, static_cast<Cardinal>(24 + K % 7));
      for (const Cardinal MEF : MEFs) {
        Cardinal Lien = 0;
        GetServiceRelationClasseMEF(L)->Creer(Classe, MEF, Lien);
      }
    }
  }
  Transaction->Valider();
}

// Every table's article numbers, by table rank.
std::vector<std::set<Cardinal>> Numeros(TBaseXiVlt& ABase) {
  std::vector<std::set<Cardinal>> R;
  for (Integer I = 0; I < ABase.NombreTables(); ++I) {
    const TCardinalDynArray L = ABase.GetTableParIndice(I)->ListeNumeros();
    R.emplace_back(L.begin(), L.end());
  }
  return R;
}

// The records created between the two states, read from the base. Fails when the call deleted a
// record or created one in a table the SQLite side does not hold.
TCreations Creations(TBaseXiVlt& ABase, const std::vector<std::set<Cardinal>>& AAvant,
                     const std::vector<std::set<Cardinal>>& AApres) {
  std::set<const TXiClientServeur_*> Tenues;
#define QV_TENUE_(M, T, X, N, D) Tenues.insert(ABase.Table<X>());
  QV_TABLES_BANC(QV_TENUE_)
#undef QV_TENUE_
  std::vector<TCardinalDynArray> Creees(AAvant.size());
  for (size_t I = 0; I < AAvant.size(); ++I) {
    const TXiClientServeur_* Table = ABase.GetTableParIndice(static_cast<Integer>(I));
    for (const Cardinal N : AAvant[I])
      if (!AApres[I].count(N)) Echec("the call deleted a record of " + StringVersUtf8(Table->ToString()));
    for (const Cardinal N : AApres[I])
      if (!AAvant[I].count(N)) Creees[I].push_back(N);
    if (!Creees[I].empty() && !Tenues.count(Table))
      Echec("the call created records in " + StringVersUtf8(Table->ToString()) + ", which SQLite does not hold");
  }
  const auto Rang = [&](const TXiClientServeur_* ATable) {
    for (Integer I = 0; I < ABase.NombreTables(); ++I)
      if (ABase.GetTableParIndice(I) == ATable) return static_cast<size_t>(I);
    Echec("a table out of the base");
  };
  TCreations R;
#define QV_LIRE_CREATIONS_(M, T, X, N, D)                                                 \
  for (const Cardinal Numero : Creees[Rang(ABase.Table<X>())])                             \
    R.M.emplace_back(Numero, ABase.Table<X>()->Lire(Numero));                              \
  if (R.M.empty()) Echec(std::string("the call created nothing in ") + N);
  QV_TABLES_BANC(QV_LIRE_CREATIONS_)
#undef QV_LIRE_CREATIONS_
  if (R.ClassesPrev.size() != static_cast<size_t>(KClasses)) Echec("the call did not carry every class over");
  if (R.LiensMEF.size() != 2 * static_cast<size_t>(KClasses)) Echec("the call did not link every forecast class to its two MEFs");
  return R;
}

// SQLite's tables, generated from the records' field descriptions and the engine's indexes (a
// forecast course's compositions, an object held in memory, get no column).
struct TSchemaSqlite {
#define QV_MEMBRE_SCHEMA_(M, T, X, N, D) banc::TTableSqlite M{N, InfoTypeDe(static_cast<T*>(nullptr)), {u"ListeCompositions"}};
  QV_TABLES_BANC(QV_MEMBRE_SCHEMA_)
#undef QV_MEMBRE_SCHEMA_
  std::vector<std::string> Index;
};

void CreerSchema(TBaseXiVlt& ABase, TSchemaSqlite& ASchema) {
#define QV_INDEX_(M, T, X, N, D) \
  for (std::string& I : ASchema.M.Index(*ABase.Table<X>(), {})) ASchema.Index.push_back(std::move(I));
  QV_TABLES_BANC(QV_INDEX_)
#undef QV_INDEX_
}

// The inputs as a derivation walks them, every row read into its record: each class, its MEF
// links, each link's MEF and the MEF's curriculum lines, each line's subject. The number of rows
// read.
size_t LireEntrees(sqlite3* ABase, const TEntrees& AEntrees) {
  const auto Preparer = [&](const banc::TTableSqlite& ATable, const char* AOu) {
    return banc::Preparer(ABase, (ATable.Lecture() + AOu).c_str());
  };
  sqlite3_stmt* Classes = Preparer(AEntrees.TableClasses, "");
  sqlite3_stmt* Liens = Preparer(AEntrees.TableLiensClasseMEF, " WHERE \"NumeroClasse\" = ?");
  sqlite3_stmt* MEF = Preparer(AEntrees.TableMEFs, " WHERE Numero = ?");
  sqlite3_stmt* Lignes = Preparer(AEntrees.TableLignes, " WHERE \"NumeroMEF\" = ?");
  sqlite3_stmt* Matiere = Preparer(AEntrees.TableMatieres, " WHERE Numero = ?");
  size_t N = 0;
  // Each row of the statement, read into ARecord, then given to AChaque.
  const auto Parcourir = [&](sqlite3_stmt* AInstruction, const banc::TTableSqlite& ATable, auto& ARecord,
                             sqlite3_int64 ACle, auto&& AChaque) {
    if (ACle != 0) sqlite3_bind_int64(AInstruction, 1, ACle);
    int R;
    while ((R = sqlite3_step(AInstruction)) == SQLITE_ROW) {
      ATable.Lire(AInstruction, &ARecord);
      ++N;
      AChaque();
    }
    if (R != SQLITE_DONE) Echec(std::string("SQLite : ") + sqlite3_errmsg(ABase));
    sqlite3_reset(AInstruction);
  };
  TypeClasse C{};
  TypeRelationClasseMEF L{};
  TypeMEF M{};
  TypeRelationMatiereMEF Ligne{};
  TypeMatiere S{};
  // The rows of the outer statements are read before the inner ones run (a statement is reset
  // before it is stepped again).
  std::vector<std::pair<Cardinal, Cardinal>> ClassesLues, LiensLus;
  std::vector<Cardinal> MatieresLues;
  Parcourir(Classes, AEntrees.TableClasses, C, 0, [&] { ClassesLues.emplace_back(static_cast<Cardinal>(sqlite3_column_int64(Classes, 0)), 0); });
  for (const auto& [Classe, Ignore] : ClassesLues) {
    LiensLus.clear();
    Parcourir(Liens, AEntrees.TableLiensClasseMEF, L, Classe, [&] { LiensLus.emplace_back(L.NumeroMEF, 0); });
    for (const auto& [NumeroMEF, Ignore2] : LiensLus) {
      Parcourir(MEF, AEntrees.TableMEFs, M, NumeroMEF, [] {});
      MatieresLues.clear();
      Parcourir(Lignes, AEntrees.TableLignes, Ligne, NumeroMEF, [&] { MatieresLues.push_back(Ligne.NumeroMatiere); });
      for (const Cardinal NumeroMatiere : MatieresLues) Parcourir(Matiere, AEntrees.TableMatieres, S, NumeroMatiere, [] {});
    }
  }
  for (sqlite3_stmt* I : {Classes, Liens, MEF, Lignes, Matiere}) sqlite3_finalize(I);
  return N;
}

Integer NombreLignes(sqlite3* ABase, const char* ATable) {
  sqlite3_stmt* Compte = banc::Preparer(ABase, (std::string("SELECT count(*) FROM ") + ATable).c_str());
  if (sqlite3_step(Compte) != SQLITE_ROW) Echec(std::string("SQLite : ") + sqlite3_errmsg(ABase));
  const Integer R = static_cast<Integer>(sqlite3_column_int64(Compte, 0));
  sqlite3_finalize(Compte);
  return R;
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
  using namespace qv;
  if (banc::LireModePetit(argc, argv)) {
    KClassesParNiveau = 2;
    KClasses = KNiveaux * KClassesParNiveau;
  }
  const fs::path Dossier = banc::DemarrerBancEcoleServie("bench_classes_prev");

  banc::TMesure Serveur;
  TCreations Creees;
  TSchemaSqlite Schema;
  TEntrees Entrees;
  {
    banc::TEcoleServieBanc EcoleServie(Dossier);
    essai::TEnvironnementServeurEssai& Env = EcoleServie.FEnv;
    auto& Base = *static_cast<TBaseXiVlt*>(Env.FBase->GetBaseXi());
    TListeProxiesServicesInvocables& Liste = *Env.FBase->GetListeProxies();
    RemplirServeur(Base, Liste);
    for (int I = 0; I < 200; ++I) Application().ProcessMessages();
    const std::vector<std::set<Cardinal>> Avant = Numeros(Base);
#define QV_LIRE_ENTREES_(M, T, X, N) Entrees.M = banc::Articles<T>(*Base.Table<X>());
    QV_TABLES_ENTREES(QV_LIRE_ENTREES_)
#undef QV_LIRE_ENTREES_

    {
      const banc::TZoneComptee Zone("serveur");
      Serveur = banc::AppelerParProxy(Liste, IServiceClassePrev::IID, "CreerAPartirDesClasses", {});
    }
    for (int I = 0; I < 200; ++I) Application().ProcessMessages();
    Creees = Creations(Base, Avant, Numeros(Base));
    CreerSchema(Base, Schema);
  }

  sqlite3* Sqlite = banc::OuvrirSqliteTables((Dossier / "previsionnel.db").string());
#define QV_CREER_TABLE_(M, T, X, N, D) banc::Executer(Sqlite, Schema.M.Creation().c_str());
  QV_TABLES_BANC(QV_CREER_TABLE_)
#undef QV_CREER_TABLE_
  for (const std::string& I : Schema.Index) banc::Executer(Sqlite, I.c_str());
#define QV_CREER_ENTREES_(M, T, X, N)                                  \
  banc::Executer(Sqlite, Entrees.Table##M.Creation().c_str());        \
  banc::Inserer(Sqlite, Entrees.Table##M, Entrees.M);
  QV_TABLES_ENTREES(QV_CREER_ENTREES_)
#undef QV_CREER_ENTREES_
  banc::Executer(Sqlite, "CREATE INDEX relationclassemef_0 ON relationclassemef(\"NumeroClasse\", \"NumeroMEF\")");
  banc::Executer(Sqlite, "CREATE INDEX relationmatieremef_0 ON relationmatieremef(\"NumeroMEF\", \"NumeroMatiere\")");
  size_t LignesLues = 0;
  const banc::TMesure Sqlite_ = [&] {
    const banc::TZoneComptee Zone("sqlite");
    return banc::MesurerTransactionSqlite(Sqlite, [&] {
      LignesLues = LireEntrees(Sqlite, Entrees);
#define QV_INSERER_TABLE_(M, T, X, N, D) banc::Inserer(Sqlite, Schema.M, Creees.M);
      QV_TABLES_BANC(QV_INSERER_TABLE_)
#undef QV_INSERER_TABLE_
    });
  }();

  std::printf("Forecast derived from %d classes (%d MEFs, %d curriculum lines each) by CreerAPartirDesClasses;\n"
              "one commit forced to disk on each side\n",
              KClasses, KNiveaux * KMEFParNiveau, KMatieres);
  std::printf("%-40s %10s %14s\n", "rows created (same on both sides)", "rows", "");
  size_t Total = 0, EnMemoire = 0;
#define QV_COMPTER_(M, T, X, N, D)                                                                       \
  if (NombreLignes(Sqlite, N) != static_cast<Integer>(Creees.M.size()))                                  \
    Echec(std::string("SQLite does not hold as many rows as the call created records in ") + N);        \
  std::printf("%-40s %10zu %14s\n", N, Creees.M.size(), D ? "" : "(memory only)");                      \
  Total += Creees.M.size();                                                                              \
  if (!D) EnMemoire += Creees.M.size();
  QV_TABLES_BANC(QV_COMPTER_)
#undef QV_COMPTER_
  sqlite3_close(Sqlite);
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  std::error_code Ignoree;
  fs::remove_all(Dossier, Ignoree);

  std::printf("%-40s %10zu %14s\n", "total", Total, "");
  std::printf("of which held in memory only by the served base: %zu\n", EnMemoire);
  std::printf("input rows read by SQLite's side: %zu\n\n", LignesLues);
  if (LignesLues < static_cast<size_t>(KClasses) * (1 + KMEFParNiveau * (2 + 2 * KMatieres)))
    Echec("SQLite's side did not read every class's links, MEFs, lines and subjects");
  std::printf("%-44s %12s %14s\n", "", "time (ms)", "fsync+fdatasync");
  std::printf("%-44s %12.2f %14lld\n", "server (IServiceClassePrev, by the proxy)", Serveur.Secondes * 1000,
              Serveur.Synchronisations);
  std::printf("%-44s %12.2f %14lld\n", "SQLite (WAL, FULL, one transaction)", Sqlite_.Secondes * 1000,
              Sqlite_.Synchronisations);
  std::printf("ratio server / SQLite: %.3f\n", Sqlite_.Secondes > 0 ? Serveur.Secondes / Sqlite_.Secondes : 0.0);
  return 0;
}
