// The violations' service reached over the network by its wire indexes on the served base's list:
// one client changes a violation and ties a course to it (the other logged-in client hearing of
// the first call), the relation taking its course's father; a "SIMULATION" deletion changes
// neither the base nor its file.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/life/ServiceViolation.interface.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/tables/life/TableDor_RelationViolationCours.h"
#include "school/tables/life/TableDor_Violation.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"

namespace qv {
namespace {

using essai::V;
using ViolationsReseau = essai::EcoleServieParIndiceTest;

TEST_F(ViolationsReseau, ModificationEtRelationParIndiceLAutreEstPrevenu) {
  struct TPrepares {
    Cardinal Violation, Cours;
  };
  const TPrepares P = Preparer([&] {
    Cardinal Professeur = 0;
    GetServiceProfesseur(Liste())->Creer(u"Durand", u"Claire", Professeur);
    TypeCours C;
    Xi().Table<TXiCours>()->InitialiserContenu(C);
    C.DomaineCours.InclureIntervalle(1, 30);
    const Cardinal Cours = Xi().Table<TXiCours>()->Creer(C);
    TypeViolation Violation{};
    Violation.FIdentite.FGenreRessource = TypeGenreRessource::Professeur;
    Violation.FIdentite.FNumeroRessource = Professeur;
    Violation.FIdentite.FPlage = pvMatin;
    Violation.FIdentite.FDiagnostic = DiagOrdreHebdo;
    return TPrepares{Xi().Table<TXiViolation>()->Creer(Violation), Cours};
  });
  TypeViolation Modele = Xi().Table<TXiViolation>()->Lire(P.Violation);
  Modele.FDureeDP = 4;
  TypeRelationViolationCours Relation{};
  Relation.FNumeroViolation = P.Violation;
  Relation.FNumeroCours = P.Cours;
  const auto Appel = [&](const char* AOperation, const std::vector<essai::TValeur>& AValeurs, const TBytes& AAnnexes = {}) {
    return essai::RequeteOperation(*Liste(), IServiceViolation::IID, AOperation, AValeurs, AAnnexes);
  };
  const TBytes& Simulation = essai::cAnnexesSimulation;
  TEssai Resultat;
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer(
      {Appel("ModifierSurModele", {V("ANumeroViolation", P.Violation), V("AViolation", Modele)}),
       Appel("CreerRelationCoursSurModele", {V("ARelation", Relation)})},
      Appel("Supprimer", {V("ANumeroViolation", P.Violation)}, Simulation), Resultat));
  EXPECT_FALSE(essai::ReponseException(Resultat.Reponse));
  EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres);
  EXPECT_EQ(Xi().Table<TXiViolation>()->Lire(P.Violation).FDureeDP, 4u);
  const TCardinalDynArray Liens = Xi().Table<TXiRelationViolationCours>()->GetListeRelationsDeViolation(P.Violation);
  ASSERT_EQ(Liens.size(), 1u);
  EXPECT_EQ(Xi().Table<TXiRelationViolationCours>()->Lire(Liens[0]).FNumeroCoursPere, P.Cours);
}

}  // namespace
}  // namespace qv
