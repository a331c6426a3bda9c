// The imported teachers on a stored school base: the layout each base gets, a current record
// through a real base file, and the older 250-byte record of the timetabling product (its
// establishment translated) and of the other bases.
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/stored/people/NetTableDor_ProfesseurGEP.h"
#include "school/tables/lists/TableDor_DisciplineGEP.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/people/TableDor_ProfesseurGEP.h"
#include "tests/support/school/stored/core/AideTablesStockees.h"

namespace qv {
namespace test {
namespace {

class ProfesseursGEPStockes : public StoreTest {
 protected:
  // The older bases' members too, among them the timetabling product's establishments, whose
  // translator the older imported teachers read.
  void SetUp() override {
    StoreTest::SetUp();
    InitialiserSchoolStore();
  }
  // The establishment base of ident 5 and the national discipline of ident 13.
  static std::pair<Cardinal, Cardinal> References(TBaseXiVlt& X) {
    TypeDisciplineGEP D{};
    D.Ident = 13;
    D.Nom = u"L0100";
    return {EtablissementBaseEssai(X, 5), X.Table<TXiDisciplineGEP>()->CreerArticleSansControle(D)};
  }
};

TEST_F(ProfesseursGEPStockes, LeLayoutSuitLeProduitEtLaVersion) {
  VerifierLayouts({
      {u"PROFESSEURGEP", PQV_VELTRAC, {11, 9, 0, 0}, u""},
      {u"PROFESSEURGEP", PQV_VELTRAC, {12, 0, 0}, u""},  // three numbers stay below 12.0.0.0
      {u"PROFESSEURGEP", PQV_VELTRAC, {12, 0, 0, 0}, u"TNetProfesseurGEPDORAvant20_0_0"},
      {u"PROFESSEURGEP", PQV_VELTRAC, {20}, u"TNetProfesseurGEP"},
      {u"PROFESSEURGEP", PQV_DORVAN, {19, 9}, u""},
      {u"PROFESSEURGEP", PQV_DORVAN, {20, 0, 0, 0}, u"TNetProfesseurGEP"},
      {u"PROFESSEURGEP", PQV_KRT, {15, 9}, u"TNetProfesseurGEPKRTAvant1600"},
      {u"PROFESSEURGEP", PQV_KRT, {16}, u"TNetProfesseurGEPDORAvant20_0_0"},
      {u"PROFESSEURGEP", PQV_KRT, {21}, u"TNetProfesseurGEP"},
  });
}

// A new base file keeps an imported teacher (38 bytes and his strings' UTF-8 lengths) with his
// discipline and establishment.
TEST_F(ProfesseursGEPStockes, UneBaseFichierRelitLeProfesseurALIdentique) {
  const std::vector<TArticleStocke> Articles = {
      {u"PROFESSEURGEP", TOctetsBloc().C(CanariArticle).C(50).Chaine(u"00012345").C(13).Chaine(u"CURIE")
                             .Chaine(u"Marie").Chaine(u"MC").C(2).B(true).C(5).Octet(RP_Local).Chaine(u"ENS")
                             .Octets()},
  };
  VerifierAllerRetourFichier(
      FDossier.Fichier("profgep.vlt"), Articles, [](TBaseDorEssai&) {}, [](TBaseDorEssai& B) { References(B.Xi()); },
      [](TBaseDorEssai& Relue) {
        TBaseXiVlt& X = Relue.Xi();
        const auto& Professeurs = *X.Table<TXiProfesseurGEP>();
        const TypeProfesseurGEP P = Professeurs.Lire(Professeurs.NumeroDeIdent(50));
        EXPECT_EQ(P.Nom, u"CURIE");
        EXPECT_EQ(P.TypeRessourceProf, RP_Local);
        EXPECT_EQ(X.Table<TXiDisciplineGEP>()->Lire(P.NumeroDiscipline).Nom, u"L0100");
        EXPECT_EQ(X.Table<TXiEtablissementBase>()->Lire(P.NumeroEtablissementBase).Ident, 5u);
      });
}

// The 250-byte record: the timetabling product's names its own establishment, which the
// translator turns into the base establishment's ident (none without a pair: an error); the
// other bases name the base establishment. The national discipline is kept in both.
TEST_F(ProfesseursGEPStockes, LAncienEnregistrementDe250OctetsSeLit) {
  struct TCas {
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    Cardinal IdentEtablissement;
    bool Traduit;
    bool Erreur;
  };
  for (const TCas& C : {TCas{PQV_KRT, {15, 9}, 77, true, false}, TCas{PQV_KRT, {15, 9}, 78, true, true},
                        TCas{PQV_VELTRAC, {12, 0, 0, 0}, 5, false, false}}) {
    TBaseDorEssai Base;
    Base.Charger(C.Produit, C.Version);
    SCOPED_TRACE(StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")) + " " + std::to_string(C.IdentEtablissement));
    const auto [Etablissement, Discipline] = References(Base.Xi());
    TNetXi& Stockee = StockeeDe(Base, u"PROFESSEURGEP");
    if (C.Traduit) Stockee.GetConvertisseurs()->AjouterTranslation(u"SuppressionEtablissementKRTAvantDorvan", 77, 5);
    TOctetsBloc O;
    if (FormatEnregistrementProduit(C.Produit, Base.Net().GetVersion()).Canaris) O.C(CanariArticle);
    O.C(50);
    ChaineCourte<10>(O, u"00012345");
    O.C(13);
    ChaineCourte<16>(ChaineCourte<30>(O, u"CURIE"), u"Marie");
    ChaineCourte<5>(O, u"MC");
    O.C(2).B(true).C(C.IdentEtablissement).Octet(RP_Epp);
    ChaineCourte<50>(O, u"ENSEIGNANT");
    TRef<IErreur> Erreur;
    LireArticles(Stockee, O.Octets(), 1, Erreur);
    EXPECT_EQ(static_cast<bool>(Erreur), C.Erreur) << (Erreur ? StringVersUtf8(MessagesErreur(Erreur.get())) : "");
    const auto& Professeurs = *Base.Xi().Table<TXiProfesseurGEP>();
    const Cardinal N = Professeurs.NumeroDeIdent(50);
    ASSERT_NE(N, 0u);
    const TypeProfesseurGEP P = Professeurs.Lire(N);
    EXPECT_EQ(P.NumeroIndividu, u"00012345");
    EXPECT_EQ(P.Nom, u"CURIE");
    EXPECT_EQ(P.Prenom, u"Marie");
    EXPECT_EQ(P.Abreviation, u"MC");
    EXPECT_EQ(P.Sexe, 2u);
    EXPECT_TRUE(P.Traite);
    EXPECT_EQ(P.Fonction, u"ENSEIGNANT");
    EXPECT_EQ(P.NumeroDiscipline, Discipline);
    EXPECT_EQ(P.NumeroEtablissementBase, C.Erreur ? 0u : Etablissement);
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
