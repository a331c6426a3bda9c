// The web content made through the served base's services (a news item of a new category with
// its answer and its public, a meal with its dishes, an event) is there once the program has
// served the base, been stopped, started and stopped again.
#include "tests/program/AideProgramme.h"

#include "school/services/communication/I_ServiceInternetCategorie.h"
#include "school/services/communication/I_ServicesInternetRelationsPublics.h"
#include "school/services/communication/ServiceInternetAliment.interface.h"
#include "school/services/communication/ServiceInternetEvenement.interface.h"
#include "school/services/communication/ServiceInternetInfosDiverses.interface.h"
#include "school/services/communication/ServiceInternetRelationRepasAliment.interface.h"
#include "school/services/communication/ServiceInternetRepas.interface.h"
#include "school/services/communication/ServiceInternetReponseQuest.interface.h"
#include "school/services/people/I_ServiceEleve.h"
#include "school/tables/contacts/TableDor_InternetAliment.h"
#include "school/tables/contacts/TableDor_InternetCategorie.h"
#include "school/tables/contacts/TableDor_InternetEvenement.h"
#include "school/tables/contacts/TableDor_InternetInfosDiverses.h"
#include "school/tables/contacts/TableDor_InternetRelationActualitePublic.h"
#include "school/tables/contacts/TableDor_InternetRelationRepasAliment.h"
#include "school/tables/contacts/TableDor_InternetRepas.h"
#include "school/tables/contacts/TableDor_InternetReponseQuest.h"

namespace qv {
namespace {

class ContenuInternetGarde : public Programme {};

TEST_F(ContenuInternetGarde, ActualiteRepasEtEvenementGardesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    Cardinal Eleve = 0, Categorie = 0, Actualite = 0, Reponse = 0, Public = 0, Repas = 0, Soupe = 0, Tarte = 0, Evenement = 0;
    GetServiceEleve(Liste)->Creer(u"Martin", u"Anne", 42000, Eleve);
    GetServiceInternetCategorie(Liste)->Creer(u"Voyages", true, true, Categorie);
    GetServiceInternetInfosDiverses(Liste)->Creer(Categorie, 0, u"Musée", u"Venez-vous ?", u"La direction", {}, 46000,
                                                 46001, 46010, true, u"", 0, tGI_Administratif, 0, Actualite);
    GetServiceInternetReponseQuest(Liste)->Creer(Actualite, Eleve, 46002, {}, u"Oui", true, Reponse);
    GetServiceInternetRelationActualitePublic(Liste)->AjouterPublicAActualite(InternetPublic_Eleve, Eleve, Actualite, Public);
    GetServiceInternetRepas(Liste)->Creer(46003, u"Lundi", true, Repas);
    GetServiceInternetAliment(Liste)->Creer(u"Soupe", Entree, Soupe);
    GetServiceInternetAliment(Liste)->Creer(u"Tarte", Dessert, Tarte);
    GetServiceInternetRelationRepasAliment(Liste)->AjouterTableauRelationAlimentAuRepas({Soupe, Tarte}, Repas,
                                                                                       OOT_AnnulerSiErreur);
    GetServiceInternetEvenement(Liste)->Creer(u"Kermesse", 46020, 46020, 0.4, 0.7, false, 0x00FF00, u"Cour", {}, true,
                                             GIE_Autres, 0, tGI_Administratif, 0, false, Evenement);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const Cardinal Eleve = test::ChercherEleveParNomPrenomNaissance(X, u"Martin", u"Anne", 42000);
  ASSERT_NE(Eleve, 0u);
  const TCardinalDynArray Actualites = X.Table<TXiInternetInfosDiverses>()->ListeNumeros();
  ASSERT_EQ(Actualites.size(), 1u);
  const Cardinal Actualite = Actualites[0];
  const TypeInternetInfosDiverses I = X.Table<TXiInternetInfosDiverses>()->Lire(Actualite);
  EXPECT_EQ(X.Table<TXiInternetCategorie>()->Lire(I.NumeroCategorie).Nom, u"Voyages");
  EXPECT_EQ(I.Titre, u"Musée");
  EXPECT_EQ(I.Signataire, u"La direction");
  EXPECT_EQ(I.DateDePublicationFin, 46010);
  const Cardinal Reponse = X.Table<TXiInternetReponseQuest>()->GetNumeroReponse(Actualite, Eleve);
  ASSERT_NE(Reponse, 0u);
  EXPECT_EQ(X.Table<TXiInternetReponseQuest>()->Lire(Reponse).TexteReponse, u"Oui");
  EXPECT_NE(X.Table<TXiInternetRelationActualitePublic>()->GetNumeroRelation(Actualite, InternetPublic_Eleve, Eleve), 0u);
  const Cardinal Repas = X.Table<TXiInternetRepas>()->GetNumeroParDate(46003);
  ASSERT_NE(Repas, 0u);
  EXPECT_EQ(X.Table<TXiInternetRelationRepasAliment>()->AlimentsDuRepas(Repas).size(), 2u);
  EXPECT_NE(X.Table<TXiInternetAliment>()->GetNumeroParNom(u"Tarte"), 0u);
  const TCardinalDynArray Evenements = X.Table<TXiInternetEvenement>()->ListeNumeros();
  ASSERT_EQ(Evenements.size(), 1u);
  const TypeInternetEvenement E = X.Table<TXiInternetEvenement>()->Lire(Evenements[0]);
  EXPECT_EQ(E.Titre, u"Kermesse");
  EXPECT_EQ(E.Couleur, 0x00FF00);
  EXPECT_EQ(E.HeureDeFin, 0.7);
  Servie->Decharger();
}

}  // namespace
}  // namespace qv
