// The forecast services reached over the network by their wire indexes on the served base's
// list: a client derives a forecast class's services from its MEF and the other logged-in client
// hears of it; a "SIMULATION" derivation for another class changes neither the tables nor the
// file.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/teaching/ServiceServicePrevisionnel.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/timetable/TableDor_ClassePrev.h"
#include "school/tables/timetable/TableDor_RelationClassePrevMEF.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEF.h"
#include "school/tables/teaching/TableDor_RelationServicesPrevisionnels.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/support/store/AideStore.h"

namespace qv {
namespace {

using essai::EntreeNombresEtTextes;

using ServicesPrevisionnelsReseau = essai::EcoleServieParIndiceTest;

// The setup writes its records straight into the tables. Class 2A is then derived for real and
// class 2B as a dry run from the same MEF, so any service found for 2B could only come from the
// dry run.
TEST_F(ServicesPrevisionnelsReseau, UnClientDeriveLesServicesDUneClasseLAutreEstPrevenu) {
  TRef<ITransactionBase> Preparation = NiveauPreparation();
  const Cardinal MEF = CreerArticleVide(Xi().Table<TXiMEF>(), [](TypeMEF& M) {
    M.Code = M.Libelle = u"2GT";
    M.EffectifMEF = 30;
  });
  const Cardinal Matiere = CreerArticleVide(Xi().Table<TXiMatiere>(), [](TypeMatiere& M) { M.Libelle = M.Code = u"FRANCAIS"; });
  // Creates a class and links it to the shared MEF. The link's 24 pupils differ from the 30 of the
  // MEF and of the subject relation, so the head count checked at the end shows which figure the
  // derivation used.
  const auto Classe = [&](const char16_t* ANom) {
    const Cardinal C = CreerArticleVide(Xi().Table<TXiClassePrev>(), [&](TypeClassePrev& K) { K.Nom = ANom; });
    CreerArticleVide(Xi().Table<TXiRelationClassePrevMEF>(), [&](TypeRelationClassePrevMEF& L) {
      L.NumeroClassePrev = C;
      L.NumeroMEF = MEF;
      L.Effectif = 24;
    });
    return C;
  };
  const Cardinal A = Classe(u"2A"), B = Classe(u"2B");
  auto* Relations = Xi().Table<TXiRelationMatiereMEF>();
  const Cardinal R = CreerArticleVide(Relations, [&](TypeRelationMatiereMEF& L) {
    L.NumeroMatiere = Matiere;
    L.NumeroMEF = MEF;
    L.Effectif = 30;
    // Both durations are non-zero; this single relation is expected to give one root service with
    // two sons.
    L.DureeClasseEtablissement = TypeDuree{3};
    L.DureeDedoubleeEtablissement = TypeDuree{1};
  });
  // The relation is its own mother, and its number is known only once it has been created, hence
  // this second step.
  ModifierArticleExistant(Relations, R, [&](TypeRelationMatiereMEF& L) { L.NumeroRelationMere = R; });
  Preparation->Valider();

  // The setup holds record numbers but the request carries idents, so each argument is converted
  // through its own table, MEF first and then class.
  const std::vector<TBytes> Requetes = {Requete<IServiceServicePrevisionnel>(
      u"CreerDeMEFPourClassePrev", EntreeNombresEtTextes({Ident<TXiMEF>(MEF), Ident<TXiClassePrev>(A)}))};
  const TBytes Simulation = {'S', 'I', 'M', 'U', 'L', 'A', 'T', 'I', 'O', 'N'};
  const TBytes Essai = Requete<IServiceServicePrevisionnel>(
      u"CreerDeMEFPourClassePrev", EntreeNombresEtTextes({Ident<TXiMEF>(MEF), Ident<TXiClassePrev>(B)}), Simulation);

  TEssai Resultat;
  // A fatal assertion inside the helper only leaves the helper; without this wrapper the test
  // would go on to read an unfilled Resultat.
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer(Requetes, Essai, Resultat));
  auto* Services = Xi().Table<TXiServicePrevisionnel>();
  const TCardinalDynArray Peres = Services->NumerosDeClassePrevRacines(A, true);
  ASSERT_EQ(Peres.size(), 1u);
  EXPECT_EQ(Services->Lire(Peres[0]).Effectif, 24u);
  EXPECT_EQ(Xi().Table<TXiRelationServicesPrevisionnels>()->FilsDeService(Peres[0], false).Count(), 2u);
  // The dry run: answered, nothing for the other class, the file untouched.
  EXPECT_FALSE(essai::ReponseException(Resultat.Reponse));
  EXPECT_TRUE(Services->NumerosDeClassePrev(B).empty());
  // Counting the whole table, 1 + 2 = 3, also catches a stray service attached to no class.
  EXPECT_EQ(Services->ListeNumeros().size(), 3u) << "the father and its two sons only";
  EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres);
}

}  // namespace
}  // namespace qv
