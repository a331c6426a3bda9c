/*
 * Compares a built TBaseXiVlt with the list that declares it: tables and parameter objects are
 * checked for their number, position, class and order of creation. The expected side comes from
 * including ListeBaseXiVlt.inc again under macros defined here, which turn each entry into text or
 * into a lookup. One base, built before the fixture's first test and deleted after its last, is
 * shared by the tests, which only read it.
 */
#include "school/tables/BaseXiVlt.h"

#include "core/base/Unicode.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace qv {
namespace {

struct TObjetAttenduVlt {
  std::string FClasse;
  std::vector<std::string> FObjetsDonnes;
};

// The list as it stands, read once more apart from the base's build.
#define QV_NOMS_VLT_(...) __VA_OPT__(#__VA_ARGS__)
// Cuts the text of a macro's argument list into names: "A, B" gives A then B, and an empty text
// gives none. The end of the text closes a name just as a comma does, so the last one is kept.
std::vector<std::string> SeparerNomsVlt(const char* ATexte) {
  std::vector<std::string> R;
  std::string LNom;
  for (const char* P = ATexte; ; ++P) {
    if (*P == ',' || *P == '\0') {
      if (!LNom.empty()) R.push_back(LNom);
      LNom.clear();
      if (*P == '\0') break;
    } else if (*P != ' ') {
      LNom += *P;
    }
  }
  return R;
}

std::vector<TObjetAttenduVlt> TablesListeesVlt() {
  std::vector<TObjetAttenduVlt> R;
// The leading "" keeps the argument a valid string when an entry names no object, since
// QV_NOMS_VLT_ then expands to nothing.
#define QV_TABLE_VLT(N, C, ...) R.push_back({#C, SeparerNomsVlt("" QV_NOMS_VLT_(__VA_ARGS__))});
#include "school/tables/ListeBaseXiVlt.inc"
  return R;
}

std::vector<TObjetAttenduVlt> ParametresListesVlt() {
  std::vector<TObjetAttenduVlt> R;
#define QV_PARAMETRES_VLT(N, C, B, ...) R.push_back({#C, SeparerNomsVlt("" QV_NOMS_VLT_(__VA_ARGS__))});
#include "school/tables/ListeBaseXiVlt.inc"
  return R;
}

class BaseXiVltTest : public ::testing::Test {
 protected:
  // The raw pointer is taken out of its smart pointer, so TearDownTestSuite has to delete it.
  static void SetUpTestSuite() { FBase = TBaseXi::Creer<TBaseXiVlt>(0).release(); }
  static void TearDownTestSuite() {
    delete FBase;
    FBase = nullptr;
  }
  static TBaseXiVlt* FBase;
};
TBaseXiVlt* BaseXiVltTest::FBase = nullptr;

TEST_F(BaseXiVltTest, LesTablesSuiventLaListeParPositionEtParClasse) {
  const std::vector<TObjetAttenduVlt> LAttendues = TablesListeesVlt();
  // A wrong size stops the test here, because the loop below indexes LAttendues with the base's
  // own positions.
  ASSERT_EQ(LAttendues.size(), 323u);
  ASSERT_EQ(FBase->NombreTables(), 323);
  std::set<std::string> LVues;
  for (Integer I = 0; I < FBase->NombreTables(); ++I) {
    TXiClientServeur_* LTable = FBase->GetTableParIndice(I);
    ASSERT_NE(LTable, nullptr);
    const std::string LClasse = StringVersUtf8(LTable->ClasseObjet().NomClasse());
    EXPECT_EQ(LClasse, LAttendues[static_cast<std::size_t>(I)].FClasse) << "position " << I;
    EXPECT_EQ(FBase->GetTable(LTable->ClasseObjet()), LTable) << LClasse;
    EXPECT_TRUE(LVues.insert(LClasse).second) << LClasse << " twice";
  }
  EXPECT_EQ(FBase->GetTableParIndice(323), nullptr);
  // Spot checks of the typed lookup against the walk.
  EXPECT_EQ(FBase->Table<TXiActeMedical>(), FBase->GetTableParIndice(0));
  EXPECT_EQ(FBase->Table<TXiVisaCahierDeTexte>(), FBase->GetTableParIndice(322));
}

TEST_F(BaseXiVltTest, LesParametresSontCreesDansLOrdreAvecLeurBlocEtLePublisherDeLaBase) {
  struct TCas {
    TParametresBase* FParametres;
    const char16_t* FBloc;
  };
  const std::vector<TCas> LCas = {
#define QV_PARAMETRES_VLT(N, C, B, ...) {FBase->Parametres<C>(), B},
#include "school/tables/ListeBaseXiVlt.inc"
  };
  ASSERT_EQ(LCas.size(), 22u);
  ASSERT_EQ(FBase->NombreParametres(), 22);
  for (Integer I = 0; I < 22; ++I) {
    const TCas& C = LCas[static_cast<std::size_t>(I)];
    EXPECT_NE(C.FParametres, nullptr) << I;
    EXPECT_EQ(FBase->GetParametres(I), C.FParametres) << I;
    EXPECT_EQ(TBaseXiDor::NomBlocParametres(I), StringView(C.FBloc)) << I;
    EXPECT_EQ(C.FParametres->GetPublisher(), &FBase->Publisher()) << I;
  }
  EXPECT_EQ(TBaseXiDor::NomBlocParametres(6), u"GRL");
  EXPECT_EQ(TBaseXiDor::NomBlocParametres(16), u"");
  EXPECT_EQ(TBaseXiDor::NomBlocParametres(22), u"");
  // The grid is the real class.
  EXPECT_NE(dynamic_cast<TParametresGrille*>(FBase->GetParametres(6)), nullptr);
}

// Every object given to a constructor exists before it: the list's order is the build's.
TEST_F(BaseXiVltTest, AucunConstructeurNeRecoitUnObjetPasEncoreCree) {
  // A name is added after its entry is checked, parameter objects first and tables next. A
  // parameter object given a table, or an object given itself, therefore fails.
  std::set<std::string> LCrees;
  for (const TObjetAttenduVlt& P : ParametresListesVlt()) {
    for (const std::string& O : P.FObjetsDonnes) EXPECT_TRUE(LCrees.count(O)) << P.FClasse << " given " << O;
    LCrees.insert(P.FClasse);
  }
  for (const TObjetAttenduVlt& T : TablesListeesVlt()) {
    for (const std::string& O : T.FObjetsDonnes) EXPECT_TRUE(LCrees.count(O)) << T.FClasse << " given " << O;
    LCrees.insert(T.FClasse);
  }
}

}  // namespace
}  // namespace qv
