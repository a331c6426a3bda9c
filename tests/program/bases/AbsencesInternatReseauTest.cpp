// The boarding absences' service reached over the network by its wire index on the served base's
// list: one client creates an absence, which comes with its follow-up, the other logged-in client
// hears of it; a "SIMULATION" creation changes neither the base nor its file.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/core/ServiceAbsenceInternat.interface.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/tables/life/TableDor_AbsenceInternat.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"

namespace qv {
namespace {

using essai::V;
using AbsencesInternatReseau = essai::EcoleServieParIndiceTest;

TEST_F(AbsencesInternatReseau, CreerParIndiceAvecSonSuiviLAutreEstPrevenu) {
  const Cardinal Eleve = Preparer([&] {
    Cardinal N = 0;
    GetServiceEleve(Liste())->Creer(u"Bernard", u"Luc", EncodeDate(2011, 5, 2), N);
    return N;
  });
  const auto Creer = [&](TDateTime ADebut, const TBytes& AAnnexes = {}) {
    const auto [Indice, Entree] = essai::EntreeOperation(
        *Liste(), IServiceAbsenceInternat::IID, "Creer",
        {V("ANumeroEleve", Eleve), V("ADateDebutAbsence", ADebut), V("ADateFinAbsence", ADebut + 2)});
    return essai::TEnvironnementServeurEssai::RequeteAppel(Liste()->IdentifiantReseau(), IServiceAbsenceInternat::IID,
                                                           Indice, Entree, AAnnexes);
  };
  const TBytes& Simulation = essai::cAnnexesSimulation;
  const TDateTime Lundi = EncodeDate(2026, 12, 14);
  TEssai Resultat;
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer({Creer(Lundi)}, Creer(Lundi + 7, Simulation), Resultat));
  EXPECT_FALSE(essai::ReponseException(Resultat.Reponse));
  EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres);
  const TXiAbsenceInternat& Absences = *Xi().Table<TXiAbsenceInternat>();
  ASSERT_EQ(Absences.NombreArticles(), 1);
  const Cardinal A = Absences.ListeNumeros().front();
  EXPECT_EQ(Absences.Lire(A).DateDebut, Lundi);
  EXPECT_EQ(Absences.Lire(A).DateFin, Lundi + 2);
  EXPECT_EQ(Xi().Table<TXiSuiviAbsenceRetard>()->GetListeSuivisDElement(A, GAR_AbsenceInternat).size(), 1u);
}

}  // namespace
}  // namespace qv
