// The teaching services' service reached over the network on the served base's list: a client
// creates a class's teaching service (a whole record, its references as idents), the service is
// its own parent, and the other logged-in client is notified of the commit.
#include <gtest/gtest.h>

#include "school/services/core/ServiceService.interface.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"

namespace qv {
namespace {

class ServiceServiceReseau : public essai::EcoleServieTest {};

TEST_F(ServiceServiceReseau, UnServiceCreeVaAuxAutresClients) {
  TypeProfesseur P{};
  P.Ident = 7100;
  P.Nom = u"HUGO";
  const Cardinal Professeur = Xi().Table<TXiProfesseur>()->CreerArticleSansControle(P);
  TypeMatiere M;
  Xi().Table<TXiMatiere>()->InitialiserContenu(M);
  M.Ident = 7101;
  M.Libelle = u"Lettres";
  const Cardinal Matiere = Xi().Table<TXiMatiere>()->CreerArticleSansControle(M);
  TypeClasse C;
  Xi().Table<TXiClasse>()->InitialiserContenu(C);
  C.Ident = 7102;
  C.Nom = u"6A";
  const Cardinal Classe = Xi().Table<TXiClasse>()->CreerArticleSansControle(C);
  TypeService S;
  Xi().Table<TXiService>()->InitialiserContenu(S);
  S.NumeroMatiere = Matiere;
  S.NumeroClasse = Classe;
  S.NumeroProfesseur = Professeur;
  const TBytes Requete = essai::RequeteOperation(*FEnv->FBase->GetListeProxies(), IServiceService::IID, "Creer",
                                                 {essai::V("AService", S)});
  TBytes Reponse;
  TypeOrdreDecode Notification;
  AvecDeuxClients([&](essai::TDeuxClients& D) {
    Reponse = D.Appeler(Requete);
    Notification = D.Notification();
  });
  ASSERT_FALSE(essai::ReponseException(Reponse));
  EXPECT_FALSE(Notification.Donnees.empty());
  const TXiService& Services = *Xi().Table<TXiService>();
  const Cardinal N = Services.GetNumeroService(GS_Matiere, Matiere, Classe, 0, Professeur);
  ASSERT_NE(N, 0u);
  EXPECT_EQ(Services.Lire(N).IdentServicePere, Services.Lire(N).Ident);
}

}  // namespace
}  // namespace qv
