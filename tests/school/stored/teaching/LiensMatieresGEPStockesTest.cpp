// The links of subjects to national subjects and of national subjects to national curricula on
// a stored school base: the layout each base gets, the current records read and written back
// byte for byte, and this product's older subject-curriculum links, which make no article when
// read and become national links once the base is read.
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/teaching/NetTableDor_MEF.h"
#include "school/stored/timetable/NetTableDor_RelationMatiereMEFGEP.h"
#include "school/stored/timetable/NetTableDor_RelationMatiereMatiereGEP.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/lists/TableDor_MEFGEP.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MatiereGEP.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEFGEP.h"
#include "school/tables/timetable/TableDor_RelationMatiereMatiereGEP.h"
#include "tests/support/school/stored/core/AideTablesStockees.h"

namespace qv {
namespace test {
namespace {

class LiensMatieresGEPStockes : public StoreTest {
 protected:
  static Cardinal MEF(TBaseDorEssai& B, Cardinal AIdent, const String& ACode, Cardinal AMEFGEP = 0) {
    return ArticleEssai<TXiMEF>(B, AIdent, [&](TypeMEF& M) {
      M.Code = ACode;
      M.Code2 = u"1000";
      M.Matricule = u"M" + ACode;
      M.Libelle = u"L" + ACode;
      M.LibelleLong = u"Libellé long " + ACode;
      M.NumeroMEFGEP = AMEFGEP;
    });
  }
  // An older link: its 13 bytes (16 below 11, the last three of padding), after the canary
  // when the base's records carry one.
  static TBytes Ancien(TBaseDorEssai& B, Cardinal AIdent, Cardinal AMatiere, Cardinal AMEF,
                       TypeModaliteDElection AModalite) {
    TOctetsBloc O;
    if (FormatEnregistrementProduit(PQV_VELTRAC, B.Net().GetVersion()).Canaris) O.C(CanariArticle);
    O.C(AIdent).C(AMatiere).C(AMEF).Octet(static_cast<Byte>(AModalite));
    if (B.Net().GetVersion().Numeros[0] < 11) O.Octet(0).Octet(0).Octet(0);
    return O.Octets();
  }
  static TConvertisseurRelationMatiereMEFVLTAvantDorvan* ConversionDe(TBaseDorEssai& B) {
    return ConvertisseurAvantDorvan<TConvertisseurRelationMatiereMEFVLTAvantDorvan>(
        StockeeDe(B, u"RELATIONMATIEREMEFGEP").GetConvertisseurs(), CNomConvertisseurRelationMatiereMEFVLT);
  }
};

TEST_F(LiensMatieresGEPStockes, LeLayoutSuitLeProduitEtLaVersion) {
  EXPECT_EQ(InfoType<TypeNetRelationMatiereMatiereGEP>()->FTailleStockee, 20);
  EXPECT_EQ(InfoType<TypeNetRelationMatiereMatiereGEPDorAvant20_0_0>()->FTailleStockee, 40);
  EXPECT_EQ(InfoType<TypeNetRelationMatiereMEFGEP>()->FTailleStockee, 29);
  EXPECT_EQ(InfoType<TypeNetRelationMatiereMEFVLTAvant11_0_0>()->FTailleStockee, 16);
  EXPECT_EQ(InfoType<TypeNetRelationMatiereMEFVLTAvant12_0_0>()->FTailleStockee, 13);
  EXPECT_EQ(InfoType<TypeNetRelationMatiereMEFVLTAvantDorvan>()->FTailleStockee, 13);
  VerifierLayouts({
      {u"RELATIONMATIEREMATIEREGEP", PQV_VELTRAC, {11, 5}, u""},
      {u"RELATIONMATIEREMATIEREGEP", PQV_VELTRAC, {12, 0, 0, 0}, u"TNetRelationMatiereMatiereGEPDorAvant20_0_0"},
      {u"RELATIONMATIEREMATIEREGEP", PQV_KRT, {19}, u"TNetRelationMatiereMatiereGEPDorAvant20_0_0"},
      {u"RELATIONMATIEREMATIEREGEP", PQV_KRT, {20, 0, 0, 0}, u"TNetRelationMatiereMatiereGEP"},
      {u"RELATIONMATIEREMATIEREGEP", PQV_DORVAN, {19}, u""},
      {u"RELATIONMATIEREMEFGEP", PQV_VELTRAC, {10, 5}, u"TNetRelationMatiereMEFVLTAvant11_0_0"},
      {u"RELATIONMATIEREMEFGEP", PQV_VELTRAC, {11, 5}, u"TNetRelationMatiereMEFVLTAvant12_0_0"},
      {u"RELATIONMATIEREMEFGEP", PQV_VELTRAC, {19}, u"TNetRelationMatiereMEFVLTAvantDorvan"},
      {u"RELATIONMATIEREMEFGEP", PQV_VELTRAC, {21}, u"TNetRelationMatiereMEFGEP"},
      {u"RELATIONMATIEREMEFGEP", PQV_KRT, {10}, u"TNetRelationMatiereMEFGEP"},
      {u"RELATIONMATIEREMEFGEP", PQV_DORVAN, {19}, u""},
  });
}

// A subject's link to a national subject (20 bytes, then one without national subject, which the
// table allows) and a national subject's link to a national curriculum (29 bytes).
TEST_F(LiensMatieresGEPStockes, LesEnregistrementsCourantsFontLAllerRetour) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  ArticleEssai<TXiMatiere>(Base, 20, [](auto&) {});
  ArticleEssai<TXiMatiereGEP>(Base, 100, [](auto&) {});
  ArticleEssai<TXiMEFGEP>(Base, 40, [](auto&) {});
  VerifierArticlesReecrits(
      Base, {{u"RELATIONMATIEREMATIEREGEP",
              TOctetsBloc().C(CanariArticle).C(1).C(20).C(100).Chaine(u"030201").Chaine(u"ANGLAI").Octets()},
             {u"RELATIONMATIEREMATIEREGEP", TOctetsBloc().C(CanariArticle).C(2).C(20).C(0).Chaine(u"").Chaine(u"").Octets()},
             {u"RELATIONMATIEREMEFGEP",
              TOctetsBloc().C(CanariArticle).C(3).C(100).C(40).C(3).C(2).C(4).C(1).Octet(Obligatoire).Octets()}});
  const TypeRelationMatiereMEFGEP L = LuParIdent<TXiRelationMatiereMEFGEP>(Base, 3);
  EXPECT_EQ(L.NumeroMatiereGEP, Base.Xi().Table<TXiMatiereGEP>()->NumeroDeIdent(100));
  EXPECT_EQ(L.NumeroMEFGEP, Base.Xi().Table<TXiMEFGEP>()->NumeroDeIdent(40));
  EXPECT_EQ(L.DureeMaximum, 4u);
  EXPECT_EQ(LuParIdent<TXiRelationMatiereMatiereGEP>(Base, 1).CodeMatiereGEP, u"030201");
}

// This product's base at 12: each older link kept when read, none an article; a link naming an
// unknown subject dropped with its error. Once converted: a subject without national subject of
// the main establishment makes nothing; a curriculum without national curriculum gets one (its
// five texts) recorded in it; one with one links to it; a link made twice is rolled back alone.
TEST_F(LiensMatieresGEPStockes, LesAnciensLiensDeviennentDesLiensNationaux) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {12});
  TBaseXiVlt& X = Base.Xi();
  const Cardinal Principal = EtablissementBaseEssai(X, 5);
  const Cardinal Anglais = ArticleEssai<TXiMatiere>(Base, 20, [](TypeMatiere& M) { M.Libelle = u"Anglais"; });
  // Without national subject.
  ASSERT_NE(ArticleEssai<TXiMatiere>(Base, 21, [](TypeMatiere& M) { M.Libelle = u"Latin"; }), 0u);
  const Cardinal Nationale =
      ArticleEssai<TXiMatiereGEP>(Base, 100, [&](TypeMatiereGEP& M) { M.NumeroEtablissementBase = Principal; });
  ArticleEssai<TXiRelationMatiereMatiereGEP>(Base, 1, [&](TypeRelationMatiereMatiereGEP& L) {
    L.NumeroMatiere = Anglais;
    L.NumeroMatiereGEP = Nationale;
  });
  const Cardinal NationalExistant = ArticleEssai<TXiMEFGEP>(Base, 40, [](TypeMEFGEP& M) { M.Code = u"9999"; });
  const Cardinal Sixieme = MEF(Base, 30, u"2111");
  MEF(Base, 31, u"2112", NationalExistant);
  TRef<IErreur> Erreur;
  TOctetsBloc Octets;
  for (const TBytes& B : {Ancien(Base, 1, 20, 30, Obligatoire), Ancien(Base, 2, 21, 31, Obligatoire),
                          Ancien(Base, 3, 20, 31, Sans), Ancien(Base, 4, 20, 30, Obligatoire)})
    Octets.Brut(B);
  LireArticles(StockeeDe(Base, u"RELATIONMATIEREMEFGEP"), Octets.Octets(), 4, Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesDe(Erreur));
  TRef<IErreur> Inconnue;
  LireArticles(StockeeDe(Base, u"RELATIONMATIEREMEFGEP"), Ancien(Base, 5, 99, 30, Sans), 1, Inconnue);
  EXPECT_NE(MessagesDe(Inconnue), u"");
  const auto& Liens = *X.Table<TXiRelationMatiereMEFGEP>();
  EXPECT_EQ(Liens.NombreArticles(), 0u);
  auto* Conversion = ConversionDe(Base);
  ASSERT_NE(Conversion, nullptr);
  EXPECT_EQ(Conversion->Relations().size(), 4u);

  const Cardinal NationauxAvant = X.Table<TXiMEFGEP>()->NombreArticles();
  Conversion->TraiterPostLecture();
  EXPECT_EQ(Liens.NombreArticles(), 2u);
  ASSERT_EQ(X.Table<TXiMEFGEP>()->NombreArticles(), NationauxAvant + 1);
  const TypeMEF M = X.Table<TXiMEF>()->Lire(Sixieme);
  ASSERT_NE(M.NumeroMEFGEP, 0u);
  const TypeMEFGEP N = X.Table<TXiMEFGEP>()->Lire(M.NumeroMEFGEP);
  EXPECT_EQ(N.Code, u"2111");
  EXPECT_EQ(N.Code2, u"1000");
  EXPECT_EQ(N.Matricule, u"M2111");
  EXPECT_EQ(N.Libelle, u"L2111");
  EXPECT_EQ(N.LibelleLong, u"Libellé long 2111");
  EXPECT_NE(Liens.ChercherRelation(Nationale, M.NumeroMEFGEP, Obligatoire), 0u);
  EXPECT_NE(Liens.ChercherRelation(Nationale, NationalExistant, Sans), 0u);
}

// Below 12 the curriculum is named by its ident before the curricula were merged: the
// translator the curricula fill gives the one kept (below 11 the record has three bytes more).
TEST_F(LiensMatieresGEPStockes, AvantDouzeLeCursusPasseParSaTraduction) {
  for (const std::initializer_list<Byte> Version : {std::initializer_list<Byte>{11, 5}, {10, 5}}) {
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, Version);
    SCOPED_TRACE(StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")));
    ArticleEssai<TXiMatiere>(Base, 20, [](auto&) {});
    const Cardinal Sixieme = MEF(Base, 30, u"2111");
    TDictionnaireConvertisseurs& C = *StockeeDe(Base, u"RELATIONMATIEREMEFGEP").GetConvertisseurs();
    if (!C.Get(cTranslateurMEFVltAvant12)) C.AjouterTranslateurCardinal(cTranslateurMEFVltAvant12);
    C.AjouterTranslation(cTranslateurMEFVltAvant12, 77, 30);
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, u"RELATIONMATIEREMEFGEP"), Ancien(Base, 1, 20, 77, Obligatoire), 1, Erreur);
    EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesDe(Erreur));
    auto* Conversion = ConversionDe(Base);
    ASSERT_NE(Conversion, nullptr);
    ASSERT_EQ(Conversion->Relations().size(), 1u);
    EXPECT_EQ(Conversion->Relations()[0].NoMEF, Sixieme);
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
