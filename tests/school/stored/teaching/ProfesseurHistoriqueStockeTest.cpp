// The former teachers' stored table: the bases that have it by writer kind and version, and a
// record read from its bytes and written back alike, his civility by its ident.
#include "tests/support/school/stored/core/AideBaseDor.h"
#include "core/base/Chaines.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/stored/teaching/NetTableDor_ProfesseurHistorique.h"
#include "school/tables/core/TableDor_Civilite.h"
#include "school/tables/core/TableDor_ProfesseurHistorique.h"
#include "tests/support/core/serial/AideSerialisation.h"
#include "tests/support/store/OctetsBloc.h"

namespace qv {
namespace test {
namespace {

class ProfesseurHistoriqueStocke : public StoreTest {
 protected:
  struct TNetXiLecture : TNetXi {
    using TNetXi::EcrireArticle;
  };
  void SetUp() override {
    StoreTest::SetUp();
    InitialiserSchoolStore();
  }
};

TEST_F(ProfesseurHistoriqueStocke, LaTableApparaitSelonLeGenreEtLaVersion) {
  EXPECT_EQ(InfoType<TypeNetProfesseurHistorique>()->FTailleStockee, 16);
  struct TCas {
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    bool Stockee;
  };
  const TCas Cas[] = {
      {PQV_DORVAN, {19}, false},     {PQV_DORVAN, {20, 0, 0, 0}, true}, {PQV_KRT, {15, 9}, false},
      {PQV_KRT, {16, 0, 0, 0}, true}, {PQV_VELTRAC, {11, 9}, false},     {PQV_VELTRAC, {12, 0, 0}, false},
      {PQV_VELTRAC, {12, 0, 0, 0}, true},
  };
  for (const TCas& C : Cas) {
    TBaseDorEssai Base;
    Base.Charger(C.Produit, C.Version);
    SCOPED_TRACE(testing::Message() << static_cast<int>(C.Produit) << " "
                                    << StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")));
    TNetXi* Table = Base.Net().TrouverNetXi(u"PROFESSEURHISTORIQUE");
    ASSERT_EQ(Table != nullptr, C.Stockee);
    if (!Table) continue;
    EXPECT_EQ(Table->ClasseObjet().NomClasse(), u"TNetProfesseurHistorique");
    EXPECT_EQ(Table->GetTable(), Base.Xi().Table<TXiProfesseurHistorique>());
  }
}

TEST_F(ProfesseurHistoriqueStocke, UnAncienProfesseurLuEstReecritALIdentique) {
  TBaseDorEssai Base;
  Base.Charger(PQV_DORVAN, {21});
  TypeCivilite Civilite{};
  Civilite.Ident = 31;
  Civilite.Nom = u"Mme";
  const Cardinal NumeroCivilite = Base.Xi().Table<TXiCivilite>()->CreerArticleSansControle(Civilite);
  TNetXi* Stockee = Base.Net().TrouverNetXi(u"PROFESSEURHISTORIQUE");
  ASSERT_TRUE(Stockee);
  TOctetsBloc O;
  O.C(CanariArticle).C(12).Chaine(u"Curie").Chaine(u"Marie").C(31);
  const TBytes Octets = O.Octets();
  const auto Lecteur = essai::Lecteur(Octets);
  Stockee->SetNombreArticlesLus(1);
  TRef<IErreur> Erreur;
  Stockee->DeserialiserContenu(Lecteur.get(), Erreur);
  ASSERT_FALSE(Erreur);
  TXiProfesseurHistorique& Table = *Base.Xi().Table<TXiProfesseurHistorique>();
  const Cardinal N = Table.GetNumeroDeNomPrenom(u"Curie", u"Marie", false);
  ASSERT_NE(N, 0u);
  EXPECT_EQ(Table.Lire(N).Ident, 12u);
  EXPECT_EQ(Table.Lire(N).NumeroCivilite, NumeroCivilite);
  auto Ecrivain = essai::Ecrivain();
  (Stockee->*&TNetXiLecture::EcrireArticle)(Ecrivain.get(), N, Erreur);
  EXPECT_FALSE(Erreur);
  EXPECT_EQ(essai::Ecrits(*Ecrivain), Octets);
}

}  // namespace
}  // namespace test
}  // namespace qv
