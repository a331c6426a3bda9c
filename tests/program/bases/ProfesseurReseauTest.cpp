// The teachers' service on the served base, reached by its wire index as a client program calls
// it: a teacher created by one logged-in client reaches the other.
#include <gtest/gtest.h>

#include "core/base/OctetsLE.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/TableDor_Professeur.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/support/server/EnvironnementServeurEssai.h"

namespace qv {
namespace {

using essai::TEnvironnementServeurEssai;

class ProfesseurReseau : public essai::EcoleServieTest {};

TEST_F(ProfesseurReseau, UnProfesseurCreeParUnClientVaALAutre) {
  const TGUID ListeBase = FEnv->FBase->GetListeProxies()->IdentifiantReseau();
  // Creer (surname, first name) is the interface's second operation: wire index 4.
  ASSERT_EQ(String(IServiceProfesseur::InfosService().Methode(1)->FNom), u"Creer");
  TBytes Entree = essai::ChaineFormatter("Curie");
  const TBytes Prenom = essai::ChaineFormatter("Marie");
  Entree.insert(Entree.end(), Prenom.begin(), Prenom.end());
  const TBytes Creer = TEnvironnementServeurEssai::RequeteAppel(ListeBase, IServiceProfesseur::IID, 4, Entree);
  TBytes Reponse;
  TypeOrdreDecode Notification;
  AvecDeuxClients([&](essai::TDeuxClients& C) {
    Reponse = C.Appeler(Creer);
    if (!essai::ReponseException(Reponse)) Notification = C.Notification();
  });
  ASSERT_FALSE(Reponse.empty());
  ASSERT_FALSE(essai::ReponseException(Reponse));
  EXPECT_FALSE(Notification.Donnees.empty());
  // The out number travels as the new teacher's ident.
  const TBytes Sortie = TEnvironnementServeurEssai::SortieAppel(Reponse);
  ASSERT_GE(Sortie.size(), 4u);
  const Cardinal N = Xi().Table<TXiProfesseur>()->NumeroDeIdent(LireCardinalLE(Sortie.data()));
  ASSERT_NE(N, 0u);
  EXPECT_EQ(Xi().Table<TXiProfesseur>()->Lire(N).Nom, u"Curie");
}

}  // namespace
}  // namespace qv
