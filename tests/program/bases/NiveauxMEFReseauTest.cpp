// The levels' and formation codes' services reached over the network by their wire indexes on the
// served base's list: each call is done in the served base, the first one's commit ends the base
// file and reaches the other logged-in client. (The rights' table calls every operation of the
// class/MEF links' service by its index.)
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "school/services/teaching/ServiceMEF.interface.h"
#include "school/services/lists/ServiceNiveau.interface.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/support/store/AideStore.h"

namespace qv {
namespace {

using essai::EntreeNombresEtTextes;
using essai::IndiceOperation;
using essai::TEnvironnementServeurEssai;

class NiveauxMEFReseau : public essai::EcoleServieParIndiceTest {};

TEST_F(NiveauxMEFReseau, ChaqueServiceParSonIndiceEtLeChangementVaAuxAutresClients) {
  TRef<ITransactionBase> Preparation = NiveauPreparation();
  Cardinal Niveau = 0, MEF = 0;
  GetServiceNiveau(Liste())->Creer(u"CAP", Niveau);
  GetServiceMEF(Liste())->Creer(u"500", u"10", u"CAP1", u"CAP 1re annee", true, MEF);
  Preparation->Valider();

  const TBytes RequeteNiveau =
      Requete<IServiceNiveau>(u"ModifierLibelle", EntreeNombresEtTextes({Ident<TXiNiveau>(Niveau)}, {"CAP agricole"}));
  const std::vector<TBytes> Requetes = {
      Requete<IServiceMEF>(u"ModifierLibelleLong", EntreeNombresEtTextes({Ident<TXiMEF>(MEF)}, {"CAP agricole 1"})),
  };

  TBytes Avant, Apres, ReponseNiveau;
  std::vector<TBytes> Reponses;
  TypeOrdreDecode Notification;
  AvecDeuxClients([&](essai::TDeuxClients& C) {
    Avant = test::LireOctetsFichier(FNom);
    ReponseNiveau = C.Appeler(RequeteNiveau);
    Apres = test::LireOctetsFichier(FNom);
    Notification = C.Notification();
    for (const TBytes& R : Requetes) Reponses.push_back(C.Appeler(R));
  });
  EXPECT_FALSE(essai::ReponseException(ReponseNiveau));
  EXPECT_EQ(Xi().Table<TXiNiveau>()->Lire(Niveau).Libelle, u"CAP agricole");
  ASSERT_GT(Apres.size(), Avant.size());
  EXPECT_TRUE(std::equal(Avant.begin(), Avant.end(), Apres.begin()));
  EXPECT_FALSE(Notification.Donnees.empty());

  ASSERT_EQ(Reponses.size(), Requetes.size());
  for (size_t N = 0; N < Reponses.size(); ++N) EXPECT_FALSE(essai::ReponseException(Reponses[N])) << "call " << N;
  EXPECT_EQ(Xi().Table<TXiMEF>()->Lire(MEF).LibelleLong, u"CAP agricole 1");
}

}  // namespace
}  // namespace qv
