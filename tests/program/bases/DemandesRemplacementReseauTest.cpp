// The replacement requests' service on the served base, reached by its wire index as a client
// program calls it: a request created with its numbers sent as idents, its out number answered
// as the new request's ident, and a refused one answered as an error.
#include <gtest/gtest.h>

#include "core/base/Chaines.h"
#include "school/services/timetable/ServiceInfosDemandeRemplacement.interface.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_AnnulationCours.h"
#include "school/tables/timetable/TableDor_InfosDemandeRemplacement.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/support/server/EnvironnementServeurEssai.h"
#include "tests/support/server/EtapesCreationEleveReseau.h"

namespace qv {
namespace {

using essai::TClientEssaiServeur;
using essai::TEnvironnementServeurEssai;

using DemandesRemplacementReseau = essai::EcoleServieTest;

// Creer's input: the cancellation's ident, the week (raw), the teacher's ident, the exclusion (one
// byte) and the letter's ident.
TBytes EntreeCreer(Cardinal AAnnulation, Cardinal ASemaine, Cardinal AProfesseur, bool AExclu) {
  TBytes E = essai::Idents({AAnnulation, ASemaine, AProfesseur});
  E.push_back(AExclu ? 1 : 0);
  const TBytes Lettre = essai::Idents({0});
  E.insert(E.end(), Lettre.begin(), Lettre.end());
  return E;
}

TEST_F(DemandesRemplacementReseau, CreerParSonIndice) {
  const TGUID ListeBase = FEnv->FBase->GetListeProxies()->IdentifiantReseau();
  TypeCours C{};
  C.Ident = 6100;
  TypeAnnulationCours A{};
  A.Ident = 6101;
  A.NumeroCours = Xi().Table<TXiCours>()->CreerArticleSansControle(C);
  A.GenreCauseAnnulation = cacManuelle;
  const Cardinal Annulation = Xi().Table<TXiAnnulationCours>()->CreerArticleSansControle(A);
  TypeProfesseur P{};
  P.Ident = 6102;
  P.Nom = u"REMPLACANT";
  const Cardinal Professeur = Xi().Table<TXiProfesseur>()->CreerArticleSansControle(P);

  // Creer is the first operation (wire index 3); the same request twice is refused.
  const TBytes Creer = TEnvironnementServeurEssai::RequeteAppel(ListeBase, IServiceInfosDemandeRemplacement::IID, 3,
                                                                EntreeCreer(6101, 12, 6102, true));
  std::vector<TBytes> Reponses;
  FEnv->AvecClient([&] {
    TClientEssaiServeur Client;
    Client.Connecter(FEnv->FPort);
    TEnvironnementServeurEssai::Loguer(Client);
    Client.Requete(u"TOrdreInvocationService", TEnvironnementServeurEssai::RequeteProxies(ListeBase, 2),
                   CGenreInterlocuteurProgrammes);
    for (int I = 0; I < 2; ++I)
      Reponses.push_back(Client.Requete(u"TOrdreInvocationService", Creer, CGenreInterlocuteurProgrammes));
  });
  ASSERT_EQ(Reponses.size(), 2u);
  ASSERT_FALSE(essai::ReponseException(Reponses[0]));
  EXPECT_TRUE(essai::ReponseException(Reponses[1]));
  const TXiInfosDemandeRemplacement& Demandes = *Xi().Table<TXiInfosDemandeRemplacement>();
  const TCardinalDynArray Liste = Demandes.DemandesDAnnulation(Annulation);
  ASSERT_EQ(Liste.size(), 1u);
  const TypeInfosDemandeRemplacement D = Demandes.Lire(Liste[0]);
  EXPECT_EQ(D.SemaineRemplacement, 12u);
  EXPECT_EQ(D.NumeroProfesseur, Professeur);
  EXPECT_TRUE(D.EstProfesseurExclu);
  const TBytes Sortie = TEnvironnementServeurEssai::SortieAppel(Reponses[0]);
  ASSERT_GE(Sortie.size(), 4u);
  EXPECT_EQ(LireCardinalLE(Sortie.data()), D.Ident);
}

}  // namespace
}  // namespace qv
