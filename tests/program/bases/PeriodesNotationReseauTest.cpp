// The grading periods' services and their classes' and levels' links reached over the network by
// their wire indexes on the served base's list: one client creates a period (each class given
// its link), changes a class's coefficient for it and links a level to it, the other logged-in
// client hears of the first; a "SIMULATION" creation of a period answers and changes neither the
// base nor its file.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/assessment/I_ServicePeriodeNotation.h"
#include "school/services/assessment/ServiceRelationNiveauPeriodeNotation.interface.h"
#include "school/services/assessment/I_ServiceRelationPeriodeNotationClasse.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationNiveauPeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"

namespace qv {
namespace {

using essai::V;
using PeriodesNotationReseau = essai::EcoleServieParIndiceTest;

TEST_F(PeriodesNotationReseau, PeriodeLienDeClasseEtDeNiveauParIndiceLAutreEstPrevenu) {
  TRef<ITransactionBase> Preparation = NiveauPreparation();
  TypeClasse C;
  Xi().Table<TXiClasse>()->InitialiserContenu(C);
  C.Ident = 7302;
  C.Nom = u"5B";
  C.NumeroNiveau = Xi().Table<TXiNiveau>()->ListeNumeros().front();
  const Cardinal Classe = Xi().Table<TXiClasse>()->CreerArticleSansControle(C);
  Preparation->Valider();
  const TXiPeriodeNotation& Periodes = *Xi().Table<TXiPeriodeNotation>();
  const Integer PeriodesAvant = Periodes.NombreArticles();

  const auto Requete = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs,
                           const TBytes& AAnnexes = {}) {
    const auto [Indice, Entree] = essai::EntreeOperation(*Liste(), AService, AOperation, AValeurs);
    return essai::TEnvironnementServeurEssai::RequeteAppel(Liste()->IdentifiantReseau(), AService, Indice, Entree, AAnnexes);
  };
  TEssai Resultat;
  {
    const std::vector<TBytes> Creation = {
        Requete(IServicePeriodeNotation::IID, "Creer",
                {V("ALibelle", String(u"Examen blanc")), V("AAbreviation", String(u"BB")),
                 V("AGenreNotation", TypeGenreNotation(Annuelle)), V("AModifiable", Boolean(true))}),
    };
    const TBytes Essai = Requete(IServicePeriodeNotation::IID, "Creer",
                                 {V("ALibelle", String(u"Essai")), V("AAbreviation", String(u"ES")),
                                  V("AGenreNotation", TypeGenreNotation(Annuelle))},
                                 {'S', 'I', 'M', 'U', 'L', 'A', 'T', 'I', 'O', 'N'});
    ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer(Creation, Essai, Resultat));
  }
  ASSERT_EQ(Periodes.NombreArticles(), PeriodesAvant + 1);
  const Cardinal Periode = Periodes.GetNumeroDeLibelle(u"Examen blanc");
  ASSERT_NE(Periode, 0u);
  const Cardinal Lien = Xi().Table<TXiRelationPeriodeNotationClasse>()->GetNumeroRelation(Classe, Periode);
  ASSERT_NE(Lien, 0u);
  // The dry run: answered, nothing of it left, the file untouched.
  EXPECT_FALSE(essai::ReponseException(Resultat.Reponse));
  EXPECT_EQ(Periodes.GetNumeroDeLibelle(u"Essai"), 0u);
  EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres);

  const std::vector<TBytes> Liens = {
      Requete(IServiceRelationPeriodeNotationClasse::IID, "ModifierCoefficient",
              {V("ANumeroRelationPeriodeNotationClasse", Lien), V("ACoefficient", Word(512))}),
      Requete(IServiceRelationNiveauPeriodeNotation::IID, "Creer",
              {V("ANumeroPeriodeNotation", Periode), V("ANumeroNiveau", C.NumeroNiveau)}),
  };
  const TBytes Essai = Requete(IServiceRelationPeriodeNotationClasse::IID, "ModifierCoefficient",
                               {V("ANumeroRelationPeriodeNotationClasse", Lien), V("ACoefficient", Word(768))},
                               {'S', 'I', 'M', 'U', 'L', 'A', 'T', 'I', 'O', 'N'});
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer(Liens, Essai, Resultat));
  EXPECT_EQ(Xi().Table<TXiRelationPeriodeNotationClasse>()->Lire(Lien).Coefficient, 512);
  EXPECT_NE(Xi().Table<TXiRelationNiveauPeriodeNotation>()->GetNumeroRelation(Periode, C.NumeroNiveau), 0u);
  EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres);
}

}  // namespace
}  // namespace qv
