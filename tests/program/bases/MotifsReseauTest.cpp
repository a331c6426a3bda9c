// The reasons' services reached over the network by their wire indexes on the served base's
// list: for each, one client's creation is done and the other logged-in client hears of it; the
// same call as a "SIMULATION" changes neither the base nor its file.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/core/ServiceMotifAbsenceEleve.interface.h"
#include "school/services/life/ServiceMotifAbsenceRessource.interface.h"
#include "school/services/core/ServiceMotifRetard.interface.h"
#include "school/tables/life/TableDor_MotifAbsenceEleve.h"
#include "school/tables/life/TableDor_MotifRetard.h"
#include "school/tables/life/TableDor_MotifAbsenceRessource.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"

namespace qv {
namespace {

using essai::V;
using MotifsReseau = essai::EcoleServieParIndiceTest;

// Plays the three creations one after the other through the same loop, each followed by its dry
// run. The row counts are taken per table and per pass, so a case does not depend on what the
// earlier ones left.
TEST_F(MotifsReseau, UnAppelParInterfaceLAutreEstPrevenu) {
  // Nothing to seed: the reasons are created by the calls themselves.
  Preparer([] {});
  // Starts from a predefined reason, so that the fields not set here already hold coherent values;
  // the label and the teachers' status are then changed to be recognised at the end.
  TypeMotifAbsenceRessource Sortie = TXiMotifAbsenceRessource::GetArticlePreExistant(OCMAR_Utilisateur);
  Sortie.Libelle = u"Sortie";
  Sortie.StatutMotif[TypeGenreRessource::Professeur] = Accompagnateur;
  // Copied after the changes, so the dry run's reason differs from the real one by its label
  // alone.
  TypeMotifAbsenceRessource SortieBis = Sortie;
  SortieBis.Libelle = u"Sortie bis";
  struct TCas {
    const char* Nom;
    TGUID Service;
    const char* Operation;
    std::vector<essai::TValeur> Valeurs;
    // Held through the common base type, which lets one loop count the rows of three different
    // tables.
    TXiClientServeur_* Table;
    std::vector<essai::TValeur> Essai;
  };
  const TCas Cas[] = {
      {"student absence reason", IServiceMotifAbsenceEleve::IID, "Creer", {V("ALibelle", String(u"Maladie"))},
       Xi().Table<TXiMotifAbsenceEleve>(), {V("ALibelle", String(u"Maladie bis"))}},
      {"resource absence reason", IServiceMotifAbsenceRessource::IID, "CreerSurModele", {V("AMotifAbsence", Sortie)},
       Xi().Table<TXiMotifAbsenceRessource>(), {V("AMotifAbsence", SortieBis)}},
      {"lateness reason", IServiceMotifRetard::IID, "Creer", {V("ALibelle", String(u"Réveil"))},
       Xi().Table<TXiMotifRetard>(), {V("ALibelle", String(u"Réveil bis"))}},
  };
  const TBytes& Simulation = essai::cAnnexesSimulation;
  for (const TCas& K : Cas) {
    const auto Requete = [&](const std::vector<essai::TValeur>& AValeurs, const TBytes& AAnnexes) {
      const std::pair<Integer, TBytes> Appel = essai::EntreeOperation(*Liste(), K.Service, K.Operation, AValeurs);
      return essai::TEnvironnementServeurEssai::RequeteAppel(Liste()->IdentifiantReseau(), K.Service, Appel.first,
                                                             Appel.second, AAnnexes);
    };
    // Counted before both calls: the real one must add a row and the dry run none, so a leak would
    // give Avant + 2.
    const Cardinal Avant = K.Table->NombreArticles();
    TEssai Resultat;
    ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer({Requete(K.Valeurs, {})}, Requete(K.Essai, Simulation), Resultat))
        << K.Nom;
    EXPECT_FALSE(essai::ReponseException(Resultat.Reponse)) << K.Nom;
    EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres) << K.Nom;
    EXPECT_EQ(K.Table->NombreArticles(), Avant + 1) << K.Nom;
  }
  const TXiMotifAbsenceRessource& Motifs = *Xi().Table<TXiMotifAbsenceRessource>();
  // The last number listed is taken as the row just created. Had the dry run left its row, "Sortie
  // bis" would be expected here instead of "Sortie".
  const TypeMotifAbsenceRessource Cree = Motifs.Lire(Motifs.ListeNumeros().back());
  EXPECT_EQ(Cree.Libelle, u"Sortie");
  EXPECT_EQ(Cree.StatutMotif[TypeGenreRessource::Professeur], Accompagnateur);
}

}  // namespace
}  // namespace qv
