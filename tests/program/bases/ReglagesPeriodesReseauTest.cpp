// The teaching services' period settings, the students' bonuses and period mentions reached over
// the network by their wire indexes on the served base's list: one client changes a setting's
// coefficient, turns its period off, gives a student a bonus and a mention, the other logged-in
// client hears of the first; a "SIMULATION" change answers and leaves neither row nor byte.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/assessment/ServiceRelationEleveService.interface.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationEleve.interface.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationService.interface.h"
#include "school/tables/assessment/TableDor_Mention.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationEleveService.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationEleve.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"

namespace qv {
namespace {

using essai::V;
using ReglagesPeriodesReseau = essai::EcoleServieParIndiceTest;

// All rows are written straight into the served base inside one transaction, and the requests are
// built from the numbers those creations returned. The real calls and the dry run aim at the same
// setting, so the values read at the end tell which of them took effect.
TEST_F(ReglagesPeriodesReseau, ReglageBonusEtMentionParIndiceLAutreEstPrevenu) {
  // The rows created from here on belong to this transaction until Valider, which comes before the
  // first request is built or sent.
  TRef<ITransactionBase> Preparation = NiveauPreparation();
  TypeClasse C;
  Xi().Table<TXiClasse>()->InitialiserContenu(C);
  C.Ident = 7402;
  C.Nom = u"4C";
  C.GenreNotation = Annuelle;
  const Cardinal Classe = Xi().Table<TXiClasse>()->CreerArticleSansControle(C);
  TypeService S;
  Xi().Table<TXiService>()->InitialiserContenu(S);
  // The service is its own parent: both fields hold 7403.
  S.Ident = S.IdentServicePere = 7403;
  S.NumeroClasse = Classe;
  const Cardinal Service = Xi().Table<TXiService>()->CreerArticleSansControle(S);
  TypeEleve E;
  Xi().Table<TXiEleve>()->InitialiserContenu(E);
  E.Ident = 7404;
  E.Nom = u"Durand";
  const Cardinal Eleve = Xi().Table<TXiEleve>()->CreerArticleSansControle(E);
  TypeMention M;
  Xi().Table<TXiMention>()->InitialiserContenu(M);
  M.Ident = 7405;
  M.Libelle = u"Mention du réseau";
  const Cardinal Mention = Xi().Table<TXiMention>()->CreerArticleSansControle(M);
  // The period is not created here but taken as the first of the base's own list, so the base must
  // already hold at least one.
  const Cardinal Periode = Xi().Table<TXiPeriodeNotation>()->ListeNumeros().front();
  TypeRelationPeriodeNotationService R;
  Xi().Table<TXiRelationPeriodeNotationService>()->InitialiserContenu(R);
  R.Ident = 7406;
  R.NumeroService = Service;
  R.NumeroPeriodeNotation = Periode;
  const Cardinal Reglage = Xi().Table<TXiRelationPeriodeNotationService>()->CreerArticleSansControle(R);
  Preparation->Valider();

  // Turns an operation's name and its named values into the wire index and encoded input, then
  // wraps them in a call addressed to this list. Without AAnnexes the call is a real one.
  const auto Requete = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs,
                           const TBytes& AAnnexes = {}) {
    const auto [Indice, Entree] = essai::EntreeOperation(*Liste(), AService, AOperation, AValeurs);
    return essai::TEnvironnementServeurEssai::RequeteAppel(Liste()->IdentifiantReseau(), AService, Indice, Entree, AAnnexes);
  };
  // The inversion flips the current state instead of setting one, so it must appear once: a second
  // one would bring the period back to active and fail the check on PeriodeActive. The bonus names
  // the setting, whereas the mention names the period directly.
  const std::vector<TBytes> Appels = {
      Requete(IServiceRelationPeriodeNotationService::IID, "ModifierCoefficientService",
              {V("ANumeroRelationPeriodeNotationService", Reglage), V("ACoefficientService", Word(512))}),
      Requete(IServiceRelationPeriodeNotationService::IID, "InverserActivitePeriode",
              {V("ANumeroRelationPeriodeNotationService", Reglage)}),
      Requete(IServiceRelationEleveService::IID, "Creer",
              {V("ANumeroEleve", Eleve), V("ANumeroRelationPeriodeNotationService", Reglage), V("ABonus", Word(128))}),
      Requete(IServiceRelationPeriodeNotationEleve::IID, "Creer",
              {V("ANumeroEleve", Eleve), V("ANumeroPeriodeNotation", Periode), V("ANumeroMention", Mention)}),
  };
  // Same operation and same row as the first real call, with 768 in place of 512, so a dry run
  // that was kept would show as 768 in the setting. The annexes spell the marker one byte at a
  // time.
  const TBytes Essai = Requete(IServiceRelationPeriodeNotationService::IID, "ModifierCoefficientService",
                               {V("ANumeroRelationPeriodeNotationService", Reglage), V("ACoefficientService", Word(768))},
                               {'S', 'I', 'M', 'U', 'L', 'A', 'T', 'I', 'O', 'N'});
  TEssai Resultat;
  // A fatal assertion inside the helper only leaves the helper. This wrapper stops the test as
  // well, so that Resultat is not examined half filled.
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer(Appels, Essai, Resultat));
  // Read after both the calls and the dry run, so 512 shows that the first was stored and the 768
  // of the second was not.
  const TypeRelationPeriodeNotationService Apres = Xi().Table<TXiRelationPeriodeNotationService>()->Lire(Reglage);
  EXPECT_EQ(Apres.CoefficientService, 512);
  EXPECT_FALSE(Apres.PeriodeActive);
  // The student was created by this test, so his one bonus relation can only come from the network
  // call. The size is asserted because Bonus[0] is read next.
  const TCardinalDynArray Bonus = Xi().Table<TXiRelationEleveService>()->GetListeRelationsDEleve(Eleve);
  ASSERT_EQ(Bonus.size(), 1u);
  EXPECT_EQ(Xi().Table<TXiRelationEleveService>()->Lire(Bonus[0]).Bonus, 128);
  // Two relation tables are involved: the bonus hangs on the student and the setting, the mention
  // on the student and the period, so each is looked up in its own table.
  const TCardinalDynArray Mentions = Xi().Table<TXiRelationPeriodeNotationEleve>()->GetListeRelationsDEleve(Eleve);
  ASSERT_EQ(Mentions.size(), 1u);
  EXPECT_EQ(Xi().Table<TXiRelationPeriodeNotationEleve>()->Lire(Mentions[0]).NumeroMention, Mention);
  // The dry run: answered, nothing of it left, the file untouched.
  EXPECT_FALSE(essai::ReponseException(Resultat.Reponse));
  EXPECT_EQ(Xi().Table<TXiRelationPeriodeNotationService>()->Lire(Reglage).CoefficientService, 512);
  // The two images frame the dry run alone. The four real calls come before the first image, so
  // their own changes do not make the two differ.
  EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres);
}

}  // namespace
}  // namespace qv
