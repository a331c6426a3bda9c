// The marks-statement templates, the mentions, the history records and the previous years reached
// over the network by their wire indexes on the served base's list: one client shows a template's
// ranking, renames a mention, changes a history record's average and deletes a previous year; the
// other logged-in client hears of the first; a "SIMULATION" change answers and leaves neither row
// nor byte.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/assessment/I_ServiceAnneePrecedente.h"
#include "school/services/assessment/I_ServiceHistorique.h"
#include "school/services/assessment/I_ServiceMaquetteReleve.h"
#include "school/services/assessment/I_ServiceMention.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/tables/assessment/TableDor_Mention.h"
#include "school/tables/assessment/TableDor_AnneePrecedente.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"

namespace qv {
namespace {

using essai::V;
using MaquettesHistoriqueReseau = essai::EcoleServieParIndiceTest;

// Seeds one row per table in a single transaction, encodes all the calls up front, then lets
// AppelerPuisEssayer play them and the dry run. The assertions read the served base's tables
// directly, so they check what the calls did to the rows and not only what was answered.
TEST_F(MaquettesHistoriqueReseau, MaquetteMentionHistoriqueEtAnneeParIndiceLAutreEstPrevenu) {
  TRef<ITransactionBase> Preparation = NiveauPreparation();
  TypeMaquetteReleve M;
  // The defaults go in before the fields are assigned; called afterwards, it would overwrite the
  // Ident and label chosen for the test.
  Xi().Table<TXiMaquetteReleve>()->InitialiserContenu(M);
  M.Ident = 7501;
  M.Libelle = u"Relevé du réseau";
  // Calls and later reads use the number returned here, not the Ident 7501 put in the record.
  const Cardinal Maquette = Xi().Table<TXiMaquetteReleve>()->CreerArticleSansControle(M);
  TypeMention Me;
  Xi().Table<TXiMention>()->InitialiserContenu(Me);
  Me.Ident = 7502;
  Me.Libelle = u"Mention du réseau";
  const Cardinal Mention = Xi().Table<TXiMention>()->CreerArticleSansControle(Me);
  TypeEleve E;
  Xi().Table<TXiEleve>()->InitialiserContenu(E);
  E.Ident = 7503;
  E.Nom = u"Durand";
  const Cardinal Eleve = Xi().Table<TXiEleve>()->CreerArticleSansControle(E);
  TypeHistorique H;
  Xi().Table<TXiHistorique>()->InitialiserContenu(H);
  H.Ident = 7504;
  H.Annee = 2024;
  // The history record points at the pupil by row number, so the pupil has to be created first.
  H.NumeroEleve = Eleve;
  const Cardinal Historique = Xi().Table<TXiHistorique>()->CreerArticleSansControle(H);
  TypeAnneePrecedente A;
  Xi().Table<TXiAnneePrecedente>()->InitialiserContenu(A);
  A.Ident = 7505;
  A.Libelle = u"2023-2024";
  const Cardinal Annee = Xi().Table<TXiAnneePrecedente>()->CreerArticleSansControle(A);
  Preparation->Valider();

  // EntreeOperation turns an operation name and its named values into the wire index and the
  // encoded input, which RequeteAppel then addresses to the list's network identifier. Without
  // annexes it is an ordinary call.
  const auto Requete = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs,
                           const TBytes& AAnnexes = {}) {
    const auto [Indice, Entree] = essai::EntreeOperation(*Liste(), AService, AOperation, AValeurs);
    return essai::TEnvironnementServeurEssai::RequeteAppel(Liste()->IdentifiantReseau(), AService, Indice, Entree, AAnnexes);
  };
  // Each call works on a different table, so no result hides another and the deletion takes away
  // nothing the other calls need.
  const std::vector<TBytes> Appels = {
      Requete(IServiceMaquetteReleve::IID, "ModifierAfficherClassement",
              {V("ANumeroMaquetteReleve", Maquette), V("AAfficherClassement", Boolean(true))}),
      Requete(IServiceMention::IID, "ModifierLibelle", {V("ANumeroMention", Mention), V("ALibelle", String(u"Bravo"))}),
      Requete(IServiceHistorique::IID, "ModifierMoyenneEleve",
              {V("ANumeroHistorique", Historique), V("AMoyenneEleve", Word(0x0F00))}),
      Requete(IServiceAnneePrecedente::IID, "Supprimer", {V("ANumeroAnneePrecedente", Annee)}),
  };
  // Aimed at the mention that the second call renames to "Bravo": a dry run that leaked would show
  // up as "Essai". The annex is the ten letters alone, with no terminator.
  const TBytes Essai = Requete(IServiceMention::IID, "ModifierLibelle",
                               {V("ANumeroMention", Mention), V("ALibelle", String(u"Essai"))},
                               {'S', 'I', 'M', 'U', 'L', 'A', 'T', 'I', 'O', 'N'});
  TEssai Resultat;
  // A fatal assertion inside the helper only returns from the helper; without this wrapper the
  // test would go on with a partly filled Resultat.
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer(Appels, Essai, Resultat));
  EXPECT_TRUE(Xi().Table<TXiMaquetteReleve>()->Lire(Maquette).AfficherClassement);
  EXPECT_EQ(Xi().Table<TXiMention>()->Lire(Mention).Libelle, u"Bravo");
  // The raw Word comes back as sent, 0x0F00 or 3840, with no rescaling on the way.
  EXPECT_EQ(Xi().Table<TXiHistorique>()->Lire(Historique).MoyenneEleve, 0x0F00);
  EXPECT_FALSE(Xi().Table<TXiAnneePrecedente>()->ArticleExiste(Annee));
  // The dry run: answered, nothing of it left, the file untouched.
  EXPECT_FALSE(essai::ReponseException(Resultat.Reponse));
  EXPECT_EQ(Xi().Table<TXiMention>()->Lire(Mention).Libelle, u"Bravo");
  EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres);
}

}  // namespace
}  // namespace qv
