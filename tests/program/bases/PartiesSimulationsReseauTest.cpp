// The class parts, partitions, links between parts, simulations and their class links reached
// over the network by their wire indexes on the served base's list: each call is done in the served
// base and reaches the other logged-in client; a part's deletion as a dry run changes nothing.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/teaching/ServicePartieDeClasse.interface.h"
#include "school/services/teaching/ServicePartition.interface.h"
#include "school/services/teaching/ServiceRelationPartiesDeClasse.interface.h"
#include "school/services/assessment/ServiceSimulation.interface.h"
#include "school/services/assessment/ServiceRelationClasseSimulation.interface.h"
#include "school/tables/assessment/TableDor_RelationClasseSimulation.h"
#include "school/tables/assessment/TableDor_Simulation.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/teaching/TableDor_Partition.h"
#include "school/tables/teaching/TableDor_RelationPartiesDeClasse.h"
#include "tests/program/bases/AideEcoleServieReseau.h"

namespace qv {
namespace {

using essai::EntreeNombresEtTextes;

using PartiesSimulationsReseau = essai::EcoleServieParIndiceTest;

// The starting records are made through the services inside one transaction, then five changes and
// one trial deletion go out as wire requests. The records are chosen so that the trial's target,
// the part Latin, is touched by no ordinary request itself; whatever happens to it can only come
// from the trial or from a side effect. The tables are read at the end by the numbers kept from
// the preparation.
TEST_F(PartiesSimulationsReseau, ChaqueServiceParSonIndiceVaAuxAutresClients) {
  // This level covers the direct creations below and has to be validated before the requests are
  // sent.
  TRef<ITransactionBase> Preparation = NiveauPreparation();
  // The services give a new record's number through an out parameter; this returns it instead, so
  // that each number can be a constant. It starts from 0, the value the checks take for no record.
  const auto Cree = [](auto&& ACreer) {
    Cardinal N = 0;
    ACreer(N);
    return N;
  };
  const Cardinal Classe = Cree([&](Cardinal& N) { GetServiceClasse(Liste())->Creer(u"4A", false, N); });
  const Cardinal Moities = Cree([&](Cardinal& N) { GetServicePartition(Liste())->Creer(u"Moitiés", Classe, GAPAucun, false, N); });
  const Cardinal Options = Cree([&](Cardinal& N) { GetServicePartition(Liste())->Creer(u"Options", Classe, GAPAucun, false, N); });
  const Cardinal A = Cree([&](Cardinal& N) { GetServicePartieDeClasse(Liste())->Creer(u"A", Classe, Moities, true, N); });
  const Cardinal Latin =
      Cree([&](Cardinal& N) { GetServicePartieDeClasse(Liste())->Creer(u"Latin", Classe, Options, true, N); });
  // No call here creates this link: it exists once A and Latin, parts of two different partitions
  // of the same class, have been created.
  const Cardinal Lien = Xi().Table<TXiRelationPartiesDeClasse>()->GetNumeroRelationParties(A, Latin);
  // Without a real link the deletion would have no target, and the later check that the link is
  // gone could pass for nothing.
  ASSERT_NE(Lien, 0u);
  const Cardinal Simulation = Cree([&](Cardinal& N) { GetServiceSimulation(Liste())->Creer(0, u"Barème", N); });
  // Counted after "Barème" is created, so the only addition expected later is "Examen", created
  // over the network.
  const Integer Simulations = Xi().Table<TXiSimulation>()->NombreArticles();
  Preparation->Valider();

  // The requests carry idents, not the numbers used inside the base, hence the Ident conversion
  // around each one. Within an input the numbers come first, then the texts, as the operation
  // reads them.
  const std::vector<TBytes> Requetes = {
      Requete<IServicePartieDeClasse>(u"ModifierNom", EntreeNombresEtTextes({Ident<TXiPartieDeClasse>(A)}, {"A1"})),
      Requete<IServicePartition>(u"ModifierNom", EntreeNombresEtTextes({Ident<TXiPartition>(Options)}, {"Langues"})),
      Requete<IServiceRelationPartiesDeClasse>(u"Supprimer",
                                               EntreeNombresEtTextes({Ident<TXiRelationPartiesDeClasse>(Lien)})),
      Requete<IServiceSimulation>(u"Creer", EntreeNombresEtTextes({0}, {"Examen"})),
      Requete<IServiceRelationClasseSimulation>(
          u"Creer", EntreeNombresEtTextes({Ident<TXiClasse>(Classe), Ident<TXiSimulation>(Simulation)})),
  };
  // The annex is the ten letters alone, with no length and no ending zero.
  const TBytes Simulation_ = {'S', 'I', 'M', 'U', 'L', 'A', 'T', 'I', 'O', 'N'};
  TBytes Suppression = EntreeNombresEtTextes({Ident<TXiPartieDeClasse>(Latin)});
  // The deletion takes one more argument of a single byte after the ident; the helper writes
  // numbers and texts only, so it is added by hand.
  Suppression.push_back(0);
  const TBytes Essai = Requete<IServicePartieDeClasse>(u"Supprimer", Suppression, Simulation_);

  TEssai Resultat;
  // Stops the test if the helper fails, since Resultat would then hold no answer to check.
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer(Requetes, Essai, Resultat));
  EXPECT_EQ(Xi().Table<TXiPartieDeClasse>()->Lire(A).Nom, u"A1");
  EXPECT_EQ(Xi().Table<TXiPartition>()->Lire(Options).Nom, u"Langues");
  EXPECT_FALSE(Xi().Table<TXiRelationPartiesDeClasse>()->ArticleExiste(Lien));
  EXPECT_EQ(Xi().Table<TXiSimulation>()->NombreArticles(), Simulations + 1);
  // Exactly one link is expected, the one between 4A and "Barème"; a missing or doubled creation
  // would both fail here.
  EXPECT_EQ(Xi().Table<TXiRelationClasseSimulation>()->GetListeRelationsDeSimulation(Simulation).size(), 1u);
  // The dry run: answered, the part and its partition as they were, the file untouched.
  EXPECT_FALSE(essai::ReponseException(Resultat.Reponse));
  EXPECT_TRUE(Xi().Table<TXiPartieDeClasse>()->ArticleExiste(Latin));
  EXPECT_TRUE(Xi().Table<TXiPartition>()->ArticleExiste(Options));
  EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres);
}

}  // namespace
}  // namespace qv
