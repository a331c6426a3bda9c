// The family situations' and towns' services reached over the network by their wire indexes on
// the served base's list: each call is done in the served base and the first one reaches the
// other logged-in client; the count of a town's uses and the staged guardians' service, the
// server's own, are refused to a client and change nothing.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/people/ServiceResponsableGEP.interface.h"
#include "school/services/people/ServiceSituation.interface.h"
#include "school/services/lists/ServiceVille.interface.h"
#include "school/services/people/ServiceIntegriteVille.interface.h"
#include "school/tables/people/TableDor_ResponsableGEP.h"
#include "school/tables/people/TableDor_Situation.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "tests/program/bases/AideEcoleServieReseau.h"

namespace qv {
namespace {

using essai::EntreeNombresEtTextes;

class SituationsVillesReseau : public essai::EcoleServieParIndiceTest {};

TBytes Concatener(TBytes A, const TBytes& B) {
  A.insert(A.end(), B.begin(), B.end());
  return A;
}

TEST_F(SituationsVillesReseau, ChaqueServiceParSonIndiceEtLesProxiesLocauxRefuses) {
  TRef<ITransactionBase> Preparation = NiveauPreparation();
  Cardinal Ville = 0, Staged = 0;
  GetServiceVille(Liste())->Creer(u"Privas", 0, Ville);
  TypeResponsableGEP R;
  Xi().Table<TXiResponsableGEP>()->InitialiserContenu(R);
  R.Nom = u"DURAND";
  GetServiceResponsableGEP(Liste())->CreerSurModele(R, Staged);
  Preparation->Valider();
  const Integer Situations = Xi().Table<TXiSituation>()->NombreArticles();
  const Integer Villes = Xi().Table<TXiVille>()->NombreArticles();

  const std::vector<TBytes> Requetes = {
      Requete<IServiceSituation>(u"Creer", EntreeNombresEtTextes({}, {"Pacsé", "P"})),
      Requete<IServiceVille>(u"Creer", Concatener(EntreeNombresEtTextes({}, {"Aubenas"}), EntreeNombresEtTextes({0}))),
      Requete<IServiceVille>(u"ModifierLibelle", EntreeNombresEtTextes({Ident<TXiVille>(Ville)}, {"Privas-Centre"})),
  };
  const std::vector<TBytes> Refusees = {
      Requete<IServiceIntegriteVille>(u"CompterUtilisationsVille", EntreeNombresEtTextes({Ident<TXiVille>(Ville)})),
      Requete<IServiceResponsableGEP>(u"SupprimerTous", EntreeNombresEtTextes({Cardinal(OOT_ContinuerSiErreur)})),
  };
  std::vector<TBytes> Reponses, Refus;
  TypeOrdreDecode Notification;
  AvecDeuxClients([&](essai::TDeuxClients& C) {
    Reponses.push_back(C.Appeler(Requetes[0]));
    Notification = C.Notification();
    for (size_t N = 1; N < Requetes.size(); ++N) Reponses.push_back(C.Appeler(Requetes[N]));
    for (const TBytes& Q : Refusees) Refus.push_back(C.Appeler(Q));
  });
  ASSERT_EQ(Reponses.size(), Requetes.size());
  for (size_t N = 0; N < Reponses.size(); ++N) EXPECT_FALSE(essai::ReponseException(Reponses[N])) << "call " << N;
  EXPECT_FALSE(Notification.Donnees.empty());
  EXPECT_EQ(Xi().Table<TXiSituation>()->NombreArticles(), Situations + 1);
  EXPECT_NE(Xi().Table<TXiSituation>()->GetNumeroParLibelleLong(u"Pacsé"), 0u);
  EXPECT_EQ(Xi().Table<TXiVille>()->NombreArticles(), Villes + 1);
  EXPECT_EQ(Xi().Table<TXiVille>()->Lire(Ville).Libelle, u"Privas-Centre");

  for (const TBytes& B : Refus) EXPECT_TRUE(essai::ReponseException(B));
  EXPECT_TRUE(Xi().Table<TXiResponsableGEP>()->ArticleExiste(Staged));
}

}  // namespace
}  // namespace qv
