// The half-board control's and the meal absences' services reached over the network by their
// wire indexes on the served base's list: one client creates a date's control, then a meal
// absence that takes one meal to prepare and one served from it, the other logged-in client
// hearing of the first; a "SIMULATION" control changes neither the base nor its file.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/core/ServiceAbsenceRepas.interface.h"
#include "school/services/life/ServiceControleDemiPension.interface.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/tables/life/TableDor_AbsenceRepas.h"
#include "school/tables/life/TableDor_ControleDemiPension.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"

namespace qv {
namespace {

using essai::V;
using DemiPensionReseau = essai::EcoleServieParIndiceTest;

TEST_F(DemiPensionReseau, ControleEtAbsenceRepasParIndiceLAutreEstPrevenu) {
  const Cardinal Eleve = Preparer([&] {
    Cardinal N = 0;
    GetServiceEleve(Liste())->Creer(u"Bernard", u"Luc", EncodeDate(2011, 5, 2), N);
    return N;
  });
  const TDateTime Lundi = EncodeDate(2026, 12, 14);
  const auto Controle = [&](TDateTime ADate, const TBytes& AAnnexes = {}) {
    return essai::RequeteOperation(*Liste(), IServiceControleDemiPension::IID, "Creer",
                   {V("ADate", ADate), V("AGenreRepas", Cardinal(RepasMidi)), V("ANbrInscrits", Cardinal(30)),
                    V("ANbrAPreparer", Cardinal(30)), V("ANbrServis", Cardinal(30))},
                   AAnnexes);
  };
  const TBytes Absence = essai::RequeteOperation(*Liste(), 
      IServiceAbsenceRepas::IID, "Creer",
      {V("ANumeroEleve", Eleve), V("ADateRepas", Lundi), V("AGenreRepas", RepasMidi),
       V("ASetEtatRepas", TypeSetEtatAbsenceRepas{EAR_Prevue, EAR_Effective})});
  const TBytes& Simulation = essai::cAnnexesSimulation;
  TEssai Resultat;
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer({Controle(Lundi), Absence}, Controle(Lundi + 1, Simulation), Resultat));
  EXPECT_FALSE(essai::ReponseException(Resultat.Reponse));
  EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres);
  const TXiControleDemiPension& Controles = *Xi().Table<TXiControleDemiPension>();
  ASSERT_EQ(Controles.NombreArticles(), 1);
  const TypeControleDemiPension C = Controles.Lire(Controles.GetNumeroControle(Lundi));
  EXPECT_EQ(C.NombreInscrits[RepasMidi], 30u);
  EXPECT_EQ(C.NombreRepasAPreparer[RepasMidi], 29u);
  EXPECT_EQ(C.NombreRepasServis[RepasMidi], 29u);
  const TXiAbsenceRepas& Absences = *Xi().Table<TXiAbsenceRepas>();
  ASSERT_NE(Absences.GetNumeroAbsenceRepas(Eleve, Lundi), 0u);
  EXPECT_EQ(Absences.Lire(Absences.GetNumeroAbsenceRepas(Eleve, Lundi)).GenreAbsenceRepas[RepasMidi],
            (TypeSetEtatAbsenceRepas{EAR_Prevue, EAR_Effective}));
}

}  // namespace
}  // namespace qv
