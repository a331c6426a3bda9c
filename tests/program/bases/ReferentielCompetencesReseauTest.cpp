// The competence framework's and the competence evaluations' services reached over the network by
// their wire indexes on the served base's list: one client makes a call of each, the other
// logged-in client hearing of the first, then a "SIMULATION" call that changes neither the base
// nor its file.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/assessment/ServiceCompetence.interface.h"
#include "school/services/assessment/ServiceElementPilierDeCompetence.interface.h"
#include "school/services/assessment/ServiceEvaluation.interface.h"
#include "school/services/assessment/ServiceEvaluationHistorique.interface.h"
#include "school/services/assessment/ServiceNiveauDAcquisition.interface.h"
#include "school/services/assessment/ServicePalier.interface.h"
#include "school/services/assessment/I_ServicePilierDeCompetence.h"
#include "school/services/assessment/ServiceRelationClassePilierDeCompetence.interface.h"
#include "school/services/assessment/I_ServiceRelationEvaluationEleve.h"
#include "school/services/assessment/I_ServiceRelationEvaluationSousItem.h"
#include "school/services/assessment/ServiceRelationPalierPilierDeCompetence.interface.h"
#include "school/services/assessment/ServiceSousItem.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/tables/assessment/TableDor_Competence.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_Evaluation.h"
#include "school/tables/assessment/TableDor_EvaluationHistorique.h"
#include "school/tables/assessment/TableDor_NiveauDAcquisition.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_RelationClassePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationEvaluationEleve.h"
#include "school/tables/assessment/TableDor_RelationEvaluationSousItem.h"
#include "school/tables/assessment/TableDor_RelationPalierPilierDeCompetence.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/assessment/TableDor_SousItem.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"

namespace qv {
namespace {

using essai::V;
using ReferentielCompetencesReseau = essai::EcoleServieParIndiceTest;

// Sends twelve calls to twelve interfaces of the framework and its evaluations, then a dry run,
// and checks a trace of each in the tables. The preparation builds a chain of records, each
// holding the number of the one above it: stage and pillar, element, competence, sub-item, then a
// service, an evaluation and its item. The requests are encoded before the first is sent, so none
// can use a record made by another; each works on prepared records or creates a free-standing one.
// The dry run comes last, on a stage code used nowhere else.
TEST_F(ReferentielCompetencesReseau, ChaqueServiceParIndiceLAutreEstPrevenu) {
  Cardinal Professeur = 0, Classe = 0, Service = 0, Eleve = 0, Historique = 0, Competence = 0, SousItem = 0;
  Cardinal PalierPrepare = 0, PilierPrepare = 0, EvaluationPreparee = 0, ItemPrepare = 0;
  Preparer([&] {
    // A framework of the test's own: a stage, a pillar, an element, a competence and its sub-item.
    PalierPrepare = CreerArticleVide(Xi().Table<TXiPalier>(), [](TypePalier& P) {
      P.Code = u"PZ";
      P.Libelle = u"Palier PZ";
      P.Ordre = 52;
    });
    // Likewise PREP and 62 here, against ESSAI and 60 for the pillar created over the network.
    PilierPrepare = CreerArticleVide(Xi().Table<TXiPilierDeCompetence>(), [](TypePilierDeCompetence& P) {
      P.Code = u"PREP";
      P.Libelle = u"Pilier préparé";
      P.Ordre = 62;
    });
    // The element joins the pillar to the stage. It is the first of the two elements expected for
    // that pair at the end.
    const Cardinal ElementPrepare =
        CreerArticleVide(Xi().Table<TXiElementPilierDeCompetence>(), [&](TypeElementPilierDeCompetence& E) {
          E.NumeroPilierDeCompetence = PilierPrepare;
          E.NumeroPalier = PalierPrepare;
          E.Ordre = 1;
        });
    Competence = CreerArticleVide(Xi().Table<TXiCompetence>(), [&](TypeCompetence& C) {
      C.NumeroElementPilierDeCompetence = ElementPrepare;
      C.Ordre = 1;
      C.Libelle = u"Modéliser";
      C.IdCompetence = u"ESSAI-C1";
    });
    SousItem = CreerArticleVide(Xi().Table<TXiSousItem>(), [&](TypeSousItem& S) {
      S.NumeroCompetence = Competence;
      S.Libelle = u"Schéma";
      S.Ordre = 1;
      S.IdSousItem = u"ESSAI-S1";
    });
    // CreerArticleSansControle is given records whose Ident is set by hand: 7500 for the teacher,
    // 7501 for the subject and 7502 for the class.
    TypeProfesseur P{};
    P.Ident = 7500;
    P.Nom = u"PASCAL";
    Professeur = Xi().Table<TXiProfesseur>()->CreerArticleSansControle(P);
    TypeMatiere M;
    Xi().Table<TXiMatiere>()->InitialiserContenu(M);
    M.Ident = 7501;
    M.Libelle = u"Technologie";
    // Borrows the first meta-subject already in the base, which therefore must hold at least one;
    // front() on an empty list is undefined. The class's level below relies on the same condition.
    M.NumeroMetaMatiere = Xi().Table<TXiMetaMatiere>()->ListeNumeros().front();
    const Cardinal Matiere = Xi().Table<TXiMatiere>()->CreerArticleSansControle(M);
    TypeClasse C;
    Xi().Table<TXiClasse>()->InitialiserContenu(C);
    C.Ident = 7502;
    C.Nom = u"3T";
    C.NumeroNiveau = Xi().Table<TXiNiveau>()->ListeNumeros().front();
    Classe = Xi().Table<TXiClasse>()->CreerArticleSansControle(C);
    // The service ties the subject, the class and the teacher together, and the evaluations are
    // attached to it, so it can only be made after these three.
    Service = CreerArticleVide(Xi().Table<TXiService>(), [&](TypeService& S) {
      S.NumeroMatiere = Matiere;
      S.NumeroClasse = Classe;
      S.NumeroProfesseur = Professeur;
    });
    GetServiceEleve(Liste())->Creer(u"Curie", u"Ève", EncodeDate(2011, 3, 4), Eleve);
    TypeEvaluationHistorique H;
    Xi().Table<TXiEvaluationHistorique>()->InitialiserContenu(H);
    H.GenreIndividu = tGI_Professeur;
    H.NumeroIndividu = Professeur;
    H.NumeroMatiere = Matiere;
    // Takes the class's level rather than reading the list again, so the history and the class
    // agree on it.
    H.NumeroNiveau = C.NumeroNiveau;
    H.IdentifiantGUID.D1 = 0x7503;
    // This record exists only to be deleted by the last network call.
    Historique = Xi().Table<TXiEvaluationHistorique>()->Creer(H);
    // An evaluation of the service with an item on the sub-item.
    TypeEvaluation E;
    // InitialiserContenu comes before the assignments, as it prepares the whole record; called
    // afterwards, it could undo them.
    Xi().Table<TXiEvaluation>()->InitialiserContenu(E);
    E.GenreIndividu = tGI_Professeur;
    E.NumeroIndividu = Professeur;
    E.NumeroService = Service;
    E.Libelle = u"Préparée";
    EvaluationPreparee = Xi().Table<TXiEvaluation>()->Creer(E);
    // This item is on the sub-item, not on the competence. It serves as the parent of the
    // student's link, and leaves the evaluation without a link to the competence until
    // CreerAvecCompetence makes one.
    ItemPrepare = CreerArticleVide(Xi().Table<TXiRelationEvaluationSousItem>(), [&](TypeRelationEvaluationSousItem& R) {
      R.GenreEvaluation = tGE_Evaluation;
      R.NumeroEvaluation = EvaluationPreparee;
      R.NumeroSousItem = SousItem;
    });
  });

  // Within this test the lambda hides the fixture's Requete template. Values are given by
  // parameter name, and leaving out the annexes makes a real call.
  const auto Requete = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs,
                           const TBytes& AAnnexes = {}) {
    const auto [Indice, Entree] = essai::EntreeOperation(*Liste(), AService, AOperation, AValeurs);
    return essai::TEnvironnementServeurEssai::RequeteAppel(Liste()->IdentifiantReseau(), AService, Indice, Entree, AAnnexes);
  };
  const TBytes& Simulation = essai::cAnnexesSimulation;
  // Only encodes a request and creates nothing itself. The label is derived from the code, so PX
  // gives "Palier PX". The same builder serves the real call and the dry run, which differ by
  // code, order and annexes.
  const auto CreerPalier = [&](const char16_t* ACode, Integer AOrdre, const TBytes& AAnnexes = {}) {
    return Requete(IServicePalier::IID, "Creer",
                   {V("ALibelle", String(u"Palier ") + ACode), V("ACode", String(ACode)), V("AOrdre", AOrdre),
                    V("ADepuisXML", Boolean(false))},
                   AAnnexes);
  };
  // The levels already in the base are not assumed to be a given number, so the check is on the
  // difference.
  const Integer NiveauxAvant = Xi().Table<TXiNiveauDAcquisition>()->NombreArticles();
  // The stage creation stands first, which makes it the call whose notification the other client
  // is expected to receive.
  const std::vector<TBytes> Appels = {
      CreerPalier(u"PX", 50),
      Requete(IServicePilierDeCompetence::IID, "Creer",
              {V("ALibelle", String(u"Pilier d'essai")), V("ACode", String(u"ESSAI")), V("AOrdre", Integer(60)),
               V("AOrigineCreation", OCPIL_Utilisateur)}),
      Requete(IServiceRelationPalierPilierDeCompetence::IID, "Creer",
              {V("ANumeroPalier", PalierPrepare), V("ANumeroPilierDeCompetence", PilierPrepare),
               V("AOrdreDansPalier", Integer(1))}),
      Requete(IServiceRelationClassePilierDeCompetence::IID, "Creer",
              {V("ANumeroClasse", Classe), V("ANumeroPilierDeCompetence", PilierPrepare), V("ANumeroPalier", PalierPrepare)}),
      Requete(IServiceElementPilierDeCompetence::IID, "Creer",
              {V("ANumeroPilierDeCompetence", PilierPrepare), V("ANumeroPalier", PalierPrepare), V("AOrdre", Integer(2)),
               V("ALibelle", String(u"Concevoir"))}),
      Requete(IServiceCompetence::IID, "ModifierTexteLibelle",
              {V("ANumeroCompetence", Competence), V("ALibelle", String(u"Modéliser un objet"))}),
      Requete(IServiceSousItem::IID, "ModifierLibelle",
              {V("ANumeroSousItem", SousItem), V("ALibelle", String(u"Schéma fonctionnel"))}),
      Requete(IServiceNiveauDAcquisition::IID, "Creer", {V("ALibelle", String(u"Essai")), V("AOrdre", Integer(70))}),
      Requete(IServiceEvaluation::IID, "CreerDeProfesseur",
              {V("AGenreIndividu", tGI_Professeur), V("ANumeroIndividu", Professeur), V("ANumeroService", Service),
               V("ALibelle", String(u"Projet"))}),
      Requete(IServiceRelationEvaluationSousItem::IID, "CreerAvecCompetence",
              {V("AGenreEvaluation", tGE_Evaluation), V("ANumeroEvaluation", EvaluationPreparee),
               V("ANumeroCompetence", Competence)}),
      Requete(IServiceRelationEvaluationEleve::IID, "Creer",
              {V("ANumeroRelationEvaluationSousItem", ItemPrepare), V("ANumeroEleve", Eleve)}),
      Requete(IServiceEvaluationHistorique::IID, "Supprimer", {V("ANumeroEvaluationHistorique", Historique)}),
  };
  TEssai Resultat;
  // The dry run asks for PY because PX exists by then; its absence afterwards can thus be checked
  // without confusion with the real creation.
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer(Appels, CreerPalier(u"PY", 51, Simulation), Resultat));
  EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres);
  // The lookup gives 0 when no stage has the code, and the link lookups below use 0 in the same
  // way.
  EXPECT_EQ(Xi().Table<TXiPalier>()->GetNumeroPalierDeCode(u"PY"), 0u);

  EXPECT_NE(Xi().Table<TXiPalier>()->GetNumeroPalierDeCode(u"PX"), 0u);
  EXPECT_NE(Xi().Table<TXiPilierDeCompetence>()->ChercherParCode(u"ESSAI", false), 0u);
  EXPECT_NE(Xi().Table<TXiRelationPalierPilierDeCompetence>()->GetNumeroRelation(PalierPrepare, PilierPrepare), 0u);
  EXPECT_NE(Xi().Table<TXiRelationClassePilierDeCompetence>()->GetNumeroRelation(Classe, PilierPrepare, PalierPrepare), 0u);
  // The prepared element and "Concevoir", sent with order 2, make 2 for this pillar and stage.
  EXPECT_EQ(Xi().Table<TXiElementPilierDeCompetence>()->GetListeElementsDePilier(PilierPrepare, PalierPrepare).size(), 2u);
  // The competence and the sub-item are modified in place, so they are read by the numbers they
  // got in the preparation.
  EXPECT_EQ(Xi().Table<TXiCompetence>()->Lire(Competence).Libelle, u"Modéliser un objet");
  EXPECT_EQ(Xi().Table<TXiSousItem>()->Lire(SousItem).Libelle, u"Schéma fonctionnel");
  EXPECT_EQ(Xi().Table<TXiNiveauDAcquisition>()->NombreArticles(), NiveauxAvant + 1);
  // The prepared evaluation plus "Projet" make 2. The service was created by this test, so no
  // other evaluation can be counted.
  EXPECT_EQ(Xi().Table<TXiEvaluation>()->GetListeEvaluationsDeService(Service).size(), 2u);
  // Searched by competence, so the prepared item, which holds a sub-item's number, is not what
  // this check is after.
  EXPECT_NE(Xi().Table<TXiRelationEvaluationSousItem>()->GetNumeroRelationCompetence(tGE_Evaluation, EvaluationPreparee,
                                                                                        Competence),
            0u);
  EXPECT_NE(Xi().Table<TXiRelationEvaluationEleve>()->GetNumeroRelationEleve(ItemPrepare, Eleve), 0u);
  EXPECT_FALSE(Xi().Table<TXiEvaluationHistorique>()->ArticleExiste(Historique));
}

}  // namespace
}  // namespace qv
