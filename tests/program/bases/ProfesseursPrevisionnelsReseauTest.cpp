// Next year's teacher needs reached over the network by their wire indexes on the served base's
// list: a client regroups two needs, done in the served base and heard of by the other logged-in
// client; a "SIMULATION" deletion of a member changes neither the base nor its file.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/people/ServiceProfesseurPrevisionnel.interface.h"
#include "school/services/people/ServiceRelationProfesseurPrevisionnel.interface.h"
#include "school/services/teaching/ServiceAlignementMatierePrevisionnel.interface.h"
#include "school/services/teaching/ServiceAlignementPrevisionnel.interface.h"
#include "school/services/teaching/ServiceAHE.interface.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_ProfesseurPrevisionnel.h"
#include "school/tables/people/TableDor_RelationProfesseurPrevisionnel.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/support/store/AideStore.h"

namespace qv {
namespace {

using essai::EntreeNombresEtTextes;

using ProfesseursPrevisionnelsReseau = essai::EcoleServieParIndiceTest;

TEST_F(ProfesseursPrevisionnelsReseau, UnClientRegroupeDeuxBesoinsLAutreEstPrevenuEtLEssaiNeChangeRien) {
  TRef<ITransactionBase> Preparation = NiveauPreparation();
  TypeMatiere M;
  Xi().Table<TXiMatiere>()->InitialiserContenu(M);
  M.Libelle = M.Code = u"FRANCAIS";
  const Cardinal Matiere = Xi().Table<TXiMatiere>()->Creer(M);
  Cardinal Alignement = 0, Ligne = 0, A = 0, B = 0;
  GetServiceAlignementPrevisionnel(Liste())->Creer(Matiere, 0, Alignement);
  GetServiceAlignementMatierePrevisionnel(Liste())->Creer(Matiere, Alignement, Ligne);
  GetServiceProfesseurPrevisionnel(Liste())->Creer(Ligne, 0, 0, A);
  GetServiceProfesseurPrevisionnel(Liste())->Creer(Ligne, 0, 0, B);
  auto* Besoins = Xi().Table<TXiProfesseurPrevisionnel>();
  Preparation->Valider();

  const std::vector<TBytes> Requetes = {Requete<IServiceProfesseurPrevisionnel>(
      u"Regroupement", EntreeNombresEtTextes({Ident<TXiProfesseurPrevisionnel>(A), Ident<TXiProfesseurPrevisionnel>(B)}))};
  const TBytes Simulation = {'S', 'I', 'M', 'U', 'L', 'A', 'T', 'I', 'O', 'N'};
  const TBytes Essai = Requete<IServiceProfesseurPrevisionnel>(
      u"Supprimer", EntreeNombresEtTextes({Ident<TXiProfesseurPrevisionnel>(A)}), Simulation);
  TEssai Resultat;
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer(Requetes, Essai, Resultat));
  const auto* Relations = Xi().Table<TXiRelationProfesseurPrevisionnel>();
  const Cardinal LienA = Relations->ChercherParFils(A), LienB = Relations->ChercherParFils(B);
  ASSERT_NE(LienA, 0u);
  ASSERT_NE(LienB, 0u);
  const Cardinal G = Relations->Lire(LienA).NumeroPere;
  EXPECT_EQ(Relations->Lire(LienB).NumeroPere, G);
  EXPECT_EQ(Besoins->Lire(G).NumeroAlignementMatiere, 0u);
  // The dry run: answered, the member still in its group, the file untouched.
  EXPECT_FALSE(essai::ReponseException(Resultat.Reponse));
  EXPECT_TRUE(Besoins->ArticleExiste(A));
  EXPECT_EQ(Relations->ChercherParFils(A), LienA);
  EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres);
}

}  // namespace
}  // namespace qv
