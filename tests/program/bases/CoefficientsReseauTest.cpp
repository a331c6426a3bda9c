// The coefficient sets', the students' attachments', the general coefficients' and the ECTS
// credits' services reached over the network by their wire indexes on the served base's list:
// for each, one client makes a call that the other logged-in client hears of, then a
// "SIMULATION" call of the same service that answers and changes neither the base nor its file.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/assessment/ServiceECTSEleve.interface.h"
#include "school/services/assessment/ServiceJeuCoefficient.interface.h"
#include "school/services/assessment/ServiceRelationEleveJeuCoefficient.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/tables/assessment/TableDor_CoefficientGeneral.h"
#include "school/tables/assessment/TableDor_ECTSEleve.h"
#include "school/tables/assessment/TableDor_JeuCoefficient.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationEleveJeuCoefficient.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"

namespace qv {
namespace {

using essai::V;
using CoefficientsReseau = essai::EcoleServieParIndiceTest;

// Four rounds share one pattern: a real call and a dry run go through AppelerPuisEssayer, Verifier
// checks the dry run's answer and the file, then the tables must show the real call's effect
// alone. The rounds depend on each other: the set created in the first is attached to the student
// in the second and receives the coefficient in the third. The fourth uses the service setting
// made during the preparation.
TEST_F(CoefficientsReseau, JeuRattachementCoefficientEtCreditParIndiceLAutreEstPrevenu) {
  // All the rows below are prepared under this transaction and validated before a client calls,
  // since the requests name them.
  TRef<ITransactionBase> Preparation = NiveauPreparation();
  TypeProfesseur P{};
  P.Ident = 7400;
  P.Nom = u"LAPLACE";
  const Cardinal Professeur = Xi().Table<TXiProfesseur>()->CreerArticleSansControle(P);
  TypeMatiere M;
  // The default contents are laid down first and the test's own fields set over them; P above is
  // value-initialised instead.
  Xi().Table<TXiMatiere>()->InitialiserContenu(M);
  M.Ident = 7401;
  M.Libelle = u"Physique";
  // The served base must already hold a row here, as front() on an empty list is undefined; the
  // level and the grading period below rely on the same.
  M.NumeroMetaMatiere = Xi().Table<TXiMetaMatiere>()->ListeNumeros().front();
  const Cardinal Matiere = Xi().Table<TXiMatiere>()->CreerArticleSansControle(M);
  TypeClasse C;
  Xi().Table<TXiClasse>()->InitialiserContenu(C);
  C.Ident = 7402;
  C.Nom = u"4C";
  C.NumeroNiveau = Xi().Table<TXiNiveau>()->ListeNumeros().front();
  const Cardinal Classe = Xi().Table<TXiClasse>()->CreerArticleSansControle(C);
  const Cardinal Periode = Xi().Table<TXiPeriodeNotation>()->ListeNumeros().front();
  const Cardinal Service = CreerArticleVide(Xi().Table<TXiService>(), [&](TypeService& S) {
    S.NumeroMatiere = Matiere;
    S.NumeroClasse = Classe;
    S.NumeroProfesseur = Professeur;
  });
  // A setting may already exist for this period and service; 0 means it does not, and only then is
  // one created, so the pair is not given a second row.
  Cardinal Reglage = Xi().Table<TXiRelationPeriodeNotationService>()->GetNumeroRelation(Periode, Service);
  if (Reglage == 0)
    Reglage = CreerArticleVide(Xi().Table<TXiRelationPeriodeNotationService>(), [&](TypeRelationPeriodeNotationService& R) {
      R.NumeroPeriodeNotation = Periode;
      R.NumeroService = Service;
    });
  Cardinal Eleve = 0, AutreEleve = 0;
  GetServiceEleve(Liste())->Creer(u"Bernard", u"Luc", EncodeDate(2011, 5, 2), Eleve);
  // The second student serves only the last dry run, so that a credit left behind by it could be
  // told from the real one.
  GetServiceEleve(Liste())->Creer(u"Petit", u"Léa", EncodeDate(2011, 9, 12), AutreEleve);
  Preparation->Valider();

  // This local name hides the fixture's Requete: here arguments are given by name, and
  // EntreeOperation supplies both the operation's index and the encoded input. Without annexes the
  // call is a real one.
  const auto Requete = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs,
                           const TBytes& AAnnexes = {}) {
    const auto [Indice, Entree] = essai::EntreeOperation(*Liste(), AService, AOperation, AValeurs);
    return essai::TEnvironnementServeurEssai::RequeteAppel(Liste()->IdentifiantReseau(), AService, Indice, Entree, AAnnexes);
  };
  const TBytes& Simulation = essai::cAnnexesSimulation;
  TEssai Resultat;
  // Resultat is captured by reference and reused by every round, so this must run after each
  // AppelerPuisEssayer and before the next one.
  const auto Verifier = [&] {
    EXPECT_FALSE(essai::ReponseException(Resultat.Reponse));
    EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres);
  };

  // A coefficient set; its dry run a second one.
  const TXiJeuCoefficient& Jeux = *Xi().Table<TXiJeuCoefficient>();
  const auto CreerJeu = [&](const char16_t* ALibelle, const TBytes& AAnnexes = {}) {
    return Requete(IServiceJeuCoefficient::IID, "Creer",
                   {V("ANumeroClasse", Classe), V("ALibelle", String(ALibelle)), V("ANumeroPeriodeNotation", Periode)},
                   AAnnexes);
  };
  // A fatal assertion inside a helper only leaves that helper; the macro ends the test too, before
  // an incomplete Resultat is examined.
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer({CreerJeu(u"Scientifique")}, CreerJeu(u"Essai", Simulation), Resultat));
  Verifier();
  // One row means the dry run left nothing: had "Essai" been kept there would be two. The label
  // then confirms which one stayed.
  ASSERT_EQ(Jeux.NombreArticles(), 1);
  const Cardinal Jeu = Jeux.ListeNumeros().front();
  EXPECT_EQ(Jeux.Lire(Jeu).Libelle, u"Scientifique");

  // The student given the set; the dry run takes it back.
  const auto Rattacher = [&](Cardinal AJeu, const TBytes& AAnnexes = {}) {
    // AJeu is the set to attach, and 0 takes the student's set back, which is what the dry run
    // asks.
    return Requete(IServiceRelationEleveJeuCoefficient::IID, "ModifierJeuCoefficientEleve",
                   {V("ANumeroEleve", Eleve), V("ANumeroJeuCoefficient", AJeu), V("ANumeroPeriodeNotation", Periode)},
                   AAnnexes);
  };
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer({Rattacher(Jeu)}, Rattacher(0, Simulation), Resultat));
  Verifier();
  const TXiRelationEleveJeuCoefficient& Relations = *Xi().Table<TXiRelationEleveJeuCoefficient>();
  ASSERT_EQ(Relations.NombreArticles(), 1);
  // The relation still naming Jeu shows that the dry run's 0 was not applied.
  EXPECT_EQ(Relations.Lire(Relations.ListeNumeros().front()).NumeroJeuCoefficient, Jeu);

  // The subject's coefficient in the set, 2.00; the dry run the class's own for the subject.
  const auto CreerCoefficient = [&](Cardinal AJeu, const TBytes& AAnnexes = {}) {
    // The casts here and in the credit request fix the argument's type, where a bare literal would
    // be an int.
    return Requete(IServiceCoefficientGeneral::IID, "Creer",
                   {V("ANumeroMatiere", Matiere), V("ANumeroJeuCoefficient", AJeu), V("ANumeroClasse", Classe),
                    V("ACoefficient", Word(0x0200)), V("ANumeroPeriodeNotation", Periode)},
                   AAnnexes);
  };
  const TXiCoefficientGeneral& Coefficients = *Xi().Table<TXiCoefficientGeneral>();
  // The table may already hold coefficients, so the check is on the difference: one more for the
  // real call, where a kept dry run would make it two.
  const Integer CoefficientsAvant = Coefficients.NombreArticles();
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer({CreerCoefficient(Jeu)}, CreerCoefficient(0, Simulation), Resultat));
  Verifier();
  EXPECT_EQ(Coefficients.NombreArticles(), CoefficientsAvant + 1);
  // Searching with Jeu aims at the real call's row, as the dry run named set 0.
  const Cardinal Coefficient = Coefficients.GetNumeroCoefficient(Matiere, Classe, Jeu, 0, 1);
  ASSERT_NE(Coefficient, 0u);
  EXPECT_EQ(Coefficients.Lire(Coefficient).Coefficient, 0x0200);

  // The student's credits in the service's setting; the dry run another student's.
  const auto CreerCredit = [&](Cardinal AEleve, const TBytes& AAnnexes = {}) {
    return Requete(IServiceECTSEleve::IID, "Creer",
                   {V("ANumeroEleve", AEleve), V("ANumeroRelationPeriodeNotationService", Reglage),
                    V("ANbECTS", Integer(6000))},
                   AAnnexes);
  };
  const TXiECTSEleve& Credits = *Xi().Table<TXiECTSEleve>();
  // Same service setting, different students: afterwards Eleve must have a credit of 6000 and
  // AutreEleve none, which the lookup reports as 0.
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer({CreerCredit(Eleve)}, CreerCredit(AutreEleve, Simulation), Resultat));
  Verifier();
  const Cardinal Credit = Credits.GetNumeroECTSEleve(Eleve, Reglage);
  ASSERT_NE(Credit, 0u);
  EXPECT_EQ(Credits.Lire(Credit).NbECTS, 6000);
  EXPECT_EQ(Credits.GetNumeroECTSEleve(AutreEleve, Reglage), 0u);
}

}  // namespace
}  // namespace qv
