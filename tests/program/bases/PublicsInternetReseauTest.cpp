// The web news' publics reached over the network by their wire index on the served base's list:
// a public deleted by one client is gone from the served base, and the other logged-in client is
// told.
#include <gtest/gtest.h>

#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/communication/ServiceInternetRelationActualitePublic.interface.h"
#include "school/services/communication/ServiceInternetRelationEvenementPublic.interface.h"
#include "school/tables/communication/TableDor_InternetCategorie.h"
#include "school/tables/communication/TableDor_InternetInfosDiverses.h"
#include "school/tables/communication/TableDor_InternetRelationActualitePublic.h"
#include "tests/program/bases/AideEcoleServieReseau.h"

namespace qv {
namespace {

using essai::TEnvironnementServeurEssai;

class PublicsInternetReseau : public essai::EcoleServieTest {
 protected:
  TListeProxiesServicesInvocables* Liste() { return FEnv->FBase->GetListeProxies(); }
};

TEST_F(PublicsInternetReseau, UnPublicSupprimeParSonIndiceVaAuxAutresClients) {
  TRef<ITransactionBase> Preparation = NiveauPreparation();
  // What the call works on, made here (the object model is the main thread's).
  TypeInternetCategorie C;
  Xi().Table<TXiInternetCategorie>()->InitialiserContenu(C);
  C.Nom = u"Voyages";  // the built-in categories hold the name "Sorties"
  TypeInternetInfosDiverses I;
  Xi().Table<TXiInternetInfosDiverses>()->InitialiserContenu(I);
  I.NumeroCategorie = Xi().Table<TXiInternetCategorie>()->Creer(C);
  I.Titre = u"Musée";
  const Cardinal Actualite = Xi().Table<TXiInternetInfosDiverses>()->Creer(I);
  Cardinal Eleve = 0;
  GetServiceEleve(Liste())->Creer(u"Martin", u"Anne", 42000, Eleve);
  Cardinal Public = 0;
  GetServiceInternetRelationActualitePublic(Liste())->AjouterPublicAActualite(InternetPublic_Eleve, Eleve, Actualite, Public);
  const Cardinal Ident = Xi().Table<TXiInternetRelationActualitePublic>()->IdentDeNumero(Public);
  Preparation->Valider();

  const TGUID L = Liste()->IdentifiantReseau();
  const TBytes Requete = TEnvironnementServeurEssai::RequeteAppel(
      L, IServiceInternetRelationActualitePublic::IID,
      essai::IndiceOperation<IServiceInternetRelationActualitePublic>(u"Supprimer"), essai::EntreeNombresEtTextes({Ident}));
  std::vector<TBytes> Reponses;
  TypeOrdreDecode Notification;
  AvecDeuxClients([&](essai::TDeuxClients& C) {
    Reponses.push_back(C.Appeler(Requete));
    Notification = C.Notification();
  });
  ASSERT_EQ(Reponses.size(), 1u);
  EXPECT_FALSE(essai::ReponseException(Reponses[0]));
  EXPECT_FALSE(Xi().Table<TXiInternetRelationActualitePublic>()->ArticleExiste(Public));
  EXPECT_FALSE(Notification.Donnees.empty());
}

}  // namespace
}  // namespace qv
