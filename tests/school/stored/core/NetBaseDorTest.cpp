// The stored school base's registration of a table: the file it goes to by writer kind, version
// and teacher edition, the minimum version below which the table keeps the placeholder
// persistence, and the converters handed to the stored table.
#include "tests/support/school/stored/core/AideBaseDor.h"
#include "store/NetXiDor.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_Grade.h"

namespace qv {
namespace test {
namespace {

// The civilities with a file of their own (".CIV") in old bases, every version.
TNetXi* InstancierCivilitesEssai(TNetBaseDor* ANetBase) {
  return ANetBase->DeclarerTableNet(&FabriqueNetXi<TNetXiDorType<TypeCivilite>>, TXiCivilite::Classe(), {}, u".CIV",
                                    u"CIVILITE");
}
// The grades in the single file from version 12.
TNetXi* InstancierGradesEssai(TNetBaseDor* ANetBase) {
  return ANetBase->DeclarerTableNetMonoFichier(&FabriqueNetXi<TNetXiDorType<TypeGrade>>, TXiGrade::Classe(), {12},
                                               u"GRADE");
}

class NetBaseDor : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    RecenserInstanciateurNet(u"CIVILITE", &InstancierCivilitesEssai);
    RecenserInstanciateurNet(u"GRADE", &InstancierGradesEssai);
  }
};

TEST_F(NetBaseDor, UneTableVaDansSonFichierPropreSeulementPourLesBasesVltAvant11HorsEditionProfesseur) {
  struct TCas {
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    bool Dastrel;
    bool FichierPropre;
  };
  const TCas Cas[] = {
      {PQV_VELTRAC, {10, 9}, false, true}, {PQV_VELTRAC, {10, 9}, true, false}, {PQV_VELTRAC, {11}, false, false},
      {PQV_VELTRAC, {12}, false, false},   {PQV_KRT, {10}, false, false},       {PQV_DORVAN, {10, 9}, false, false},
  };
  TBaseDorEssai Base;
  for (const TCas& C : Cas) {
    Base.NouvelleBaseStockee();
    Base.Charger(C.Produit, C.Version, C.Dastrel);
    SCOPED_TRACE(testing::Message() << static_cast<int>(C.Produit) << " "
                                    << StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")) << " "
                                    << C.Dastrel);
    EXPECT_EQ(Base.Net().EstBaseDastrel(), C.Dastrel);
    EXPECT_EQ(Base.Net().ChoisirFichierTable(u".CIV"), C.FichierPropre ? u".CIV" : u".vlt");
    EXPECT_EQ(Base.Net().ChoisirFichierTable({}), u".vlt");
    EXPECT_EQ(Base.Net().FichierParExtension(u".CIV") != nullptr, C.FichierPropre);
    TNetXi* Civilites = Base.Net().TrouverNetXi(u"CIVILITE");
    ASSERT_TRUE(Civilites);
    EXPECT_EQ(Civilites->GetTable(), Base.Xi().Table<TXiCivilite>());
  }
}

TEST_F(NetBaseDor, SousLaVersionMinimumLaTableGardeLaPersistanceBidon) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {11, 5});
  EXPECT_EQ(Base.Net().TrouverNetXi(u"GRADE"), nullptr);
  auto* Grades = Base.Xi().Table<TXiGrade>();
  ASSERT_TRUE(Grades->GetPersistance());
  EXPECT_EQ(Grades->GetPersistance()->NomDonnee(), u"TXiGrade_tmp");
  TypeGrade G;
  Grades->InitialiserContenu(G);
  G.Libelle = u"Agrégé";
  const Cardinal Numero = Grades->Creer(G);
  EXPECT_NE(Numero, 0u);
  EXPECT_NE(G.Ident, 0u);
  EXPECT_EQ(Grades->NumeroDeIdent(G.Ident), Numero);

  TBaseDorEssai Recente;
  Recente.Charger(PQV_VELTRAC, {12});
  TNetXi* Net = Recente.Net().TrouverNetXi(u"GRADE");
  ASSERT_TRUE(Net);
  EXPECT_EQ(Net->GetTable(), Recente.Xi().Table<TXiGrade>());
  // The instantiators' results, in their order.
  ASSERT_GE(Recente.Net().TablesInstanciees().size(), 2u);
  // A base of another version than the program's hands its converters to its stored tables.
  EXPECT_NE(Net->GetConvertisseurs(), nullptr);
  EXPECT_EQ(Net->GetConvertisseurs(), Recente.Net().GetConvertisseurs());
}

}  // namespace
}  // namespace test
}  // namespace qv
