// The orientation catalogue, the pupils' orientation, the teacher-edition bases' log and the
// sub-families reached over the network by their wire indexes on the served base's list: one
// client calls each interface once, the other logged-in client hears of it, then a "SIMULATION"
// call that changes neither the base nor its file.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/assessment/ServiceBasesProfesseurs.interface.h"
#include "school/services/assessment/ServiceModeleOrientation.interface.h"
#include "school/services/assessment/ServiceNature.interface.h"
#include "school/services/assessment/ServiceOrientationEleve.interface.h"
#include "school/services/assessment/ServiceRelationOrientationEtablissement.interface.h"
#include "school/services/assessment/ServiceRelationOrientationNiveau.interface.h"
#include "school/services/assessment/ServiceSousFamille.interface.h"
#include "school/services/assessment/ServiceFamille.interface.h"
#include "school/services/assessment/ServiceRelationFamille.interface.h"
#include "school/services/assessment/ServiceFamilleGenerique.interface.h"
#include "school/services/assessment/ServiceAvisOrientation.interface.h"
#include "school/services/assessment/ServiceCommentaireOrientation.interface.h"
#include "school/services/assessment/ServiceOrientation.interface.h"
#include "school/tables/assessment/TableDor_OrientationEleve.h"
#include "school/tables/assessment/TableDor_AvisOrientation.h"
#include "school/tables/assessment/TableDor_CommentaireOrientation.h"
#include "school/tables/assessment/TableDor_ModeleOrientation.h"
#include "school/tables/assessment/TableDor_Nature.h"
#include "school/tables/assessment/TableDor_Orientation.h"
#include "school/tables/assessment/TableDor_RelationOrientationEtablissement.h"
#include "school/tables/assessment/TableDor_RelationOrientationNiveau.h"
#include "school/tables/assessment/TableDor_BasesProfesseurs.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/assessment/TableDor_Famille.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/assessment/TableDor_SousFamille.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"

namespace qv {
namespace {

using essai::V;
using OrientationReseau = essai::EcoleServieParIndiceTest;


// Seeds the rows that the calls refer to, sends one call per interface and then a dry run, and
// finally looks for the created rows in the tables. The lookups go through the keys sent in the
// calls, since the numbers given to the new rows are not read from the answers.
TEST_F(OrientationReseau, ChaqueServiceParIndiceLAutreEstPrevenu) {
  // Numbers of the seeded rows, zero until the preparation has run. They live outside the lambda
  // because the requests and the final checks need them too.
  struct {
    Cardinal Orientation, Niveau, Etablissement, Eleve, Professeur, Famille;
  } A{};
  // Captured by reference, so the numbers written into A inside the lambda are there once Preparer
  // returns. These rows are created straight in the tables, without going through the services
  // under test.
  Preparer([&] {
    TypeOrientation O{};
    O.Ident = 9300;
    O.Libelle = u"BAC PRO";
    A.Orientation = Xi().Table<TXiOrientation>()->CreerArticleSansControle(O);
    TypeNiveau N;
    Xi().Table<TXiNiveau>()->InitialiserContenu(N);
    N.Ident = 9301;
    N.Libelle = u"SECONDE";
    A.Niveau = Xi().Table<TXiNiveau>()->CreerArticleSansControle(N);
    TypeEtablissement E;
    Xi().Table<TXiEtablissement>()->InitialiserContenu(E);
    E.Ident = 9302;
    E.Nom = u"Lycée Voisin";
    A.Etablissement = Xi().Table<TXiEtablissement>()->CreerArticleSansControle(E);
    TypeEleve P{};
    P.Ident = 9303;
    P.Nom = u"ORIENTE";
    A.Eleve = Xi().Table<TXiEleve>()->CreerArticleSansControle(P);
    TypeProfesseur Prof{};
    Prof.Ident = 9304;
    Prof.Nom = u"DASTREL";
    A.Professeur = Xi().Table<TXiProfesseur>()->CreerArticleSansControle(Prof);
    TypeFamille F{};
    F.Ident = 9305;
    F.Nom = u"Options";
    // The family is declared as one for pupils; the sub-family call at the end of the list is
    // attached to it.
    F.GenresFamille = {FAM_Eleve};
    A.Famille = Xi().Table<TXiFamille>()->CreerArticleSansControle(F);
  });
  // Encodes at once, with the values A holds at that moment. Called before the preparation, it
  // would put zeros in place of the row numbers.
  const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs,
                         const TBytes& AAnnexes = {}) {
    const auto [Indice, Entree] = essai::EntreeOperation(*Liste(), AService, AOperation, AValeurs);
    return essai::TEnvironnementServeurEssai::RequeteAppel(Liste()->IdentifiantReseau(), AService, Indice, Entree, AAnnexes);
  };
  // All the requests are encoded before the first is sent, so none can use the number of a row
  // that an earlier one creates. The links therefore point at seeded rows: the level link joins
  // "BAC PRO" to "SECONDE", not the "CAP CUISINE" created by the first call, and passes 0 as its
  // nature although the second call creates one.
  const std::vector<TBytes> Requetes = {
      Appel(IServiceOrientation::IID, "Creer", {V("ALibelle", String(u"CAP CUISINE")), V("ACycle", CycleCourt)}),
      Appel(IServiceNature::IID, "Creer", {V("ALibelle", String(u"Passerelle"))}),
      Appel(IServiceRelationOrientationNiveau::IID, "Creer",
            {V("ANumeroOrientation", A.Orientation), V("ANumeroNiveau", A.Niveau),
             V("ANumeroNature", Cardinal(0))}),
      Appel(IServiceRelationOrientationEtablissement::IID, "Creer",
            {V("ANumeroOrientation", A.Orientation),
             V("ANumeroEtablissement", A.Etablissement)}),
      Appel(IServiceOrientationEleve::IID, "Creer",
            {V("ANumeroEleve", A.Eleve), V("AGenreOrientation", CO_DemandeFamilleT2),
             V("AOrdre", Cardinal(1)), V("AOrigineSaisie", OSO_Veltrac)}),
      Appel(IServiceModeleOrientation::IID, "Creer", {V("ALibelle", String(u"Par sexe"))}),
      Appel(IServiceCommentaireOrientation::IID, "Creer", {V("ALibelle", String(u"Dossier complet"))}),
      Appel(IServiceAvisOrientation::IID, "Creer", {V("ALibelle", String(u"Sous réserve du dossier"))}),
      Appel(IServiceBasesProfesseurs::IID, "CreerInfosBaseProf",
            {V("ANumeroProfesseur", A.Professeur), V("ANoGeneration", Cardinal(2)),
             V("AVecteur", VBP_Email), V("AGenreAction", ExportBaseProfesseur), V("ANbDevoirs", Cardinal(5)),
             V("ANbNotes", Cardinal(120)), V("ANbAppreciations", Cardinal(30)), V("ANbOrientationsEleve", Cardinal(0)),
             V("ANomExecuteur", String(u"Secrétariat")), V("ADate", TDateTime(46000.5))}),
      Appel(IServiceSousFamille::IID, "Creer", {V("ANom", String(u"Latin")), V("ANumeroFamille", A.Famille)}),
  };
  TEssai Resultat;
  // The dry run repeats an operation that has just succeeded, the creation of a nature, under
  // another label. Whatever it might leave can then be told from the real "Passerelle". The
  // wrapper stops the test if the helper fails, before Resultat is read.
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer(
      Requetes, Appel(IServiceNature::IID, "Creer", {V("ALibelle", String(u"Essai"))}, essai::cAnnexesSimulation), Resultat));
  EXPECT_FALSE(essai::ReponseException(Resultat.Reponse));
  // The two copies of the file must be equal in length and in every byte, so even a record added
  // at the end would fail here.
  EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres);

  // A label lookup gives 0 when nothing matches, so a number other than 0 proves that the row
  // exists.
  EXPECT_NE(Xi().Table<TXiOrientation>()->GetNumeroParLibelle(u"CAP CUISINE"), 0u);
  EXPECT_NE(Xi().Table<TXiNature>()->GetNumeroParLibelle(u"Passerelle"), 0u);
  // The counterpart in the same table: "Passerelle" is found and the dry run's "Essai" is not.
  EXPECT_EQ(Xi().Table<TXiNature>()->GetNumeroParLibelle(u"Essai"), 0u);
  // Exactly one link for the seeded orientation: none would mean a lost call, two a call done
  // twice.
  EXPECT_EQ(Xi().Table<TXiRelationOrientationNiveau>()->GetListeNumerosParOrientation(A.Orientation).size(), 1u);
  EXPECT_EQ(Xi().Table<TXiRelationOrientationEtablissement>()->NumerosRelationsDOrientation(A.Orientation).size(), 1u);
  // Searched by the three values sent together, pupil, kind and order 1, so a row stored with a
  // wrong one of them would not be found.
  EXPECT_NE(Xi().Table<TXiOrientationEleve>()->GetNumeroParEleveGenreEtOrdre(A.Eleve, CO_DemandeFamilleT2, 1), 0u);
  // The total can be tested because the preparation adds no comment: the single row is the one
  // from the call. The same holds for the teacher-edition log below.
  EXPECT_EQ(Xi().Table<TXiCommentaireOrientation>()->NombreArticles(), 1);
  EXPECT_EQ(Xi().Table<TXiBasesProfesseurs>()->NombreArticles(), 1);
  // Asked through the family, which checks the attachment as well as the creation.
  EXPECT_EQ(Xi().Table<TXiSousFamille>()->SousFamillesDeFamille(A.Famille).size(), 1u);
}

}  // namespace
}  // namespace qv
