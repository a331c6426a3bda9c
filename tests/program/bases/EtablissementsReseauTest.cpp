// The establishments' services reached over the network by their wire indexes on the served
// base's list: each call is done in the served base, the first one's commit ends the base file and
// reaches the other logged-in client; the zones' and the establishments' services, whose GUIDs
// differ by one digit, are two entries, each called by its own index; whether an establishment
// may be deleted is refused to a client.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/people/ServiceEtablissementBase.interface.h"
#include "school/services/people/ServiceEtablissement.interface.h"
#include "school/services/people/ServiceRelationEtablissementLV1.interface.h"
#include "school/services/people/ServiceIntegriteEtablissement.interface.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/services/lists/ServiceZone.interface.h"
#include "school/tables/assessment/TableDor_OrientationEleve.h"
#include "school/tables/people/TableDor_LV1.h"
#include "school/tables/people/TableDor_RelationEtablissementLV1.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/lists/TableDor_Zone.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/support/store/AideStore.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace {

using essai::EntreeNombresEtTextes;

class EtablissementsReseau : public essai::EcoleServieParIndiceTest {};

TEST_F(EtablissementsReseau, ChaqueServiceParSonIndiceEtLeChangementVaAuxAutresClients) {
  TRef<ITransactionBase> Preparation = NiveauPreparation();
  Cardinal Etablissement = 0, Tenu = 0, Langue = 0, Lien = 0;
  GetServiceEtablissement(Liste())->Creer(u"Collège Nord", u"0750001A", {}, Etablissement);
  GetServiceEtablissementBase(Liste())->Creer(Et_Secondaire, u"Annexe", u"", Tenu);
  TypeLV1 L;
  Xi().Table<TXiLV1>()->InitialiserContenu(L);
  L.Libelle = u"Anglais";
  Langue = Xi().Table<TXiLV1>()->Creer(L);
  GetServiceRelationEtablissementLV1(Liste())->Creer(Etablissement, Langue, Lien);
  Preparation->Valider();

  const TBytes RequeteEtablissement = Requete<IServiceEtablissement>(
      u"ModifierNom", EntreeNombresEtTextes({Ident<TXiEtablissement>(Etablissement)}, {"Collège du Nord"}));
  const Integer Zones = Xi().Table<TXiZone>()->NombreArticles();
  const std::vector<TBytes> Requetes = {
      Requete<IServiceZone>(u"Creer", EntreeNombresEtTextes({}, {"Vallee"})),
      Requete<IServiceEtablissementBase>(
          u"ModifierNumeroHebergement", EntreeNombresEtTextes({Ident<TXiEtablissementBase>(Tenu)}, {"H-12"})),
      Requete<IServiceRelationEtablissementLV1>(
          u"Supprimer", EntreeNombresEtTextes({Ident<TXiRelationEtablissementLV1>(Lien)})),
  };
  const TBytes RequeteIntegrite = Requete<IServiceIntegriteEtablissement>(
      u"EstSupprimable", EntreeNombresEtTextes({Ident<TXiEtablissement>(Etablissement)}));

  TBytes Avant, Apres, ReponseEtablissement, ReponseIntegrite;
  std::vector<TBytes> Reponses;
  TypeOrdreDecode Notification;
  AvecDeuxClients([&](essai::TDeuxClients& C) {
    Avant = test::LireOctetsFichier(FNom);
    ReponseEtablissement = C.Appeler(RequeteEtablissement);
    Apres = test::LireOctetsFichier(FNom);
    Notification = C.Notification();
    for (const TBytes& R : Requetes) Reponses.push_back(C.Appeler(R));
    ReponseIntegrite = C.Appeler(RequeteIntegrite);
  });
  EXPECT_FALSE(essai::ReponseException(ReponseEtablissement));
  EXPECT_EQ(Xi().Table<TXiEtablissement>()->Lire(Etablissement).Nom, u"Collège du Nord");
  ASSERT_GT(Apres.size(), Avant.size());
  EXPECT_TRUE(std::equal(Avant.begin(), Avant.end(), Apres.begin()));
  EXPECT_FALSE(Notification.Donnees.empty());

  ASSERT_EQ(Reponses.size(), Requetes.size());
  for (size_t N = 0; N < Reponses.size(); ++N) EXPECT_FALSE(essai::ReponseException(Reponses[N])) << "call " << N;
  EXPECT_EQ(Xi().Table<TXiZone>()->NombreArticles(), Zones + 1);
  EXPECT_EQ(Xi().Table<TXiEtablissementBase>()->Lire(Tenu).NumeroHebergement, u"H-12");
  EXPECT_FALSE(Xi().Table<TXiRelationEtablissementLV1>()->ArticleExiste(Lien));
  EXPECT_TRUE(essai::ReponseException(ReponseIntegrite));

  // Two services, two entries: the zones' service is not the establishments'.
  ASSERT_TRUE(Liste()->ProxyRecense(IServiceZone::IID));
  ASSERT_TRUE(Liste()->ProxyRecense(IServiceEtablissement::IID));
  EXPECT_NE(Liste()->GetProxy(IServiceZone::IID).get(), Liste()->GetProxy(IServiceEtablissement::IID).get());
  EXPECT_TRUE(Supports<IServiceZone>(Liste()->GetService(IServiceZone::IID)));
  EXPECT_FALSE(Supports<IServiceZone>(Liste()->GetService(IServiceEtablissement::IID)));

  // On the served base's list, a zone's deletion takes it out of the students' orientation
  // entries naming it, which keep the rest.
  Cardinal Zone = 0;
  TRef<ITransactionBase> Suppression = NiveauPreparation();
  GetServiceZone(Liste())->Creer(u"Nord", Zone);
  TypeEleve Eleve{};
  Eleve.Ident = 900;
  Eleve.Nom = u"ELEVE";
  const Cardinal NumeroEleve = test::TableEleves(Xi())->CreerArticleSansControle(Eleve);
  const Cardinal Choix = CreerArticleVide(Xi().Table<TXiOrientationEleve>(), [&](TypeOrientationEleve& O) {
    O.NumeroEleve = NumeroEleve;
    O.Ordre = 1;
    O.NumeroZone = Zone;
    O.NumeroEtablissement = Etablissement;
  });
  GetServiceZone(Liste())->Supprimer(Zone, false);
  Suppression->Valider();
  EXPECT_FALSE(Xi().Table<TXiZone>()->ArticleExiste(Zone));
  EXPECT_EQ(Xi().Table<TXiOrientationEleve>()->Lire(Choix).NumeroZone, 0u);
  EXPECT_EQ(Xi().Table<TXiOrientationEleve>()->Lire(Choix).NumeroEtablissement, Etablissement);
}

}  // namespace
}  // namespace qv
