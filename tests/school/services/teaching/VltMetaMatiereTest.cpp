// The meta-subjects' lookups, and the load's clean-ups in a base built by hand: the meal-food
// relations without meal or food deleted at 10.0.0.7 (journalled), kept at 10.0.0.8, a food added
// to a meal through the service; orders 1, 2, 2
// renumbered in label order for a base from an older version, 1, 2, 3 left alone; the built-in long
// labels written again below 11.0.1.0; the establishment-LV1 and speciality-option relations
// missing a side deleted for a base from an older version, each journalled.
#include <fstream>

#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/core/config/JournauxEssai.h"
#include "school/services/teaching/VltMetaMatiere.h"
#include "school/tables/communication/TableDor_InternetAliment.h"
#include "school/tables/communication/TableDor_InternetRelationRepasAliment.h"
#include "school/tables/communication/TableDor_InternetRepas.h"
#include "school/tables/people/TableDor_LV1.h"
#include "school/tables/people/TableDor_Option.h"
#include "school/tables/people/TableDor_RelationEtablissementLV1.h"
#include "school/tables/assessment/TableDor_RelationOrientationEtablissement.h"
#include "school/tables/people/TableDor_RelationSpecialiteOption.h"
#include "school/tables/assessment/TableDor_Specialite.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"

namespace qv {
namespace test {
namespace {

class VltMetaMatiere : public BaseCourante {
 protected:
  Cardinal Meta(Cardinal AIdent, const String& ALibelle, Cardinal AOrdre = 0, const String& ALibelleLong = {}) {
    TypeMetaMatiere M{};
    M.Ident = AIdent;
    M.Libelle = ALibelle;
    M.LibelleLong = ALibelleLong;
    M.Ordre = AOrdre;
    return FBase->Table<TXiMetaMatiere>()->CreerArticleSansControle(M);
  }
  // The journal's lines naming that table.
  static size_t LignesDe(const TJournauxEssaiPublies& AJournaux, const char16_t* ATable) {
    size_t Lignes = 0;
    for (const String& E : AJournaux->FEntrees) Lignes += E.find(ATable) != String::npos;
    return Lignes;
  }
};

// Labels compared ignoring case and accents, but for the meta-subjects that impose their
// equivalent subjects, compared exactly; a missing meta-subject of the history of arts is a 0.
TEST_F(VltMetaMatiere, LesRecherchesParLibelle) {
  const Cardinal Arts = Meta(1, u"ARTS PLASTIQUES"), Histoire = Meta(2, u"HISTOIRE-GEOGRAPHIE"),
                 Latin = Meta(3, u"latin"), Grec = Meta(4, u"GREC"), A2 = Meta(5, u" niveau a2 en langue régionale ");
  TCardinalDynArray Liste{7, 7, 7, 7};
  TMetaMatiere::ListeHistoireDesArts(Liste);
  EXPECT_EQ(Liste, (TCardinalDynArray{Arts, 0, Histoire}));
  EXPECT_EQ(TMetaMatiere::GetArticleNumero(u"Histoire-Géographie"), Histoire);
  EXPECT_EQ(TMetaMatiere::GetArticleNumero(1, u"grec"), Grec);
  EXPECT_EQ(TMetaMatiere::GetArticleNumero(2, u"grec"), 0u);  // no base 2
  EXPECT_FALSE(TMetaMatiere::EstImposePourAfficherSesMatieresDEquivalence(Latin));
  EXPECT_TRUE(TMetaMatiere::EstImposePourAfficherSesMatieresDEquivalence(Grec));
  EXPECT_FALSE(TMetaMatiere::EstImposePourAfficherSesMatieresDEquivalence(99));
  EXPECT_TRUE(TMetaMatiere::EstNiveauA2LangueRegionale(A2));
  EXPECT_FALSE(TMetaMatiere::EstNiveauA2LangueRegionale(Latin));
  EXPECT_FALSE(TMetaMatiere::EstNiveauA2LangueRegionale(99));
  EXPECT_FALSE(TMetaMatiere::EstAffecteeAAuMoinsUneMatiere(Latin));
}

// Below 11.0.1.0 the two built-in meta-subjects found by their exact label get their built-in
// long label again through the service; at 11.0.1.0 they keep theirs.
TEST_F(VltMetaMatiere, LesLibellesLongsPredefinisAvant11_0_1_0) {
  const Cardinal A2 = Meta(1, u"NIVEAU A2 EN LANGUE REGIONALE", 1, u"ancien"),
                 PSE = Meta(2, u"PREVENTION SANTE ENVIRONNEMENT", 2, u"ancien"), Autre = Meta(3, u"LV1", 3, u"ancien");
  auto& Metas = *FBase->Table<TXiMetaMatiere>();
  EXPECT_EQ(TraitementMetaMatieresApresChargement(false, CreerVersion({11, 0, 1, 0})), 0);
  EXPECT_EQ(Metas.Lire(A2).LibelleLong, u"ancien");
  EXPECT_EQ(TraitementMetaMatieresApresChargement(false, CreerVersion({11, 0, 0, 9})), 2);
  EXPECT_EQ(Metas.Lire(A2).LibelleLong, u"NIVEAU A2 EN LANGUE REGIONALE");
  EXPECT_EQ(Metas.Lire(PSE).LibelleLong, u"PREVENTION SANTE ENVIRONNEMENT");
  EXPECT_EQ(Metas.Lire(Autre).LibelleLong, u"ancien");
}

// For a base from an older version, the relations missing their LV1, establishment, speciality or
// option go, each journalled; the sound ones stay; not from an older version nothing goes.
TEST_F(VltMetaMatiere, LesRelationsLV1OrientationEtSpecialiteOptionIncompletes) {
  DossierTemporaire Dossier;
  FichierLu(Dossier);
  TJournauxEssaiPublies Journaux;
  TypeLV1 Langue{};
  Langue.Ident = 1;
  const Cardinal LV1 = FBase->Table<TXiLV1>()->CreerArticleSansControle(Langue);
  TypeSpecialite Sp{};
  Sp.Ident = 2;
  const Cardinal Specialite = FBase->Table<TXiSpecialite>()->CreerArticleSansControle(Sp);
  TypeOption Op{};
  Op.Ident = 3;
  const Cardinal Option = FBase->Table<TXiOption>()->CreerArticleSansControle(Op);
  auto& LV1s = *FBase->Table<TXiRelationEtablissementLV1>();
  auto& Options = *FBase->Table<TXiRelationSpecialiteOption>();
  const auto RelationLV1 = [&](Cardinal AIdent, Cardinal ALV1) {
    TypeRelationEtablissementLV1 R{};
    R.Ident = AIdent;
    R.NumeroLV1 = ALV1;
    return LV1s.CreerArticleSansControle(R);
  };
  const auto RelationOption = [&](Cardinal AIdent, Cardinal ASpecialite, Cardinal AOption) {
    TypeRelationSpecialiteOption R{};
    R.Ident = AIdent;
    R.NumeroSpecialite = ASpecialite;
    R.NumeroOption = AOption;
    return Options.CreerArticleSansControle(R);
  };
  auto& Orientations = *FBase->Table<TXiRelationOrientationEtablissement>();
  // A link is unique per (orientation, establishment): the two incomplete ones name two orientations.
  const auto RelationOrientation = [&](Cardinal AIdent, Cardinal AEtablissement, Cardinal AOrientation = 4) {
    TypeRelationOrientationEtablissement R{};
    R.Ident = AIdent;
    R.NumeroOrientation = AOrientation;
    R.NumeroEtablissement = AEtablissement;
    return Orientations.CreerArticleSansControle(R);
  };
  const Cardinal BonneLV1 = RelationLV1(10, LV1), SansLV1 = RelationLV1(11, 0);
  const Cardinal SansEtablissement = RelationOrientation(30, 0), BonneOrientation = RelationOrientation(31, 5),
                 SansEtablissementNonPlus = RelationOrientation(32, 0, 6);
  const Cardinal BonneOption = RelationOption(20, Specialite, Option), SansSpecialite = RelationOption(21, 0, Option),
                 SansOption = RelationOption(22, Specialite, 0);
  EXPECT_EQ(NettoyerRelationsEtablissementLV1(false, FNetBase), 0);
  EXPECT_EQ(NettoyerRelationsSpecialiteOption(false, FNetBase), 0);
  EXPECT_EQ(NettoyerRelationsOrientationEtablissement(false, FNetBase), 0);
  EXPECT_EQ(LV1s.NombreArticles() + Options.NombreArticles() + Orientations.NombreArticles(), 8u);
  EXPECT_EQ(NettoyerRelationsEtablissementLV1(true, FNetBase), 1);
  EXPECT_EQ(NettoyerRelationsOrientationEtablissement(true, FNetBase), 2);
  EXPECT_FALSE(Orientations.ArticleExiste(SansEtablissement));
  EXPECT_FALSE(Orientations.ArticleExiste(SansEtablissementNonPlus));
  EXPECT_TRUE(Orientations.ArticleExiste(BonneOrientation));
  EXPECT_EQ(LignesDe(Journaux, u"RELATIONORIENTATIONETABLISSEMENT"), 2u);
  EXPECT_EQ(NettoyerRelationsSpecialiteOption(true, FNetBase), 2);
  EXPECT_TRUE(LV1s.ArticleExiste(BonneLV1));
  EXPECT_FALSE(LV1s.ArticleExiste(SansLV1));
  EXPECT_TRUE(Options.ArticleExiste(BonneOption));
  EXPECT_FALSE(Options.ArticleExiste(SansSpecialite));
  EXPECT_FALSE(Options.ArticleExiste(SansOption));
  EXPECT_EQ(LignesDe(Journaux, u"RELATIONETABLISSEMENTLV1"), 1u);
  EXPECT_EQ(LignesDe(Journaux, u"RELATIONSPECIALITEOPTION"), 2u);
}

TEST_F(VltMetaMatiere, LesRelationsRepasAlimentSansRepasOuAlimentAvant10_0_0_8) {
  DossierTemporaire Dossier;
  FichierLu(Dossier);
  TJournauxEssaiPublies Journaux;
  TypeInternetRepas Repas{};
  Repas.Ident = 5;
  const Cardinal R = FBase->Table<TXiInternetRepas>()->CreerArticleSansControle(Repas);
  TypeInternetAliment Aliment{};
  Aliment.Ident = 6;
  const Cardinal A = FBase->Table<TXiInternetAliment>()->CreerArticleSansControle(Aliment);
  auto& Relations = *FBase->Table<TXiInternetRelationRepasAliment>();
  const auto Relation = [&](Cardinal AIdent, Cardinal ARepas, Cardinal AAliment) {
    TypeInternetRelationRepasAliment X{};
    X.Ident = AIdent;
    X.NumeroInternetRepas = ARepas;
    X.NumeroInternetAliment = AAliment;
    return Relations.CreerArticleSansControle(X);
  };
  const Cardinal Bonne = Relation(10, R, A), SansRepas = Relation(11, 0, A), SansAliment = Relation(12, R, 0);
  EXPECT_EQ(NettoyerRelationsRepasAliment(CreerVersion({10, 0, 0, 8}), FNetBase), 0);
  EXPECT_EQ(Relations.NombreArticles(), 3u);
  EXPECT_EQ(NettoyerRelationsRepasAliment(CreerVersion({10, 0, 0, 7}), FNetBase), 2);
  EXPECT_TRUE(Relations.ArticleExiste(Bonne));
  EXPECT_FALSE(Relations.ArticleExiste(SansRepas));
  EXPECT_FALSE(Relations.ArticleExiste(SansAliment));
  EXPECT_EQ(LignesDe(Journaux, u"INTERNETRELATIONREPASALIMENT"), 2u);
  // A food added to a meal through the service becomes the relations' current article; a missing
  // meal, or a food the meal has already, is refused.
  Aliment.Ident = 7;
  Aliment.Nom = u"Pain";
  const Cardinal A2 = FBase->Table<TXiInternetAliment>()->CreerArticleSansControle(Aliment);
  EXPECT_TRUE(AjouterAlimentAuRepas(A2, R));
  EXPECT_EQ(Relations.NombreArticles(), 2u);
  EXPECT_EQ(Relations.Lire(Relations.Courant().NumeroArticleCourant()).NumeroInternetRepas, R);
  EXPECT_FALSE(AjouterAlimentAuRepas(A2, R + 99));
  EXPECT_FALSE(AjouterAlimentAuRepas(A, R));
  EXPECT_EQ(Relations.NombreArticles(), 2u);
}

TEST_F(VltMetaMatiere, LesOrdresRepetesRenumerotesSelonLesLibelles) {
  auto& Metas = *FBase->Table<TXiMetaMatiere>();
  const Cardinal Latin = Meta(1, u"LATIN", 1), Grec = Meta(2, u"GREC", 2), Arts = Meta(3, u"ARTS", 2);
  EXPECT_TRUE(OrdresMetaMatieresARenumeroter());
  // Not from an older version: left alone.
  EXPECT_EQ(TraitementMetaMatieresApresChargement(false), 0);
  EXPECT_EQ(Metas.Lire(Arts).Ordre, 2u);
  EXPECT_EQ(TraitementMetaMatieresApresChargement(true), 2);  // GREC keeps its 2
  EXPECT_EQ(Metas.Lire(Arts).Ordre, 1u);
  EXPECT_EQ(Metas.Lire(Grec).Ordre, 2u);
  EXPECT_EQ(Metas.Lire(Latin).Ordre, 3u);
  // 1, 2, 3: nothing to do.
  EXPECT_FALSE(OrdresMetaMatieresARenumeroter());
  EXPECT_EQ(TraitementMetaMatieresApresChargement(true), 0);
}

}  // namespace
}  // namespace test
}  // namespace qv
