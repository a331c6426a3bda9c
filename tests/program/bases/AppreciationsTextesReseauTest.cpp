// The year appraisals', the ready-made appraisal texts' and the report-card layouts' services reached over the network by
// their wire indexes on the served base's list: for each, one client makes a call that the other
// logged-in client hears of, then a "SIMULATION" call of the same service that answers and
// changes neither the base nor its file.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/assessment/ServiceAppreciationAnnuelle.interface.h"
#include "school/services/assessment/ServiceAppreciationGenerique.interface.h"
#include "school/services/assessment/I_ServiceBulletin.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/tables/assessment/TableDor_AppreciationAnnuelle.h"
#include "school/tables/assessment/TableDor_AppreciationGenerique.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/assessment/TableDor_FamilleGenerique.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"

namespace qv {
namespace {

using essai::V;
using AppreciationsTextesReseau = essai::EcoleServieParIndiceTest;

TEST_F(AppreciationsTextesReseau, AnnuelleGeneriqueEtBulletinParIndiceLAutreEstPrevenu) {
  TRef<ITransactionBase> Preparation = NiveauPreparation();
  const TCardinalDynArray Niveaux = Xi().Table<TXiNiveau>()->ListeNumeros();
  ASSERT_GE(Niveaux.size(), 2u);
  const Cardinal Famille = CreerArticleVide(Xi().Table<TXiFamilleGenerique>(), [](TypeFamilleGenerique&) {});
  Cardinal Eleve = 0;
  GetServiceEleve(Liste())->Creer(u"Bernard", u"Luc", EncodeDate(2011, 5, 2), Eleve);
  Preparation->Valider();

  const auto Requete = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs,
                           const TBytes& AAnnexes = {}) {
    const auto [Indice, Entree] = essai::EntreeOperation(*Liste(), AService, AOperation, AValeurs);
    return essai::TEnvironnementServeurEssai::RequeteAppel(Liste()->IdentifiantReseau(), AService, Indice, Entree, AAnnexes);
  };
  const TBytes& Simulation = essai::cAnnexesSimulation;
  TEssai Resultat;
  const auto Verifier = [&](const char* AQuoi) {
    EXPECT_FALSE(essai::ReponseException(Resultat.Reponse)) << AQuoi;
    EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres);
  };

  // A year appraisal of the student at a level; its dry run one at another level (one appraisal
  // per student, meta-subject, level and service).
  const auto CreerAnnuelle = [&](Cardinal ANiveau, const char16_t* ALibelle, const TBytes& AAnnexes = {}) {
    return Requete(IServiceAppreciationAnnuelle::IID, "Creer",
                   {V("ANumeroEleve", Eleve), V("ANumeroMetaMatiere", Cardinal(0)), V("ANumeroNiveau", ANiveau),
                    V("ANumeroService", Cardinal(0)), V("ALibelle", String(ALibelle))},
                   AAnnexes);
  };
  const TXiAppreciationAnnuelle& Annuelles = *Xi().Table<TXiAppreciationAnnuelle>();
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer({CreerAnnuelle(Niveaux[0], u"Année réussie")},
                                             CreerAnnuelle(Niveaux[1], u"Essai", Simulation), Resultat));
  Verifier("year appraisal");
  ASSERT_EQ(Annuelles.NombreArticles(), 1);
  EXPECT_EQ(Annuelles.Lire(Annuelles.ListeNumeros().front()).Libelle, u"Année réussie");

  // A ready-made text in the family; its dry run another.
  const auto CreerGenerique = [&](const char16_t* ALibelle, const TBytes& AAnnexes = {}) {
    return Requete(IServiceAppreciationGenerique::IID, "Creer",
                   {V("ANumeroFamilleGenerique", Famille), V("ALibelle", String(ALibelle)),
                    V("ANumeroProfesseur", Cardinal(0))},
                   AAnnexes);
  };
  const TXiAppreciationGenerique& Generiques = *Xi().Table<TXiAppreciationGenerique>();
  const Integer GeneriquesAvant = Generiques.NombreArticles();
  ASSERT_NO_FATAL_FAILURE(
      AppelerPuisEssayer({CreerGenerique(u"Travail sérieux")}, CreerGenerique(u"Essai", Simulation), Resultat));
  Verifier("ready-made text");
  EXPECT_EQ(Generiques.NombreArticles(), GeneriquesAvant + 1);

  // A report-card layout; its dry run another.
  const auto CreerBulletin = [&](const char16_t* ANom, const TBytes& AAnnexes = {}) {
    return Requete(IServiceBulletin::IID, "Creer", {V("ANom", String(ANom))}, AAnnexes);
  };
  const TXiBulletin& Bulletins = *Xi().Table<TXiBulletin>();
  const Integer BulletinsAvant = Bulletins.NombreArticles();
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer({CreerBulletin(u"Semestriel")}, CreerBulletin(u"Essai", Simulation), Resultat));
  Verifier("layout");
  EXPECT_EQ(Bulletins.NombreArticles(), BulletinsAvant + 1);
  EXPECT_NE(Bulletins.GetNumeroBulletinDeNom(u"Semestriel"), 0u);
}

}  // namespace
}  // namespace qv
