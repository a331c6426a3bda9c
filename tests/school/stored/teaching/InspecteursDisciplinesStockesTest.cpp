// The inspectors' disciplines on a stored school base: the layout by product and version, and
// the links of a PQV_VELTRAC base before version 12, whose inspector is named by his agent's
// ident, translated.
#include "AideLectureStockee.h"
#include "school/stored/teaching/NetTableDor_RelationInspecteurDiscipline.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/teaching/TableDor_RelationInspecteurDiscipline.h"
#include "tests/support/school/stored/core/AideTablesStockees.h"

namespace qv {
namespace test {
namespace inspecteurs_disciplines {

class InspecteursDisciplinesStockes : public StoreTest {
 protected:
  void TearDown() override { RetablirInstanciateursNetDor(); }
};

TEST_F(InspecteursDisciplinesStockes, LeLayoutSuitLeProduitEtLaVersion) {
  EXPECT_EQ(InfoType<TypeNetRelationInspecteurDiscipline>()->FTailleStockee, 12);
  VerifierLayouts({
      {u"RELATIONINSPECTEURDISCIPLINE", PQV_VELTRAC, {10, 9}, u"TNetRelationAgentDisciplineVLTAvant11_0_0"},
      {u"RELATIONINSPECTEURDISCIPLINE", PQV_VELTRAC, {11, 5}, u"TNetRelationInspecteurDisciplineVLTAvant12_0_0"},
      {u"RELATIONINSPECTEURDISCIPLINE", PQV_VELTRAC, {12, 0}, u"TNetRelationInspecteurDiscipline"},
      {u"RELATIONINSPECTEURDISCIPLINE", PQV_KRT, {19, 9}, u""},
      {u"RELATIONINSPECTEURDISCIPLINE", PQV_DORVAN, {20, 0, 0, 0}, u"TNetRelationInspecteurDiscipline"},
  });
}

// In a PQV_VELTRAC base of version 10 or 11 the stored inspector is his agent's ident, translated
// (an agent the translator does not know leaves the inspector 0 with the reference's error); from
// version 12 the ident is the inspector's own.
TEST_F(InspecteursDisciplinesStockes, LesAgentsDesAnciennesBasesSontTraduits) {
  struct TCas {
    std::initializer_list<Byte> Version;
    Cardinal IdentStocke;
    bool Traduit;
    bool Erreur;
  };
  for (const TCas& C : {TCas{{10, 5}, 500, true, false}, TCas{{11, 2}, 500, true, false},
                        TCas{{11, 2}, 501, false, true}, TCas{{12, 0}, 7, false, false}}) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(*C.Version.begin()) << " " << C.IdentStocke);
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, C.Version);
    TypeInspecteurPedagogique I;
    Base.Xi().Table<TXiInspecteurPedagogique>()->InitialiserContenu(I);
    I.Ident = 7;
    I.Nom = u"MARTIN";
    const Cardinal Inspecteur = Base.Xi().Table<TXiInspecteurPedagogique>()->CreerArticleSansControle(I);
    TypeDiscipline D{};
    D.Ident = 8;
    D.Libelle = u"Lettres";
    const Cardinal Discipline = Base.Xi().Table<TXiDiscipline>()->CreerArticleSansControle(D);
    TDictionnaireConvertisseurs& Convertisseurs = *Base.Net().GetConvertisseurs();
    Convertisseurs.AjouterTranslateurCardinal(cTranslateurAgentVltEnInspecteur);
    Convertisseurs.AjouterTranslation(cTranslateurAgentVltEnInspecteur, 500, 7);
    TOctetsBloc O;
    if (AvecCanaris(Base)) O.C(CanariArticle);
    O.C(9).C(C.IdentStocke).C(8);
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, u"RELATIONINSPECTEURDISCIPLINE"), O.Octets(), 1, Erreur);
    EXPECT_EQ(static_cast<bool>(Erreur), C.Erreur);
    const auto& Liens = *Base.Xi().Table<TXiRelationInspecteurDiscipline>();
    const TypeRelationInspecteurDiscipline L = Liens.Lire(Liens.NumeroDeIdent(9));
    EXPECT_EQ(L.NumeroInspecteur, C.Erreur ? 0u : Inspecteur);
    EXPECT_EQ(L.NumeroDiscipline, Discipline);
  }
}

}  // namespace inspecteurs_disciplines
}  // namespace test
}  // namespace qv
