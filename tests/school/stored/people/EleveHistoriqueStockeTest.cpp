// The former students' stored table: the bases that have it by writer kind and version, and a
// record read from its bytes and written back alike.
#include "tests/support/school/stored/core/AideBaseDor.h"
#include "tests/support/school/stored/people/AideParametresBaseDor.h"
#include "core/base/Chaines.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/stored/assessment/NetTableDor_EleveHistorique.h"
#include "tests/support/core/serial/AideSerialisation.h"
#include "school/tables/assessment/TableDor_EleveHistorique.h"

namespace qv {
namespace test {
namespace {

// Loads bases of several products and versions and looks up the stored table "ELEVEHISTORIQUE" in
// them, then passes one record through it in both directions. The bytes go in by
// DeserialiserContenu, land in the table in memory, and come out again by EcrireArticle, which the
// nested type makes nameable. Both tests need the registration done in SetUp.
class EleveHistoriqueStocke : public StoreTest {
 protected:
  struct TNetXiLecture : TNetXi {
    using TNetXi::EcrireArticle;
  };
  void SetUp() override {
    StoreTest::SetUp();
    InitialiserSchoolStore();
  }
};

TEST_F(EleveHistoriqueStocke, LaTableApparaitSelonLeGenreEtLaVersion) {
  EXPECT_EQ(InfoType<TypeNetEleveHistorique>()->FTailleStockee, 24);
  struct TCas {
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    bool Stockee;
  };
  const TCas Cas[] = {
      {PQV_DORVAN, {19}, false},     {PQV_DORVAN, {20, 0, 0, 0}, true}, {PQV_KRT, {15, 9}, false},
      {PQV_KRT, {16, 0, 0, 0}, true}, {PQV_VELTRAC, {11, 9}, false},     {PQV_VELTRAC, {12, 0, 0, 0}, true},
      {PQV_ZQ, {9}, true},
  };
  TBaseDorEssai Base;
  for (const TCas& C : Cas) {
    Base.NouvelleBaseStockee();
    Base.Charger(C.Produit, C.Version);
    SCOPED_TRACE(testing::Message() << static_cast<int>(C.Produit) << " "
                                    << StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")));
    TNetXi* Table = Base.Net().TrouverNetXi(u"ELEVEHISTORIQUE");
    ASSERT_EQ(Table != nullptr, C.Stockee);
    // Reached without a table just when its absence was expected, since the assertion above stops
    // the test otherwise.
    if (!Table) continue;
    EXPECT_EQ(Table->ClasseObjet().NomClasse(), u"TNetEleveHistorique");
    EXPECT_EQ(Table->GetTable(), Base.Xi().Table<TXiEleveHistorique>());
  }
}

TEST_F(EleveHistoriqueStocke, UnAncienEleveLuEstReecritALIdentique) {
  TBaseDorEssai Base;
  Base.Charger(PQV_DORVAN, {21});
  TNetXi* Stockee = Base.Net().TrouverNetXi(u"ELEVEHISTORIQUE");
  ASSERT_TRUE(Stockee);
  TOctetsBloc O;
  // The leading space of " Dupont" is deliberate test data: it must survive the read, the lookup
  // and the rewrite.
  O.C(CanariArticle).C(12).Chaine(u" Dupont").Chaine(u"Éloïse").D(40000.5).Chaine(u"0123456789A");
  const TBytes Octets = O.Octets();
  const auto Lecteur = essai::Lecteur(Octets);
  // The count is not in the bytes; the read loop needs it first.
  Stockee->SetNombreArticlesLus(1);
  TRef<IErreur> Erreur;
  Stockee->DeserialiserContenu(Lecteur.get(), Erreur);
  ASSERT_FALSE(Erreur);
  TXiEleveHistorique& Table = *Base.Xi().Table<TXiEleveHistorique>();
  // The lookup takes the name, the first name and the date together.
  const Cardinal N = Table.GetNumeroEleveHistorique(u" Dupont", u"Éloïse", 40000.5);
  ASSERT_NE(N, 0u);
  EXPECT_EQ(Table.Lire(N).Ident, 12u);
  EXPECT_EQ(Table.Lire(N).NumeroNational, u"0123456789A");
  // Without the space the name doesn't match: the lookup doesn't trim, and answers 0 when nothing
  // is found.
  EXPECT_EQ(Table.GetNumeroEleveHistorique(u"Dupont", u"Éloïse", 40000.5), 0u);
  auto Ecrivain = essai::Ecrivain();
  (Stockee->*&TNetXiLecture::EcrireArticle)(Ecrivain.get(), N, Erreur);
  EXPECT_FALSE(Erreur);
  EXPECT_EQ(essai::Ecrits(*Ecrivain), Octets);
}

}  // namespace
}  // namespace test
}  // namespace qv
