// The hour weightings, first modern languages, options and establishments' language links on a
// stored school base: the layout each base gets, the current records as their byte fixtures
// through a whole base file, the older records from their hand-built bytes (an older link's host
// establishment through its translator, or 0 with its error), and the built-in weightings.
#include "tests/support/school/stored/core/AideTablesStockees.h"

#include "school/stored/people/NetTableDor_LV1.h"
#include "school/stored/people/NetTableDor_Option.h"
#include "school/stored/teaching/NetTableDor_Ponderation.h"
#include "school/stored/people/NetTableDor_RelationEtablissementLV1.h"
#include "school/tables/people/TableDor_LV1.h"
#include "school/tables/people/TableDor_Option.h"
#include "school/tables/people/TableDor_RelationEtablissementLV1.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "tests/support/school/stored/core/ServicesConversionRefuses.h"

namespace qv {
namespace test {
namespace {

// These tests build school bases at chosen products and versions, feed them stored records made
// byte by byte, and compare the in-memory articles that result. A stored record names its own
// article and the ones it points to by ident, while the in-memory link holds article numbers, so
// the checks turn one into the other with NumeroDeIdent. Referenced articles are created before
// the records that name them are read. The last test reads no records and checks the weightings a
// base receives at initialisation.
class PonderationsLanguesOptionsStockees : public StoreTest {
 protected:
  // GoogleTest runs this after every test of the fixture, even one stopped by a failed ASSERT, so
  // a test cannot leave its setup to the next one.
  void TearDown() override { RetablirInstanciateursNetDor(); }
  // Returns the number of the new article, not the ident it was given; callers compare that number
  // with what a link holds. Being static, it can be called from the captureless lambdas below.
  // Ident 3 gives the name "Lycée 3".
  static Cardinal Etablissement(TBaseDorEssai& B, Cardinal AIdent) {
    TypeEtablissement E{};
    E.Ident = AIdent;
    E.Nom = u"Lycée " + IntToStr(static_cast<Integer>(AIdent));
    return B.Xi().Table<TXiEtablissement>()->CreerArticleSansControle(E);
  }
};

TEST_F(PonderationsLanguesOptionsStockees, LeLayoutSuitLeProduitEtLaVersion) {
  // Sizes are packed and leave out the article marker. A weighting is 4 + 8 + 8 + 1 = 21 bytes; a
  // current option is an ident plus three 4-byte string fields, 16. The older wide texts take 26
  // bytes each, hence 4 + 26 = 30 for a language and 4 + 3 * 26 = 82 for an option. The three link
  // layouts are all 12 bytes, so size cannot tell them apart and only the names checked next do.
  const std::pair<Integer, Integer> Tailles[] = {
      {InfoType<TypeNetPonderation>()->FTailleStockee, 21},
      {InfoType<TypeNetLV1>()->FTailleStockee, 8},
      {InfoType<TypeNetLV1DorAvant2000>()->FTailleStockee, 30},
      {InfoType<TypeNetLV1VLTAvant11_0_0>()->FTailleStockee, 20},
      {InfoType<TypeNetOption>()->FTailleStockee, 16},
      {InfoType<TypeNetOptionDorAvant2000>()->FTailleStockee, 82},
      {InfoType<TypeNetOptionVLTAvant11_0_0>()->FTailleStockee, 44},
      {InfoType<TypeNetRelationEtablissementLV1>()->FTailleStockee, 12},
      {InfoType<TypeNetRelationEtablissementAccueilLV1VLTAvant11_0_0>()->FTailleStockee, 12},
      {InfoType<TypeNetRelationEtablissementAccueilLV1VLTAvant12_0_0>()->FTailleStockee, 12}};
  for (const auto& [Obtenue, Attendue] : Tailles) EXPECT_EQ(Obtenue, Attendue);

  // The cases sit around the versions where a layout changes. The number of parts in a version
  // counts: for PQV_DORVAN, LV1 has no layout name at {20} but has TNetLV1 at {20, 0, 0, 0}, so
  // the short form ranks below the long one. Shortening or padding a version here can move a case
  // across its limit.
  VerifierLayouts({
      {u"PONDERATION", PQV_VELTRAC, {11, 5}, u""},
      {u"PONDERATION", PQV_VELTRAC, {12, 0, 0, 0}, u"TNetPonderation"},
      {u"PONDERATION", PQV_DORVAN, {19}, u""},
      {u"PONDERATION", PQV_KRT, {9}, u"TNetPonderation"},
      {u"LV1", PQV_VELTRAC, {10, 5}, u"TNetLV1VLTAvant11_0_0"},
      {u"LV1", PQV_VELTRAC, {11, 0, 0}, u"TNetLV1DorAvant2000"},
      {u"LV1", PQV_KRT, {15, 5}, u""},
      {u"LV1", PQV_KRT, {16, 0, 0, 0}, u"TNetLV1DorAvant2000"},
      {u"LV1", PQV_DORVAN, {20}, u""},
      {u"LV1", PQV_DORVAN, {20, 0, 0, 0}, u"TNetLV1"},
      {u"OPTION", PQV_VELTRAC, {10, 5}, u"TNetOptionVLTAvant11_0_0"},
      {u"OPTION", PQV_VELTRAC, {19}, u"TNetOptionDorAvant2000"},
      {u"OPTION", PQV_VELTRAC, {21}, u"TNetOption"},
      {u"RELATIONETABLISSEMENTLV1", PQV_VELTRAC, {10, 5}, u"TNetRelationEtablissementAccueilLV1VLTAvant11_0_0"},
      {u"RELATIONETABLISSEMENTLV1", PQV_VELTRAC, {11, 5}, u"TNetRelationEtablissementAccueilLV1VLTAvant12_0_0"},
      {u"RELATIONETABLISSEMENTLV1", PQV_VELTRAC, {12}, u"TNetRelationEtablissementLV1"},
      {u"RELATIONETABLISSEMENTLV1", PQV_KRT, {19}, u""},
      {u"RELATIONETABLISSEMENTLV1", PQV_KRT, {20, 0, 0, 0}, u"TNetRelationEtablissementLV1"},
  });
}

// One article of each table in a base file written whole and opened again; the link's
// establishment and language found again by their idents.
TEST_F(PonderationsLanguesOptionsStockees, UneBaseFichierRelitChaqueArticleALIdentique) {
  RecenserIdentsEssai<TXiEtablissement>(u"ETABLISSEMENT");
  // The link of ident 8 points to establishment 3 and language 6. The language is in this list,
  // but the establishment is not, so the callback below has to create it in the base.
  const std::vector<TArticleStocke> Articles = {
      {u"PONDERATION", TOctetsBloc().C(CanariArticle).C(5).D(45).D(60).B(true).Octets()},
      {u"LV1", TOctetsBloc().C(CanariArticle).C(6).Chaine(u"Anglais").Octets()},
      {u"OPTION", TOctetsBloc().C(CanariArticle).C(7).Chaine(u"Latin").Chaine(u"Grec").Chaine(u"").Octets()},
      {u"RELATIONETABLISSEMENTLV1", TOctetsBloc().C(CanariArticle).C(8).C(3).C(6).Octets()},
  };
  VerifierAllerRetourFichier(
      FDossier.Fichier("langues.vlt"), Articles, [](TBaseDorEssai&) {},
      [](TBaseDorEssai& B) { EXPECT_NE(Etablissement(B, 3), 0u); },
      [](TBaseDorEssai& R) {
        EXPECT_EQ(LuParIdent<TXiPonderation>(R, 5), (TypePonderation{5, 45, 60, true}));
        EXPECT_EQ(LuParIdent<TXiLV1>(R, 6).Libelle, u"Anglais");
        EXPECT_EQ(LuParIdent<TXiOption>(R, 7), (TypeOption{7, u"Latin", u"Grec", u""}));
        const TypeRelationEtablissementLV1 Lien = LuParIdent<TXiRelationEtablissementLV1>(R, 8);
        // The expected values are looked up in the reopened base, because the link must hold the
        // article numbers of that base and not the idents 3 and 6 found in its bytes.
        EXPECT_EQ(Lien.NumeroEtablissement, R.Xi().Table<TXiEtablissement>()->NumeroDeIdent(3));
        EXPECT_EQ(Lien.NumeroLV1, R.Xi().Table<TXiLV1>()->NumeroDeIdent(6));
      });
}

// This product's languages and options below 11 (raw, ANSI short texts) and every other base's
// below 20 (wide short texts).
TEST_F(PonderationsLanguesOptionsStockees, LesAnciennesLanguesEtOptionsSontConverties) {
  // The first turn uses PQV_VELTRAC 10.5 with one-byte texts, the second PQV_KRT 17 with wide
  // ones. Both must end in the same articles, so the expectations after the reads are shared.
  for (const bool Ansi : {true, false}) {
    SCOPED_TRACE(Ansi);
    TBaseDorEssai Base;
    if (Ansi)
      Base.Charger(PQV_VELTRAC, {10, 5});
    else
      Base.Charger(PQV_KRT, {17});
    TOctetsBloc Langue, Option;
    // The comma operator puts both calls under the condition. The base at 10.5 has no article
    // marker, so its record starts directly with the ident; a marker there would shift every field
    // by 4 bytes.
    if (!Ansi) Langue.C(CanariArticle), Option.C(CanariArticle);
    Langue.C(4);
    Option.C(5);
    if (Ansi) {
      // Each ANSI text takes one length byte plus its capacity: 4 + 16 = 20 bytes for the language
      // and 4 + 13 + 13 + 14 = 44 for the option, the sizes expected of these layouts. The third
      // option text has a capacity of 13, unlike the other two.
      ChaineCourteAnsi<15>(Langue, u"Allemand");
      ChaineCourteAnsi<12>(Option, u"Européenne");
      ChaineCourteAnsi<12>(Option, u"Anglais");
      ChaineCourteAnsi<13>(Option, u"Section int.");
    } else {
      // "Section int." has exactly 12 characters and so fills its field, which checks that a text
      // at full capacity is read without losing its end.
      ChaineCourte<12>(Langue, u"Allemand");
      ChaineCourte<12>(Option, u"Européenne");
      ChaineCourte<12>(Option, u"Anglais");
      ChaineCourte<12>(Option, u"Section int.");
    }
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, u"LV1"), Langue.Octets(), 1, Erreur);
    LireArticles(StockeeDe(Base, u"OPTION"), Option.Octets(), 1, Erreur);
    EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesDe(Erreur));
    EXPECT_EQ(LuParIdent<TXiLV1>(Base, 4).Libelle, u"Allemand");
    EXPECT_EQ(LuParIdent<TXiOption>(Base, 5), (TypeOption{5, u"Européenne", u"Anglais", u"Section int."}));
  }
}

// An older link names a host establishment: without the translator of the older host
// establishments it reads establishment 0 with its error and is kept; with it, the establishment
// it gives.
TEST_F(PonderationsLanguesOptionsStockees, UnAncienLienPasseParLeTraducteurDesEtablissementsDAccueil) {
  for (const bool AvecTraducteur : {false, true}) {
    SCOPED_TRACE(AvecTraducteur);
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {11, 5});
    const Cardinal Lycee = Etablissement(Base, 3);
    const Cardinal Anglais = Base.Xi().Table<TXiLV1>()->CreerArticleSansControle(TypeLV1{6, u"Anglais"});
    TNetXi& Liens = StockeeDe(Base, u"RELATIONETABLISSEMENTLV1");
    ASSERT_NE(Liens.GetConvertisseurs(), nullptr);
    if (AvecTraducteur) {
      // The translator is added under its name first, then given its pair, and both come before
      // the read that needs them. The pair turns the stored host ident 90 into 3, the ident of the
      // establishment created above.
      Liens.GetConvertisseurs()->AjouterTranslateurCardinal(cTranslateurEtablissementAccueilAvantDorvan);
      Liens.GetConvertisseurs()->AjouterTranslation(cTranslateurEtablissementAccueilAvantDorvan, 90, 3);
    }
    TRef<IErreur> Erreur;
    // Ident 90 belongs to no establishment created here, so the link can reach the Lycée only
    // through the translation. Language 6 needs none and must be resolved in both turns.
    LireArticles(Liens, TOctetsBloc().C(CanariArticle).C(8).C(90).C(6).Octets(), 1, Erreur);
    EXPECT_EQ(static_cast<bool>(Erreur), !AvecTraducteur) << StringVersUtf8(MessagesDe(Erreur));
    if (!AvecTraducteur) {
      // The message names ident 0 and not the stored 90: without a translator, the lookup that
      // fails is made on 0.
      EXPECT_NE(MessagesDe(Erreur).find(u"IDENT = 0"), String::npos) << StringVersUtf8(MessagesDe(Erreur));
    }
    const TypeRelationEtablissementLV1 Lien = LuParIdent<TXiRelationEtablissementLV1>(Base, 8);
    EXPECT_EQ(Lien.NumeroEtablissement, AvecTraducteur ? Lycee : 0u);
    // The language is right even when the establishment is 0, so one unresolved reference costs
    // the link neither its article nor its other reference.
    EXPECT_EQ(Lien.NumeroLV1, Anglais);
  }
}

// A new base gets the main weighting 60/60 and the protected 50/60, once; a read-only base
// gets none; a weighting 60/60 of the base's own is found again.
TEST_F(PonderationsLanguesOptionsStockees, LesPonderationsPredefiniesSontTrouveesOuCreees) {
  for (const bool LectureSeule : {false, true}) {
    SCOPED_TRACE(LectureSeule);
    TPublicationServicesConversion<TServicesConversionRefuses> Services;
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {21, 0, 0, 15});
    auto& Ponderations = *Base.Xi().Table<TXiPonderation>();
    // The second pass shows that initialising again adds nothing: the count stays at 2, or at 0
    // for a read-only base.
    for (int Passage = 0; Passage < 2; ++Passage)
      Base.Xi().InitialiserArticlesInitiaux(&TXiPonderation::Classe(), LectureSeule);
    if (LectureSeule) {
      EXPECT_EQ(Ponderations.NombreArticles(), 0u);
      EXPECT_EQ(Ponderations.NumeroPonderationPrincipale(), 0u);
      continue;
    }
    EXPECT_EQ(Ponderations.NombreArticles(), 2u);
    const Cardinal Principale = Ponderations.NumeroPonderationPrincipale();
    ASSERT_NE(Principale, 0u);
    // The expected ident is taken from the table, so the test does not depend on which ident the
    // new weighting receives.
    EXPECT_EQ(Ponderations.Lire(Principale), (TypePonderation{Ponderations.IdentDeNumero(Principale), 60, 60, false}));
    EXPECT_FALSE(Ponderations.EstModifiable(Principale));
    // The protected weighting is found through the numerator and denominator index, with 50 and 60
    // as the key and 0 as ident since its own is not known here.
    const Cardinal Protegee = Ponderations.NumeroDeCle(Ponderations.FIndexNumerateurDenominateur, TypePonderation{0, 50, 60, false});
    ASSERT_NE(Protegee, 0u);
    EXPECT_TRUE(Ponderations.EstPonderationProtegee(Protegee));
    // The two built-in weightings differ in their rights: the main one cannot be modified, while
    // the protected one can be modified but not deleted.
    EXPECT_TRUE(Ponderations.EstModifiable(Protegee));
    EXPECT_FALSE(Ponderations.EstSupprimable(Protegee));
  }

  TPublicationServicesConversion<TServicesConversionRefuses> Services;
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21, 0, 0, 15});
  auto& Ponderations = *Base.Xi().Table<TXiPonderation>();
  // The base's own 60/60 has ident 9 and a last field of true, where the built-in one has false.
  // It is still taken as the main weighting, so that field does not prevent the match.
  const Cardinal Sienne = Ponderations.CreerArticleSansControle(TypePonderation{9, 60, 60, true});
  Base.Xi().InitialiserArticlesInitiaux(&TXiPonderation::Classe(), false);
  EXPECT_EQ(Ponderations.NumeroPonderationPrincipale(), Sienne);
  // The two articles are the base's own 60/60 and the 50/60 added by the initialisation; a count
  // of 3 would mean that 60/60 had been created a second time.
  EXPECT_EQ(Ponderations.NombreArticles(), 2u);
}

}  // namespace
}  // namespace test
}  // namespace qv
