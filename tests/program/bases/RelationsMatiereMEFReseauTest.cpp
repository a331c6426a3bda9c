// The subject/MEF relations' service reached over the network by its wire indexes on the served
// base's list: a client's manual relations and head-count change are done in the served base and
// reach the other logged-in client; a "SIMULATION" deletion changes neither the base nor its file.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/teaching/ServiceMEF.interface.h"
#include "school/services/timetable/I_ServiceRelationMatiereMEF.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEF.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/support/store/AideStore.h"

namespace qv {
namespace {

using essai::EntreeNombresEtTextes;

using RelationsMatiereMEFReseau = essai::EcoleServieParIndiceTest;

TEST_F(RelationsMatiereMEFReseau, UnClientCreeEtChangeLesRelationsLAutreEstPrevenu) {
  TRef<ITransactionBase> Preparation = NiveauPreparation();
  Cardinal MEF = 0, Relation = 0;
  GetServiceMEF(Liste())->Creer(u"500", u"10", u"CAP1", u"CAP 1re annee", true, MEF);
  const Cardinal Matiere = CreerArticleVide(Xi().Table<TXiMatiere>(), [](TypeMatiere& M) {
    M.Libelle = M.Code = u"FRANCAIS";
    M.EffectifParGroupe = 15;
  });
  GetServiceRelationMatiereMEF(Liste())->Creer(0, Matiere, MEF, false, 0, Relation);
  const Integer Avant = Xi().Table<TXiRelationMatiereMEF>()->NombreArticles();
  Preparation->Valider();

  const std::vector<TBytes> Requetes = {
      Requete<IServiceRelationMatiereMEF>(u"CreerManuelle",
                                          EntreeNombresEtTextes({Ident<TXiMatiere>(Matiere), 1, Ident<TXiMEF>(MEF)})),
      Requete<IServiceRelationMatiereMEF>(u"ModifierEffectif",
                                          EntreeNombresEtTextes({Ident<TXiRelationMatiereMEF>(Relation), 22})),
  };
  const TBytes Simulation = {'S', 'I', 'M', 'U', 'L', 'A', 'T', 'I', 'O', 'N'};
  const TBytes Essai = Requete<IServiceRelationMatiereMEF>(
      u"Supprimer", EntreeNombresEtTextes({Ident<TXiRelationMatiereMEF>(Relation)}), Simulation);

  TEssai Resultat;
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer(Requetes, Essai, Resultat));
  auto* Relations = Xi().Table<TXiRelationMatiereMEF>();
  ASSERT_EQ(Relations->NombreArticles(), Avant + 1);
  const Cardinal Manuelle = Relations->NumerosDeMEF(MEF).back() == Relation ? Relations->NumerosDeMEF(MEF).front()
                                                                             : Relations->NumerosDeMEF(MEF).back();
  EXPECT_TRUE(Relations->Lire(Manuelle).CreationManuelle);
  EXPECT_EQ(Relations->Lire(Manuelle).NumeroRelationMere, Manuelle);
  EXPECT_EQ(Relations->Lire(Manuelle).EffectifParGroupe, 15u);
  EXPECT_EQ(Relations->Lire(Relation).Effectif, 22u);
  // The dry run: answered, the relation still there, the file untouched.
  EXPECT_FALSE(essai::ReponseException(Resultat.Reponse));
  EXPECT_TRUE(Relations->ArticleExiste(Relation));
  EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres);
}

}  // namespace
}  // namespace qv
