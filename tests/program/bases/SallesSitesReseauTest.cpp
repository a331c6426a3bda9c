// The rooms, room groups, national-file rooms, sites, travel times and zones reached over the
// network by their wire indexes on the served base's list: each call is done in the served base
// and reaches the other logged-in client; a room's deletion sent as a dry run leaves the base and
// its file as they were.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/timetable/ServiceRelationSalles.interface.h"
#include "school/services/timetable/ServiceSalle.interface.h"
#include "school/services/timetable/ServiceSalleGEP.interface.h"
#include "school/services/lists/ServiceSite.interface.h"
#include "school/services/teaching/ServiceTrajetSite.interface.h"
#include "school/services/lists/ServiceZone.interface.h"
#include "school/tables/lists/TableDor_Site.h"
#include "school/tables/lists/TableDor_Zone.h"
#include "school/tables/timetable/TableDor_RelationSalles.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "school/tables/timetable/TableDor_SalleGEP.h"
#include "school/tables/teaching/TableDor_TrajetSite.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/support/store/AideStore.h"

namespace qv {
namespace {

using essai::EntreeNombresEtTextes;

using SallesSitesReseau = essai::EcoleServieParIndiceTest;

TEST_F(SallesSitesReseau, ChaqueServiceParSonIndiceVaAuxAutresClients) {
  TRef<ITransactionBase> Preparation = NiveauPreparation();
  // What the calls work on, made here (the object model is the main thread's).
  const auto Cree = [](auto&& ACreer) {
    Cardinal N = 0;
    ACreer(N);
    return N;
  };
  const Cardinal Salle = Cree([&](Cardinal& N) { GetServiceSalle(Liste())->Creer(u"B12", N); });
  const Cardinal Groupe = Cree([&](Cardinal& N) { GetServiceSalle(Liste())->Creer(u"Labos", N); });
  GetServiceSalle(Liste())->ModifierNombreDOccurences(Groupe, 3);
  const Cardinal Membre = Cree([&](Cardinal& N) { GetServiceRelationSalles(Liste())->Creer(Groupe, Salle, 1, N); });
  const Cardinal GEP = Cree([&](Cardinal& N) { GetServiceSalleGEP(Liste())->Creer(u"B-12", N); });
  const Cardinal Site = Cree([&](Cardinal& N) { GetServiceSite(Liste())->Creer(u"Annexe", 0, N); });
  GetServiceTrajetSite(Liste())->CreerDuSite(Site);
  const Cardinal Trajet = Xi().Table<TXiTrajetSite>()->ListeNumeros().front();
  const Integer Zones = Xi().Table<TXiZone>()->NombreArticles();
  Preparation->Valider();

  const std::vector<TBytes> Requetes = {
      Requete<IServiceSalle>(u"ModifierNom", EntreeNombresEtTextes({Ident<TXiSalle>(Salle)}, {"B13"})),
      Requete<IServiceRelationSalles>(u"ModifierPrioriteSalle",
                                      EntreeNombresEtTextes({Ident<TXiRelationSalles>(Membre), 4})),
      Requete<IServiceSalleGEP>(u"ModifierNom", EntreeNombresEtTextes({Ident<TXiSalleGEP>(GEP)}, {"B-13"})),
      Requete<IServiceSite>(u"ModifierNom", EntreeNombresEtTextes({Ident<TXiSite>(Site)}, {"Annexe sud"})),
      Requete<IServiceTrajetSite>(u"Supprimer", EntreeNombresEtTextes({Ident<TXiTrajetSite>(Trajet)})),
      Requete<IServiceZone>(u"Creer", EntreeNombresEtTextes({}, {"Vallee"})),
  };
  const TBytes Simulation = {'S', 'I', 'M', 'U', 'L', 'A', 'T', 'I', 'O', 'N'};
  const TBytes Essai = Requete<IServiceSalle>(u"Supprimer", EntreeNombresEtTextes({Ident<TXiSalle>(Groupe)}), Simulation);

  TEssai Resultat;
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer(Requetes, Essai, Resultat));
  EXPECT_EQ(Xi().Table<TXiSalle>()->Lire(Salle).Nom, u"B13");
  EXPECT_EQ(Xi().Table<TXiRelationSalles>()->Lire(Membre).PrioriteSalle, 4u);
  EXPECT_EQ(Xi().Table<TXiSalleGEP>()->Lire(GEP).Nom, u"B-13");
  EXPECT_EQ(Xi().Table<TXiSite>()->Lire(Site).Nom, u"Annexe sud");
  EXPECT_FALSE(Xi().Table<TXiTrajetSite>()->ArticleExiste(Trajet));
  EXPECT_EQ(Xi().Table<TXiZone>()->NombreArticles(), Zones + 1);
  // The dry run: answered, the group and its member as they were, the file untouched.
  EXPECT_FALSE(essai::ReponseException(Resultat.Reponse));
  EXPECT_TRUE(Xi().Table<TXiSalle>()->ArticleExiste(Groupe));
  EXPECT_EQ(Xi().Table<TXiRelationSalles>()->GroupeDeSalle(Salle), Groupe);
  EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres);
}

}  // namespace
}  // namespace qv
