// The students' competence results' services and the exams', papers', exam marks', diploma
// records' and head teacher's opinions' services reached over the network by their wire indexes
// on the served base's list: for each, one client makes a call that the other logged-in client
// hears of, then a "SIMULATION" call of the same service that answers and changes neither the base
// nor its file.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/assessment/ServiceAvisChefDEtablissement.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/lists/ServiceExamenScolaire.interface.h"
#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
#include "school/services/assessment/ServiceNoteExamen.interface.h"
#include "school/services/assessment/I_ServiceRelationEleveCompetence.h"
#include "school/services/assessment/I_ServiceRelationEleveElementPilier.h"
#include "school/services/assessment/ServiceRelationElevePilierDeCompetence.interface.h"
#include "school/services/assessment/I_ServiceRelationEleveSousItem.h"
#include "school/services/assessment/ServiceRelationExamenScolaireMetaMatiere.interface.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/tables/assessment/TableDor_AvisChefDEtablissement.h"
#include "school/tables/assessment/TableDor_Competence.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_InfosBrevetEleve.h"
#include "school/tables/assessment/TableDor_NoteExamen.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_RelationEleveCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveElementPilier.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveSousItem.h"
#include "school/tables/assessment/TableDor_RelationExamenScolaireMetaMatiere.h"
#include "school/tables/assessment/TableDor_SousItem.h"
#include "school/tables/lists/TableDor_ExamenScolaire.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"

namespace qv {
namespace {

using essai::V;

// The framework branch, the opinion and the two students the calls name, and the call's frame.
class ResultatsCompetencesExamensReseau : public essai::EcoleServieParIndiceTest {
 protected:
  // Runs before each test, so both start from rows of their own. The inherited SetUp must come
  // first, because the list and tables used below belong to the base it serves.
  void SetUp() override {
    essai::EcoleServieParIndiceTest::SetUp();
    // Everything down to Valider is one transaction, finished before a test sends its first
    // request.
    TRef<ITransactionBase> Preparation = NiveauPreparation();
    // The framework is built from the top down, since each lower row stores the number of the one
    // above it: stage and pillar first, then the element, the competence and the sub-item.
    FPalier = CreerArticleVide(Xi().Table<TXiPalier>(), [](TypePalier& P) {
      P.Code = P.Libelle = u"PESSAI";
      P.Ordre = 91;
    });
    FPilier = CreerArticleVide(Xi().Table<TXiPilierDeCompetence>(), [](TypePilierDeCompetence& P) {
      P.Code = P.Libelle = u"ESSAI";
      P.Ordre = 91;
    });
    // The element is the one row that names both the pillar and the stage; the competence and the
    // sub-item reach them through it. The lambda captures by reference because it reads members
    // filled just above.
    FElement = CreerArticleVide(Xi().Table<TXiElementPilierDeCompetence>(), [&](TypeElementPilierDeCompetence& E) {
      E.NumeroPilierDeCompetence = FPilier;
      E.NumeroPalier = FPalier;
      E.Ordre = 1;
      E.Libelle = u"Élément d'essai";
    });
    FCompetence = CreerArticleVide(Xi().Table<TXiCompetence>(), [&](TypeCompetence& C) {
      C.NumeroElementPilierDeCompetence = FElement;
      C.Ordre = 1;
      C.Libelle = C.IdCompetence = u"CESSAI";
    });
    FSousItem = CreerArticleVide(Xi().Table<TXiSousItem>(), [&](TypeSousItem& S) {
      S.NumeroCompetence = FCompetence;
      S.Ordre = 1;
      S.Libelle = S.IdSousItem = u"SESSAI";
    });
    FAvis = CreerArticleVide(Xi().Table<TXiAvisChefDEtablissement>(), [](TypeAvisChefDEtablissement& A) {
      A.Libelle = u"Avis d'essai";
      A.Ordre = 91;
    });
    // Taken from the base's own list instead of being created, so that list must not be empty.
    FMetaMatiere = Xi().Table<TXiMetaMatiere>()->ListeNumeros().front();
    // Two students, so that real calls and dry runs can name different ones: a result found for
    // FAutreEleve would betray a dry run that was kept.
    GetServiceEleve(Liste())->Creer(u"Bernard", u"Luc", EncodeDate(2011, 5, 2), FEleve);
    GetServiceEleve(Liste())->Creer(u"Petit", u"Léa", EncodeDate(2011, 9, 12), FAutreEleve);
    Preparation->Valider();

  }
  // The operation is given by name and its index looked up on the served list, together with the
  // encoding of the named values. Passing Simulation as AAnnexes turns the same call into a dry
  // run.
  TBytes Requete(const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs,
                 const TBytes& AAnnexes = {}) {
    const auto [Indice, Entree] = essai::EntreeOperation(*Liste(), AService, AOperation, AValeurs);
    return essai::TEnvironnementServeurEssai::RequeteAppel(Liste()->IdentifiantReseau(), AService, Indice, Entree, AAnnexes);
  }
  // The call answered without an exception and its dry run leaving the file as it was.
  void Verifier(const char* AQuoi) {
    EXPECT_FALSE(essai::ReponseException(FResultat.Reponse)) << AQuoi;
    EXPECT_EQ(FResultat.FichierAvant, FResultat.FichierApres) << AQuoi;
  }
  // The student's pillar result made on the server's side, with his exam record.
  Cardinal ResultatLocal() {
    // Opens and validates its own transaction, so the result is in place before the caller sends
    // anything. The 0 stands where the wire call has ANumeroService, and the lookups below use the
    // same 0.
    TRef<ITransactionBase> T = NiveauPreparation();
    Cardinal N = 0;
    GetServiceRelationElevePilierDeCompetence(Liste())->Creer(FEleve, FPilier, FPalier, 0, N);
    T->Valider();
    return N;
  }

  const TBytes& Simulation = essai::cAnnexesSimulation;
  // Reused by every exchange of a test, so Verifier has to be called before the next
  // AppelerPuisEssayer replaces the answer and the two file images.
  TEssai FResultat;
  Cardinal FPalier = 0, FPilier = 0, FElement = 0, FCompetence = 0, FSousItem = 0, FAvis = 0, FMetaMatiere = 0;
  Cardinal FEleve = 0, FAutreEleve = 0;
};

// The pillar result comes first because the three kinds of result made after it all name its
// number. Every step sends one real call and one dry run, then checks the answer and the stored
// row.
TEST_F(ResultatsCompetencesExamensReseau, ResultatsParIndiceLAutreEstPrevenu) {
  // The student's pillar result, with his exam record at the stage; the dry run another student's.
  const auto CreerResultat = [&](Cardinal AEleve, const TBytes& AAnnexes = {}) {
    // Real call and dry run share this request and differ by the student and the annexes, so the
    // dry run asks for something that could really have been created.
    return Requete(IServiceRelationElevePilierDeCompetence::IID, "Creer",
                   {V("ANumeroEleve", AEleve), V("ANumeroPilierDeCompetence", FPilier), V("ANumeroPalier", FPalier),
                    V("ANumeroService", Cardinal(0))},
                   AAnnexes);
  };
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer({CreerResultat(FEleve)}, CreerResultat(FAutreEleve, Simulation), FResultat));
  Verifier("pillar result");
  const TXiRelationElevePilierDeCompetence& Resultats = *Xi().Table<TXiRelationElevePilierDeCompetence>();
  // A result is identified by student, pillar, stage and service together, and 0 means that none
  // was found. The number is asserted because the requests below carry it.
  const Cardinal Relation = Resultats.GetNumeroRelation(FEleve, FPilier, FPalier, 0);
  ASSERT_NE(Relation, 0u);
  // The same search for the dry run's student must find nothing.
  EXPECT_EQ(Resultats.GetNumeroRelation(FAutreEleve, FPilier, FPalier, 0), 0u);
  // No call asked for this record: it appears with the pillar result and is found by student and
  // stage.
  const Cardinal Brevet = Xi().Table<TXiInfosBrevetEleve>()->GetNumeroInfosBrevet(FEleve, FPalier);
  ASSERT_NE(Brevet, 0u);

  // The results below it; each dry run an empty deletion.
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer(
      {Requete(IServiceRelationEleveElementPilier::IID, "Creer",
               {V("ANumeroEleve", FEleve), V("ANumeroElementPilier", FElement), V("ANumeroRelationElevePilier", Relation),
                V("ADate", TDateTime(45000))})},
      Requete(IServiceRelationEleveElementPilier::IID, "SupprimerTableau",
              {V("ATableauRelations", TCardinalDynArray{}), V("AOption", OOT_ContinuerSiErreur)}, Simulation),
      FResultat));
  Verifier("element result");
  // The pillar result was created a moment ago, so the single row attached to it is the one the
  // call made.
  ASSERT_EQ(Xi().Table<TXiRelationEleveElementPilier>()->GetListeRelationsDeRelationElevePilier(Relation).size(), 1u);
  // The competence result is attached to the pillar result directly, not to the element result
  // made just before. It also states the kind of person who entered it.
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer(
      {Requete(IServiceRelationEleveCompetence::IID, "Creer",
               {V("ANumeroEleve", FEleve), V("ANumeroCompetence", FCompetence), V("ANumeroRelationElevePilier", Relation),
                V("ADateEvaluation", TDateTime(45000)), V("AGenreIndividu", tGI_Administratif)})},
      Requete(IServiceRelationEleveCompetence::IID, "SupprimerTableau",
              {V("ATableauRelationsEleveCompetence", TCardinalDynArray{}), V("AOption", OOT_ContinuerSiErreur)},
              Simulation),
      FResultat));
  Verifier("competence result");
  ASSERT_EQ(Xi().Table<TXiRelationEleveCompetence>()->GetListeRelationsDeRelationElevePilier(Relation).size(), 1u);
  // Same shape once more for the sub-item, again attached to the pillar result by its number.
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer(
      {Requete(IServiceRelationEleveSousItem::IID, "Creer",
               {V("ANumeroEleve", FEleve), V("ANumeroSousItem", FSousItem), V("ANumeroRelationElevePilier", Relation),
                V("ADate", TDateTime(45000)), V("AGenreIndividu", tGI_Administratif)})},
      Requete(IServiceRelationEleveSousItem::IID, "SupprimerTableau",
              {V("ATableauRelationsEleveSousItem", TCardinalDynArray{}), V("AOption", OOT_ContinuerSiErreur)}, Simulation),
      FResultat));
  Verifier("sub-item result");
  ASSERT_EQ(Xi().Table<TXiRelationEleveSousItem>()->GetListeRelationsDeRelationElevePilier(Relation).size(), 1u);

}

// The steps depend on one another: the paper needs the exam's number, and the opinion needs the
// diploma record that comes with the pillar result. That result is therefore made locally first,
// leaving the network calls to the services under test.
TEST_F(ResultatsCompetencesExamensReseau, ExamenNoteAvisEtDossierParIndiceLAutreEstPrevenu) {
  // The returned number is dropped; what matters here is the diploma record created along with the
  // result, which the next line looks up.
  ResultatLocal();
  const Cardinal Brevet = Xi().Table<TXiInfosBrevetEleve>()->GetNumeroInfosBrevet(FEleve, FPalier);
  ASSERT_NE(Brevet, 0u);
  // An exam, its paper and the student's mark in it; each dry run another.
  const auto CreerExamen = [&](const char16_t* AAbreviation, const TBytes& AAnnexes = {}) {
    // The abbreviation also serves as the long label, so one argument is enough to tell the real
    // exam from the trial one.
    return Requete(IServiceExamenScolaire::IID, "Creer",
                   {V("AOrigineCreation", OCES_Utilisateur), V("AAbreviation", String(AAbreviation)),
                    V("ALibelleLong", String(AAbreviation))},
                   AAnnexes);
  };
  const TXiExamenScolaire& Examens = *Xi().Table<TXiExamenScolaire>();
  const Integer ExamensAvant = Examens.NombreArticles();
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer({CreerExamen(u"EXESSAI")}, CreerExamen(u"AUTRE", Simulation), FResultat));
  Verifier("exam");
  // EXESSAI accounts for the one extra row; AUTRE, had it been kept, would make it two.
  ASSERT_EQ(Examens.NombreArticles(), ExamensAvant + 1);
  // The exchange does not hand the new number back to the test, so the exam is searched for by its
  // abbreviation. Examen stays 0 if no row matches, which the assertion after the loop catches.
  Cardinal Examen = 0;
  for (const Cardinal N : Examens.ListeNumeros())
    if (Examens.Lire(N).Abreviation == u"EXESSAI") Examen = N;
  ASSERT_NE(Examen, 0u);
  // Examen is captured by reference and read when the request is built, so this may be called only
  // once the search above has found the exam. ACoefficient is a Word so that the value is encoded
  // with that type.
  const auto AjouterEpreuve = [&](Word ACoefficient, const TBytes& AAnnexes = {}) {
    return Requete(IServiceRelationExamenScolaireMetaMatiere::IID, "AjouterMetaMatiereALExamenScolaire",
                   {V("ANumeroMetaMatiere", FMetaMatiere), V("ANumeroExamenScolaire", Examen), V("AOrdre", Cardinal(1)),
                    V("ACoefficient", ACoefficient)},
                   AAnnexes);
  };
  // Both calls name the same exam and meta-subject and differ by the coefficient, so a dry run
  // that was kept could alter or double the paper just added.
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer({AjouterEpreuve(0x0200)}, AjouterEpreuve(0x0300, Simulation), FResultat));
  Verifier("paper");
  const auto& Epreuves = *Xi().Table<TXiRelationExamenScolaireMetaMatiere>();
  const Cardinal Epreuve = Epreuves.GetNumeroRelation(Examen, FMetaMatiere);
  ASSERT_NE(Epreuve, 0u);
  // 0x0200 is 512; the dry run's 0x0300 would read as 768.
  EXPECT_EQ(Epreuves.Lire(Epreuve).Coefficient, 0x0200);
  // The mark names the student and the meta-subject; the request carries no exam number.
  const auto CreerNote = [&](Cardinal AEleve, const TBytes& AAnnexes = {}) {
    return Requete(IServiceNoteExamen::IID, "Creer",
                   {V("ANumeroEleve", AEleve), V("ANumeroMetaMatiere", FMetaMatiere), V("ANote", Word(0x0E00))}, AAnnexes);
  };
  const Integer NotesAvant = Xi().Table<TXiNoteExamen>()->NombreArticles();
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer({CreerNote(FEleve)}, CreerNote(FAutreEleve, Simulation), FResultat));
  Verifier("exam mark");
  // One more mark, that of FEleve; the trial mark of FAutreEleve would make two.
  EXPECT_EQ(Xi().Table<TXiNoteExamen>()->NombreArticles(), NotesAvant + 1);

  // The opinion renamed, then given to the student's record; each dry run another change.
  const auto Renommer = [&](const char16_t* ALibelle, const TBytes& AAnnexes = {}) {
    return Requete(IServiceAvisChefDEtablissement::IID, "ModifierLibelle",
                   {V("ANumeroAvisChefDEtablissement", FAvis), V("ALibelle", String(ALibelle))}, AAnnexes);
  };
  // Both calls rename the same opinion, so the label read afterwards tells which of them was
  // stored.
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer({Renommer(u"Avis réservé")}, Renommer(u"Essai", Simulation), FResultat));
  Verifier("opinion");
  EXPECT_EQ(Xi().Table<TXiAvisChefDEtablissement>()->Lire(FAvis).Libelle, u"Avis réservé");
  // Acts on the diploma record found at the start of the test. An opinion number of 0 asks for the
  // opinion to be removed.
  const auto DonnerAvis = [&](Cardinal AAvis, const TBytes& AAnnexes = {}) {
    return Requete(IServiceInfosBrevetEleve::IID, "ModifierAvisChefDEtablissement",
                   {V("ANumeroInfosBrevetEleve", Brevet), V("ANumeroAvisChefDEtablissement", AAvis)}, AAnnexes);
  };
  // The dry run asks to take away the opinion that the real call has just given, so a kept one
  // would leave 0 in the record instead of FAvis.
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer({DonnerAvis(FAvis)}, DonnerAvis(0, Simulation), FResultat));
  Verifier("diploma record");
  EXPECT_EQ(Xi().Table<TXiInfosBrevetEleve>()->Lire(Brevet).NumeroAvisChefDEtablissement, FAvis);
}

}  // namespace
}  // namespace qv
