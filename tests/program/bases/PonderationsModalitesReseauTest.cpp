// The weightings, modalities, service modalities, group components, statuses and precision
// entries reached over the network by their wire indexes on the served base's list: each call is
// done in the served base and reaches the other logged-in client.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/teaching/ServiceGroupe.interface.h"
#include "school/services/teaching/ServiceRelationGroupeComposante.interface.h"
#include "school/services/lists/ServiceModalite.interface.h"
#include "school/services/lists/ServiceModaliteGEP.interface.h"
#include "school/services/lists/ServiceModaliteService.interface.h"
#include "school/services/teaching/ServicePonderation.interface.h"
#include "school/services/teaching/ServiceSaisiePrecision.interface.h"
#include "school/services/lists/ServiceStatut.interface.h"
#include "school/tables/lists/TableDor_Modalite.h"
#include "school/tables/lists/TableDor_ModaliteService.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/teaching/TableDor_RelationGroupeComposante.h"
#include "school/tables/lists/TableDor_Statut.h"
#include "tests/program/bases/AideEcoleServieReseau.h"

namespace qv {
namespace {

using essai::EntreeNombresEtTextes;

using PonderationsModalitesReseau = essai::EcoleServieParIndiceTest;

// Unlike a test that ends with a trial, this one sends its requests itself between the two
// clients, and keeps the answers and one notification in variables that outlive the exchange. The
// checks come after it, first on the answers, then on the tables. The records acted on are
// prepared directly through the services, and their numbers serve both to build the requests and
// to read the results.
TEST_F(PonderationsModalitesReseau, ChaqueServiceParSonIndiceVaAuxAutresClients) {
  TRef<ITransactionBase> Preparation = NiveauPreparation();
  const auto Cree = [](auto&& ACreer) {
    Cardinal N = 0;
    ACreer(N);
    return N;
  };
  const Cardinal Ponderation = Cree([&](Cardinal& N) { GetServicePonderation(Liste())->Creer(1, 3, false, N); });
  const Cardinal Modalite =
      Cree([&](Cardinal& N) { GetServiceModalite(Liste())->Creer(0, OCMod_Utilisateur, u"AT", u"Atelier", N); });
  const Cardinal Statut =
      Cree([&](Cardinal& N) { GetServiceStatut(Liste())->Creer(u"Vacataire", STP_Aucun, OCST_Utilisateur, N); });
  const Cardinal Classe = Cree([&](Cardinal& N) { GetServiceClasse(Liste())->Creer(u"5A", false, N); });
  const Cardinal Groupe = Cree([&](Cardinal& N) { GetServiceGroupe(Liste())->Creer(u"G5", false, false, N); });
  // The component is given by its number together with its kind, as the number alone does not say
  // that it is a class.
  const Cardinal Lien = Cree([&](Cardinal& N) {
    GetServiceRelationGroupeComposante(Liste())->Creer(Groupe, Classe, TypeGenreRessource::Classe, N);
  });
  // Taken before the requests, so that the one creation sent over the network is seen as a
  // difference of one.
  const Integer Modes = Xi().Table<TXiModaliteService>()->NombreArticles();
  // The preparation is closed before the exchange, so the clients' calls work on records already
  // validated.
  Preparation->Valider();

  // A number then a Boolean; an option alone (one byte).
  TBytes Drapeau = EntreeNombresEtTextes({Ident<TXiPonderation>(Ponderation)});
  // The Boolean is one byte after the ident; 1 stands for true, which is what DepuisSTSWEB must
  // read at the end.
  Drapeau.push_back(1);
  // The first place matters: the exchange waits for a notification after Requetes[0] only, so that
  // request has to be one the other client hears of.
  const std::vector<TBytes> Requetes = {
      Requete<IServicePonderation>(u"ModifierDepuisSTSWEB", Drapeau),
      Requete<IServiceModalite>(u"ModifierLibelle", EntreeNombresEtTextes({Ident<TXiModalite>(Modalite)}, {"Atelier bis"})),
      Requete<IServiceModaliteService>(u"Creer", EntreeNombresEtTextes({}, {"80 pour cent"})),
      Requete<IServiceRelationGroupeComposante>(
          u"Supprimer", EntreeNombresEtTextes({Ident<TXiRelationGroupeComposante>(Lien)})),
      Requete<IServiceStatut>(u"ModifierLibelle", EntreeNombresEtTextes({Ident<TXiStatut>(Statut)}, {"Contractuel"})),
      Requete<IServiceSaisiePrecision>(u"SupprimerToutes", TBytes{Byte(OOT_ContinuerSiErreur)}),
  };

  std::vector<TBytes> Reponses;
  TypeOrdreDecode Notification;
  AvecDeuxClients([&](essai::TDeuxClients& C) {
    Reponses.push_back(C.Appeler(Requetes[0]));
    // Read straight after the first call, before any other is sent, so what arrives can only be
    // due to that call.
    Notification = C.Notification();
    // Starts at 1 because the first request has already gone; starting at 0 would send it twice
    // and give seven answers for six requests.
    for (size_t N = 1; N < Requetes.size(); ++N) Reponses.push_back(C.Appeler(Requetes[N]));
  });
  // The loop below runs over the answers received, so an exchange cut short would go unnoticed
  // without this count.
  ASSERT_EQ(Reponses.size(), Requetes.size());
  for (size_t N = 0; N < Reponses.size(); ++N) EXPECT_FALSE(essai::ReponseException(Reponses[N])) << "call " << N;
  // The notification starts out default-made, so data in it shows that the other client did
  // receive something.
  EXPECT_FALSE(Notification.Donnees.empty());
  EXPECT_TRUE(Xi().Table<TXiPonderation>()->Lire(Ponderation).DepuisSTSWEB);
  EXPECT_EQ(Xi().Table<TXiModalite>()->Lire(Modalite).Libelle, u"Atelier bis");
  EXPECT_EQ(Xi().Table<TXiModaliteService>()->NombreArticles(), Modes + 1);
  EXPECT_FALSE(Xi().Table<TXiRelationGroupeComposante>()->ArticleExiste(Lien));
  EXPECT_EQ(Xi().Table<TXiStatut>()->Lire(Statut).Libelle, u"Contractuel");
}

}  // namespace
}  // namespace qv
