// The idle-time collection of the staging tables of the calling thread.
#include <gtest/gtest.h>

#include "imports/national/kernel/ServiceCollectables.h"
#include "imports/national/kernel/TableIndexee.h"

namespace qv {
namespace essais_service_collectables {

#define QV_PROPRIETES_TArticleCollecte(P) P(0, Integer, Code, true, true, RSR_ValeurParDefaut)
class TArticleCollecte : public TArticle {
  QV_ARTICLE(TArticleCollecte, TArticle)
};
QV_DEFINIR_CLASSE(TArticleCollecte, TArticle)

TEST(ServiceCollectables, TablesDuThreadCollecteesAuRepos) {
  TBase Base(u"essai", false);
  TTable& T = *Base.CreerTable(ClasseArticleDe<TArticleCollecte>());
  TTable* Libre = Base.CreerTable(ClasseArticleDe<TArticleCollecte>());
  for (int I = 0; I < 3; ++I) T.AllouerArticle();
  const TRef<IInterface> Table(T.InscriptionCollecte());

  // A table joins at construction, once; an object that is not collectable is refused.
  EXPECT_FALSE(TSingletonCollectables::Ajouter(Table));
  auto Tracable = CreerPossede<TCustomTracable>();
  EXPECT_FALSE(TSingletonCollectables::Ajouter(TRef<IInterface>(static_cast<ITracable*>(Tracable.get()))));
  EXPECT_FALSE(TSingletonCollectables::Enlever(TRef<IInterface>(static_cast<ITracable*>(Tracable.get()))));

  const TRef<ICollectable> Service = Supports<ICollectable>(TSingletonCollectables::GetService(false));
  ASSERT_TRUE(Service);
  EXPECT_EQ(Service->GetOptionsCollecte(), TypeOptionsCollecte{OC_Globale});
  EXPECT_TRUE(Service->GetCollecteActive());
  TRef<IErreur> Erreur;
  Service->Collecter({OC_AvecDestruction}, Erreur);  // no option in common: nothing
  EXPECT_EQ(T.GetChamp(0)->Valeurs().GetTaille(), 100);

  // A table freed before the idle moment is no longer collected.
  delete Libre;
  TServicesApplication::Invoquer(TServicesApplication::S_Defaut);
  EXPECT_EQ(T.GetChamp(0)->Valeurs().GetTaille(), 3);

  EXPECT_TRUE(TSingletonCollectables::Enlever(Table));
  EXPECT_FALSE(TSingletonCollectables::Enlever(Table));
  T.AllouerArticle();
  TServicesApplication::Invoquer(TServicesApplication::S_Defaut);
  EXPECT_EQ(T.GetChamp(0)->Valeurs().GetTaille(), 103);  // out of the list: left alone
  EXPECT_TRUE(TSingletonCollectables::Ajouter(Table));
}

}  // namespace essais_service_collectables
}  // namespace qv
