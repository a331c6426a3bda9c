// The load's clean-ups of the meal-food relations and the meta-subjects' orders in a base built
// by hand: the relations without meal or food deleted at 10.0.0.7 (journalled), kept at 10.0.0.8;
// orders 1, 2, 2 renumbered in label order for a base from an older version, 1, 2, 3 left alone.
#include <fstream>

#include "tests/school/helpers/AideBaseCourante.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/core/config/JournauxEssai.h"
#include "school/helpers/VltMetaMatiere.h"
#include "school/tables/contacts/TableDor_InternetAliment.h"
#include "school/tables/contacts/TableDor_InternetRelationRepasAliment.h"
#include "school/tables/contacts/TableDor_InternetRepas.h"
#include "school/tables/core/TableDor_MetaMatiere.h"

namespace qv {
namespace test {
namespace {

using VltMetaMatiere = BaseCourante;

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
  size_t Lignes = 0;
  for (const String& E : Journaux->FEntrees) Lignes += E.find(u"INTERNETRELATIONREPASALIMENT") != String::npos;
  EXPECT_EQ(Lignes, 2u);
}

TEST_F(VltMetaMatiere, LesOrdresRepetesRenumerotesSelonLesLibelles) {
  auto& Metas = *FBase->Table<TXiMetaMatiere>();
  const auto Meta = [&](Cardinal AIdent, const char16_t* ALibelle, Cardinal AOrdre) {
    TypeMetaMatiere M{};
    M.Ident = AIdent;
    M.Libelle = ALibelle;
    M.Ordre = AOrdre;
    return Metas.CreerArticleSansControle(M);
  };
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
