// The built program keeps what a served base's assessment tables hold across its restarts.
#include "tests/program/AideProgramme.h"
#include "school/services/assessment/I_ServiceAnneePrecedente.h"
#include "school/services/assessment/ServiceAppreciationAnnuelle.interface.h"
#include "school/services/assessment/ServiceBasesProfesseurs.interface.h"
#include "school/services/assessment/I_ServiceBulletin.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/assessment/ServiceCompetence.interface.h"
#include "school/services/teaching/ServiceConseilDeClasse.interface.h"
#include "school/services/assessment/ServiceConvocationConseil.interface.h"
#include "school/services/assessment/ServiceCoursConseilDeClasse.interface.h"
#include "school/services/assessment/ServiceCoursGenantSession.interface.h"
#include "school/services/assessment/ServiceECTSEleve.interface.h"
#include "school/services/assessment/ServiceElementPilierDeCompetence.interface.h"
#include "school/services/assessment/ServiceEvaluation.interface.h"
#include "school/services/lists/ServiceExamenScolaire.interface.h"
#include "school/services/assessment/I_ServiceHistorique.h"
#include "school/services/assessment/ServiceHoraireSession.interface.h"
#include "school/services/assessment/ServiceIndisponibiliteConseil.interface.h"
#include "school/services/assessment/ServiceIndisponibiliteParticipantConseil.interface.h"
#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
#include "school/services/assessment/ServiceJeuCoefficient.interface.h"
#include "school/services/assessment/I_ServiceMaquetteReleve.h"
#include "school/services/assessment/I_ServiceMention.h"
#include "school/services/assessment/ServiceModeleOrientation.interface.h"
#include "school/services/assessment/ServiceNature.interface.h"
#include "school/services/assessment/ServiceNiveauDAcquisition.interface.h"
#include "school/services/assessment/ServiceOrientationEleve.interface.h"
#include "school/services/assessment/ServicePalier.interface.h"
#include "school/services/assessment/I_ServicePilierDeCompetence.h"
#include "school/services/assessment/I_ServiceRelationEleveCompetence.h"
#include "school/services/assessment/I_ServiceRelationEleveElementPilier.h"
#include "school/services/assessment/ServiceRelationEleveJeuCoefficient.interface.h"
#include "school/services/assessment/ServiceRelationElevePilierDeCompetence.interface.h"
#include "school/services/assessment/ServiceRelationEleveService.interface.h"
#include "school/services/assessment/I_ServiceRelationEleveSousItem.h"
#include "school/services/assessment/I_ServiceRelationEvaluationEleve.h"
#include "school/services/assessment/I_ServiceRelationEvaluationSousItem.h"
#include "school/services/assessment/ServiceRelationExamenScolaireMetaMatiere.interface.h"
#include "school/services/assessment/ServiceRelationOrientationEtablissement.interface.h"
#include "school/services/assessment/ServiceRelationOrientationNiveau.interface.h"
#include "school/services/assessment/ServiceRelationPalierPilierDeCompetence.interface.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationEleve.interface.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationService.interface.h"
#include "school/services/assessment/ServiceSessionConseil.interface.h"
#include "school/services/assessment/ServiceSousFamille.interface.h"
#include "school/services/assessment/ServiceFamille.interface.h"
#include "school/services/assessment/ServiceRelationFamille.interface.h"
#include "school/services/assessment/ServiceFamilleGenerique.interface.h"
#include "school/services/assessment/ServiceOrientation.interface.h"
#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/assessment/ServiceEleveHistorique.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/life/ServicesListesEntreprises.h"
#include "school/services/people/ServiceEtablissementBase.interface.h"
#include "school/services/people/ServiceEtablissement.interface.h"
#include "school/services/people/ServiceRelationEtablissementLV1.interface.h"
#include "school/services/people/ServiceIntegriteEtablissement.interface.h"
#include "school/tables/assessment/TableDor_AppreciationAnnuelle.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/assessment/TableDor_Competence.h"
#include "school/tables/teaching/TableDor_ConseilDeClasse.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_EleveHistorique.h"
#include "school/tables/assessment/TableDor_Evaluation.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/tables/assessment/TableDor_InfosBrevetEleve.h"
#include "school/tables/assessment/TableDor_Mention.h"
#include "school/tables/assessment/TableDor_NiveauDAcquisition.h"
#include "school/tables/assessment/TableDor_OrientationEleve.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_RelationEleveCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveElementPilier.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveSousItem.h"
#include "school/tables/assessment/TableDor_RelationEvaluationEleve.h"
#include "school/tables/assessment/TableDor_RelationEvaluationSousItem.h"
#include "school/tables/assessment/TableDor_RelationExamenScolaireMetaMatiere.h"
#include "school/tables/assessment/TableDor_RelationPalierPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_SessionConseil.h"
#include "school/tables/assessment/TableDor_SousItem.h"
#include "school/tables/assessment/TableDor_AnneePrecedente.h"
#include "school/tables/assessment/TableDor_ModeleOrientation.h"
#include "school/tables/assessment/TableDor_Nature.h"
#include "school/tables/assessment/TableDor_Orientation.h"
#include "school/tables/assessment/TableDor_RelationOrientationEtablissement.h"
#include "school/tables/assessment/TableDor_RelationOrientationNiveau.h"
#include "school/tables/life/TableDor_SecteurDActivite.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/assessment/TableDor_BasesProfesseurs.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/lists/TableDor_ExamenScolaire.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"
#include "school/tables/assessment/TableDor_SousFamille.h"

namespace qv {
namespace {

// The program's fixture under a suite of its own: each file's fixture is its own class.
class ProgrammeTablesStockeesEvaluation : public Programme {};

// The competence framework of a base made by the administration command of a program whose folder
// holds a small reference file (the built program linked into the test's folder beside it): the
// stages and pillars of the file. Client A creates the class "5B" (a college level) through the
// published list by wire index, B hears of it, the class gets its links to the pillars of P3; then,
// stopped, a student's pillar result with a competence, element and sub-item result, and an
// evaluation's link to the sub-item with the student's result go in through the tables. All are
// there once the program has served the base twice more; every table of theirs is bound.
TEST_F(ProgrammeTablesStockeesEvaluation, ReferentielEtResultatsDeCompetencesGardesApresRedemarrage) {
  // The folder is made fresh under the test's root, because the hard links made below throw if a
  // file of the same name is already there.
  const fs::path Dossier = Racine() / "programme";
  fs::create_directories(Dossier);
  // The parent must be taken from FProgramme here, while it still names the built program; further
  // down the field is pointed at the linked one, and the loop would then walk the new folder
  // instead.
  const fs::path Construit = fs::path(FProgramme).parent_path();
  // Only the top level of the build folder is walked, and only regular files other than ".so" are
  // linked. A hard link is a real entry of the new folder, whereas a symbolic link can resolve
  // back to the build folder, where the reference file does not exist. Hard links also need both
  // folders on one file system; otherwise create_hard_link throws and the test fails here.
  for (const auto& F : fs::directory_iterator(Construit))
    if (F.is_regular_file() && F.path().extension() != ".so") fs::create_hard_link(F.path(), Dossier / F.path().filename());
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the program is started. Both pillars are linked to P3 and none to P4, and MATH alone
  // carries an element, with one competence (C-M-1) and one sub-item (SI-1). The counts and
  // lookups further down rest on exactly this content.
  std::ofstream(Dossier / "competences.xml") << R"(<?xml version="1.0" encoding="UTF-8"?>
<Referentiel>
  <Palier IDPalier="P3" Libelle="Palier 3" Ordre="3"/>
  <Palier IDPalier="P4" Libelle="Palier 4" Ordre="4"/>
  <PilierDeCompetence Code="MATH" Libelle="Mathématiques" Ordre="3">
    <Lien IDPalier="P3" LectureSeule="true">
      <Element Ordre="1" Libelle="Calculer">
        <Competence ID="C-M-1" Ordre="1" LibelleEtendu="Additionner"><SousItem Libelle="Sans retenue" Code="SI-1" Ordre="1" ID="S-1"/></Competence>
      </Element>
    </Lien>
  </PilierDeCompetence>
  <PilierDeCompetence Code="INFCOM" Libelle="Informatique" Ordre="4"><Lien IDPalier="P3" LectureSeule="true"/></PilierDeCompetence>
</Referentiel>
)";
  // From here the fixture starts the linked program. This has to come before the base is created,
  // since the reference file sits in the folder of this program and not beside the built one.
  FProgramme = (Dossier / fs::path(FProgramme).filename()).string();

  // Filled inside the preparation callback, where the list of proxies and the article numbers are
  // at hand, and replayed later against the running program. It is captured by reference and so
  // must outlive the callback.
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    // The three counts match the reference file: stages P3 and P4, pillars MATH and INFCOM, and
    // the single sub-item. They show that the file was read and that nothing was added to it or
    // read twice.
    EXPECT_EQ(X.Table<TXiPalier>()->NombreArticles(), 2u);
    EXPECT_EQ(X.Table<TXiPilierDeCompetence>()->NombreArticles(), 2u);
    EXPECT_EQ(X.Table<TXiSousItem>()->NombreArticles(), 1u);
    // The returned service record is dropped on purpose: this test needs only what the helper
    // leaves in the base, namely the teacher Marie Curie and a student, both looked up later.
    // Tests that need the service itself pass the record on to the service table's Creer.
    ServiceDAnglaisEn6A(AServie);
    // EntreeOperation turns an operation name and named values into the index and the encoded
    // input that go over the wire. The index is taken from the list of proxies and not written in
    // the test, so that a change in the list's order does not need a change here.
    auto [Classe, Entree] =
        essai::EntreeOperation(*AServie.GetListeProxies(), IServiceClasse::IID, "Creer", {essai::V("ANom", String(u"5B"))});
    Appels.push_back({IServiceClasse::IID, Classe, std::move(Entree)});
  });
  // An ASSERT inside the callback leaves only the callback, not the test. Checking the count out
  // here stops the test when the preparation ended early, before a shorter list of calls is sent.
  ASSERT_EQ(Appels.size(), 1u);
  // The macro is needed because a fatal failure in the helper returns only from the helper. The
  // callback receives the base's bytes before and after, and asks that the table linking classes
  // to pillars be among those added: creating a class must also write its links, although no call
  // asks for them by name.
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_TRUE(ContientTable(essai::TablesAjoutees(AAvant, AApres), "RELATIONCLASSEPILIERDECOMPETENCE"));
  }));

  // Article numbers found again from stable keys. Class 5B is made by a client, so its number is
  // not known to the test, and the same lookup has to serve two separate openings of the base.
  // Zero stands for "not found", which is why the callers can test the fields together with &&.
  struct TNumeros {
    Cardinal Classe = 0, Martin = 0, Prof = 0, Math = 0, P3 = 0, Element = 0, Competence = 0, SousItem = 0;
  };
  const auto Numeros = [](TBaseXiVlt& X) {
    TNumeros N;
    N.Classe = X.Table<TXiClasse>()->ChercherParNomExact(u"5B");
    // front() requires at least one student, which the preparation guarantees.
    N.Martin = test::TableEleves(X)->ListeNumerosParIdent().front();
    N.Prof = X.Table<TXiProfesseur>()->ChercherParNomPrenom(u"Curie", u"Marie");
    N.Math = X.Table<TXiPilierDeCompetence>()->GetPilierMATH();
    N.P3 = X.Table<TXiPalier>()->GetNumeroPalierP3();
    N.Competence = X.Table<TXiCompetence>()->GetNumeroCompetenceDIdCompetence(u"C-M-1");
    // The element is reached through its competence: C-M-1 is found by its identifier, and its
    // record names the element above it. The test on N.Competence avoids reading article 0 when
    // the competence is missing; Element then stays 0 and the caller's ASSERT reports it.
    N.Element = N.Competence ? X.Table<TXiCompetence>()->Lire(N.Competence).NumeroElementPilierDeCompetence : 0;
    N.SousItem = X.Table<TXiSousItem>()->GetNumeroSousItemDeCode(u"SI-1");
    return N;
  };
  {
    // The writing phase has its own scope, so that its environment, base and numbers are gone
    // before the program serves the file again. Nothing kept in memory here can then make the
    // later checks pass.
    test::TEnvironnementBasesServeur Environnement;
    TVltNetBaseServeur* Servie = Environnement.Servie();
    TRef<IErreur> Erreur;
    // Opened for reading and writing, as the records below have to reach the file. A failure comes
    // back through the error object, whose message is shown in the test's output.
    Servie->Ouvrir(Utf8VersString(Base.string()), {GOF_LectureEcriture}, Erreur);
    ASSERT_FALSE(Erreur) << StringVersUtf8(Erreur->GetMessage());
    TBaseXiVlt& X = *Servie->GetBaseXiVlt();
    const TNumeros N = Numeros(X);
    // All eight numbers are needed before anything is written: a zero would go into the records as
    // a link to nothing, and the failure would show only much later.
    ASSERT_TRUE(N.Classe && N.Martin && N.Prof && N.Math && N.P3 && N.Element && N.Competence && N.SousItem);
    // The level is one that the base already holds, found by its origin code and not by a number
    // or a label. Every result created below shares it.
    const Cardinal Acquis = X.Table<TXiNiveauDAcquisition>()->GetNumeroNiveauDOrigine(OCNDA_Acquis);
    ASSERT_NE(Acquis, 0u);
    // The same steps serve for each record below: let the table fill in its initial content, set
    // the fields that matter, create, and require a number other than 0. Leaving out
    // InitialiserContenu would leave plain fields without a defined value.
    TypeRelationElevePilierDeCompetence P;
    X.Table<TXiRelationElevePilierDeCompetence>()->InitialiserContenu(P);
    P.NumeroEleve = N.Martin;
    P.NumeroPilierDeCompetence = N.Math;
    P.NumeroPalier = N.P3;
    P.NumeroNiveauDAcquisition = Acquis;
    P.Observation = u"Solide";
    // This number is kept because the competence, element and sub-item results below each point to
    // the pillar result. It therefore has to be created first.
    const Cardinal Pilier = X.Table<TXiRelationElevePilierDeCompetence>()->Creer(P);
    ASSERT_NE(Pilier, 0u);
    TypeRelationEleveCompetence C;
    X.Table<TXiRelationEleveCompetence>()->InitialiserContenu(C);
    C.NumeroEleve = N.Martin;
    C.NumeroCompetence = N.Competence;
    C.NumeroRelationElevePilier = Pilier;
    C.NumeroNiveauDAcquisition = Acquis;
    // The kind and the number go together: NumeroIndividu alone does not say in which table the
    // person is to be found. The number is compared with the teacher's after the restarts.
    C.GenreIndividu = tGI_Professeur;
    C.NumeroIndividu = N.Prof;
    ASSERT_NE(X.Table<TXiRelationEleveCompetence>()->Creer(C), 0u);
    TypeRelationEleveElementPilier E;
    X.Table<TXiRelationEleveElementPilier>()->InitialiserContenu(E);
    E.NumeroEleve = N.Martin;
    E.NumeroElementPilier = N.Element;
    E.NumeroRelationElevePilier = Pilier;
    E.NumeroNiveauDAcquisition = Acquis;
    ASSERT_NE(X.Table<TXiRelationEleveElementPilier>()->Creer(E), 0u);
    TypeRelationEleveSousItem S;
    X.Table<TXiRelationEleveSousItem>()->InitialiserContenu(S);
    S.NumeroEleve = N.Martin;
    S.NumeroSousItem = N.SousItem;
    S.NumeroRelationElevePilier = Pilier;
    S.NumeroNiveauDAcquisition = Acquis;
    ASSERT_NE(X.Table<TXiRelationEleveSousItem>()->Creer(S), 0u);
    // The evaluation chain is built from the top down: the evaluation, then its link to the
    // sub-item, then the student's result on that link. Each step needs the number given by the
    // one before it.
    TypeEvaluation V;
    X.Table<TXiEvaluation>()->InitialiserContenu(V);
    V.GenreIndividu = tGI_Professeur;
    V.NumeroIndividu = N.Prof;
    V.Libelle = u"Oral";
    const Cardinal Evaluation = X.Table<TXiEvaluation>()->Creer(V);
    ASSERT_NE(Evaluation, 0u);
    TypeRelationEvaluationSousItem L;
    X.Table<TXiRelationEvaluationSousItem>()->InitialiserContenu(L);
    // GenreEvaluation says what sort of article NumeroEvaluation designates, so the two are set
    // together.
    L.GenreEvaluation = tGE_Evaluation;
    L.NumeroEvaluation = Evaluation;
    L.NumeroSousItem = N.SousItem;
    const Cardinal Lien = X.Table<TXiRelationEvaluationSousItem>()->Creer(L);
    ASSERT_NE(Lien, 0u);
    TypeRelationEvaluationEleve R;
    X.Table<TXiRelationEvaluationEleve>()->InitialiserContenu(R);
    // The student's result points to the link and not to the evaluation. The evaluation and the
    // sub-item are therefore reached only through the link's record.
    R.NumeroRelationEvaluationSousItem = Lien;
    R.NumeroEleve = N.Martin;
    R.NumeroNiveauDAcquisition = Acquis;
    ASSERT_NE(X.Table<TXiRelationEvaluationEleve>()->Creer(R), 0u);
    // The records exist only in the opened base until they are written. They must be in the file,
    // and the base released, before the program takes it over.
    Environnement.EcrireEtDecharger(Servie);
  }

  // A new environment for the final reading. The base is opened read-only, since nothing below
  // changes it, after the helper has had the program serve it. The helper answers null when that
  // did not succeed, hence the check before the base is touched.
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_NE(Servie, nullptr);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  // The keys are looked up again in the reopened base, which also checks that the lookups by name,
  // code and identifier still work on reloaded tables.
  const TNumeros N = Numeros(X);
  ASSERT_TRUE(N.Classe && N.Martin && N.Math && N.P3 && N.SousItem);
  auto& Classes = *X.Table<TXiRelationClassePilierDeCompetence>();
  // Both pillars of the reference file are linked to P3, so the class must have a link to each.
  // Checking INFCOM as well as MATH shows that a pillar without any element gets its link too.
  EXPECT_NE(Classes.GetNumeroRelation(N.Classe, N.Math, N.P3), 0u);
  EXPECT_NE(Classes.GetNumeroRelation(N.Classe, X.Table<TXiPilierDeCompetence>()->GetPilierINFCOM(), N.P3), 0u);
  auto& Piliers = *X.Table<TXiRelationElevePilierDeCompetence>();
  // The count is an ASSERT because the next line takes the first number of the list, which must
  // not be empty. Being exact, it also catches a record duplicated by the two restarts.
  ASSERT_EQ(Piliers.NombreArticles(), 1u);
  const TypeRelationElevePilierDeCompetence P = Piliers.Lire(Piliers.ListeNumeros()[0]);
  EXPECT_EQ(P.NumeroEleve, N.Martin);
  EXPECT_EQ(P.Observation, u"Solide");
  EXPECT_EQ(X.Table<TXiRelationEleveCompetence>()->NombreArticles(), 1u);
  // The teacher's number is stored in the competence result, so comparing it with a fresh lookup
  // by name shows that the link still leads to the same person.
  EXPECT_EQ(X.Table<TXiRelationEleveCompetence>()->Lire(X.Table<TXiRelationEleveCompetence>()->ListeNumeros()[0]).NumeroIndividu,
            N.Prof);
  EXPECT_EQ(X.Table<TXiRelationEleveElementPilier>()->NombreArticles(), 1u);
  EXPECT_EQ(X.Table<TXiRelationEleveSousItem>()->NombreArticles(), 1u);
  EXPECT_EQ(X.Table<TXiRelationEvaluationSousItem>()->NombreArticles(), 1u);
  ASSERT_EQ(X.Table<TXiRelationEvaluationEleve>()->NombreArticles(), 1u);
  EXPECT_EQ(X.Table<TXiRelationEvaluationEleve>()->Lire(X.Table<TXiRelationEvaluationEleve>()->ListeNumeros()[0]).NumeroEleve,
            N.Martin);
  // The list covers the whole framework, both the tables filled from the reference file and those
  // filled by the client's call or by the records above. A table added to this scenario has to be
  // added here as well, or its binding goes unchecked.
  test::VerifierTablesStockees<TXiPalier, TXiPilierDeCompetence, TXiRelationPalierPilierDeCompetence,
                               TXiElementPilierDeCompetence, TXiCompetence, TXiSousItem,
                               TXiRelationClassePilierDeCompetence, TXiRelationElevePilierDeCompetence,
                               TXiRelationEleveCompetence, TXiRelationEleveElementPilier, TXiRelationEleveSousItem,
                               TXiRelationEvaluationSousItem, TXiRelationEvaluationEleve>(*Servie);
  // X and the table references above belong to the served base, so this stays the last step, after
  // the last reading.
  Servie->Decharger();
}

// A base made by the administration command, given while the server is stopped a student's diploma
// record with a head teacher's opinion, an ECTS credit, a council session with a council (its
// course), the council's president, a council and a participant unavailability, an hour and a
// hindering lesson (through the tables' checked creations): all are
// there once the program has served the base twice, beside the built-in natures, sectors and
// exams' papers, and their tables are bound.
TEST_F(ProgrammeTablesStockeesEvaluation, DiplomeCreditEtConseilsGardesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    TypeService S = ServiceDAnglaisEn6A(AServie);
    // The helper returns a filled record and not a stored article. The service gets a number only
    // here, and the setting for the period created below has to name it.
    const Cardinal Service = X.Table<TXiService>()->Creer(S);
    ASSERT_NE(Service, 0u);
    const Cardinal Eleve = test::TableEleves(X)->ListeNumeros().front();
    const Cardinal Periode = X.Table<TXiPeriodeNotation>()->ListeNumeros().front();
    // There is no reference file in this scenario, so the stage is created by hand. Its code must
    // be exactly "P3", because the check at the end finds it with GetNumeroPalierP3.
    TypePalier P{};
    P.Code = u"P3";
    P.Libelle = u"Palier 3";
    P.Ordre = 3;
    const Cardinal Palier = X.Table<TXiPalier>()->Creer(P);
    TypeAvisChefDEtablissement A;
    X.Table<TXiAvisChefDEtablissement>()->InitialiserContenu(A);
    // The label doubles as the key for finding the opinion again after the restarts, so the text
    // given to the later lookup must be identical, accent and comma included.
    A.Libelle = u"Très favorable, sans réserve";
    const Cardinal Avis = X.Table<TXiAvisChefDEtablissement>()->Creer(A);
    TypeInfosBrevetEleve I;
    X.Table<TXiInfosBrevetEleve>()->InitialiserContenu(I);
    I.NumeroEleve = Eleve;
    I.NumeroPalier = Palier;
    I.NumeroAvisChefDEtablissement = Avis;
    I.DateAttestationSocle = 46000;
    ASSERT_NE(X.Table<TXiInfosBrevetEleve>()->Creer(I), 0u);
    // ECTS credits hang on a service's setting for a period, not on the service itself. The
    // setting therefore comes first, and its number goes into the credit record.
    TypeRelationPeriodeNotationService L;
    X.Table<TXiRelationPeriodeNotationService>()->InitialiserContenu(L);
    L.NumeroService = Service;
    L.NumeroPeriodeNotation = Periode;
    const Cardinal Lien = X.Table<TXiRelationPeriodeNotationService>()->Creer(L);
    // The record is filled by position: after the leading 0 come the student, the setting and the
    // credits. The first two are both plain numbers, so swapping them would still compile; the
    // final checks on NumeroEleve and NbECTS would show it.
    ASSERT_NE(X.Table<TXiECTSEleve>()->Creer({0, Eleve, Lien, 5}), 0u);

    // The session comes before its council, its unavailability, its hour and its hindering lesson,
    // since all of these carry its number.
    TypeSessionConseil Se;
    X.Table<TXiSessionConseil>()->InitialiserContenu(Se);
    Se.Libelle = u"Conseils du 1er trimestre";
    Se.DateDebut = 46010;
    Se.DateFin = 46014;
    Se.NumeroPeriodeNotation = Periode;
    Se.NbMaxConseils = 8;
    const Cardinal Session = X.Table<TXiSessionConseil>()->Creer(Se);
    ASSERT_NE(Session, 0u);
    TypeCours C;
    X.Table<TXiCours>()->InitialiserContenu(C);
    // One record serves for two courses, as Creer gives each its own number. The first becomes the
    // council's course and the second the lesson that hinders the session.
    C.DomaineCours.InclureIntervalle(1, 30);
    const Cardinal CoursConseil = X.Table<TXiCours>()->Creer(C);
    const Cardinal CoursGenant = X.Table<TXiCours>()->Creer(C);
    TypeConseilDeClasse Co;
    X.Table<TXiConseilDeClasse>()->InitialiserContenu(Co);
    Co.NumeroSession = Session;
    Co.NumeroCours = CoursConseil;
    Co.CouleurConseil = 0x00C0FF;
    const Cardinal Conseil = X.Table<TXiConseilDeClasse>()->Creer(Co);
    ASSERT_NE(Conseil, 0u);
    // The president is made through the service, which hands the number back in its last argument.
    // It starts at 0, so the next line fails if nothing was created.
    Cardinal President = 0;
    GetServicePersonnel(AServie.GetListeProxies())->Creer(u"Dupont", u"Anne", President);
    ASSERT_NE(President, 0u);
    // The kind of summons comes just before the number of the person. That person is a staff
    // member here, and the final check reads the name back from the staff table through this
    // number.
    ASSERT_NE(X.Table<TXiConvocationConseil>()->Creer({0, Conseil, GCC_President, President, true}), 0u);
    ASSERT_NE(X.Table<TXiIndisponibiliteConseil>()->Creer({0, Conseil, 4, 6}), 0u);
    // This unavailability is attached to the session and not to the council, unlike the one just
    // above. The participant's kind and number designate the same person as the summons, which is
    // compared at the end.
    ASSERT_NE(X.Table<TXiIndisponibiliteParticipantConseil>()->Creer({0, Session, 2, 3, PC_Personnel, President}), 0u);
    TypeHoraireSession H;
    X.Table<TXiHoraireSession>()->InitialiserContenu(H);
    H.NumeroSession = Session;
    H.PlaceDansJour = 1;
    H.PositionPlage = H_Debut;
    // 0.75 has an exact binary form, so the equality check after reloading needs no tolerance.
    H.Horaire = 0.75;
    H.AffichageHeure = {true, true};
    ASSERT_NE(X.Table<TXiHoraireSession>()->Creer(H), 0u);
    ASSERT_NE(X.Table<TXiCoursGenantSession>()->Creer({0, Session, CoursGenant, pcgNonObligatoire}), 0u);
  });
  // The numbers known to the callback are gone by now. From here each link is followed from the
  // stored records or checked against a lookup by label or code.
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  auto& Infos = *X.Table<TXiInfosBrevetEleve>();
  ASSERT_EQ(Infos.NombreArticles(), 1u);
  const TypeInfosBrevetEleve I = Infos.Lire(Infos.ListeNumeros()[0]);
  // The link is compared with the number that the stage's own lookup gives, so the check proves
  // that the record still leads to P3 and not merely that some number was kept.
  EXPECT_EQ(I.NumeroPalier, X.Table<TXiPalier>()->GetNumeroPalierP3());
  EXPECT_EQ(I.NumeroAvisChefDEtablissement,
            X.Table<TXiAvisChefDEtablissement>()->GetNumeroAvisDeLibelle(u"Très favorable, sans réserve"));
  EXPECT_NE(I.NumeroAvisChefDEtablissement, 0u);  // the head teacher's opinions are stored too
  EXPECT_EQ(I.DateAttestationSocle, 46000);
  auto& Credits = *X.Table<TXiECTSEleve>();
  ASSERT_EQ(Credits.NombreArticles(), 1u);
  EXPECT_EQ(Credits.Lire(Credits.ListeNumeros()[0]).NbECTS, 5);
  // The credit and the diploma record were made for the same student. Comparing one with the other
  // avoids having to find the student again.
  EXPECT_EQ(Credits.Lire(Credits.ListeNumeros()[0]).NumeroEleve, I.NumeroEleve);
  const Cardinal Session = X.Table<TXiSessionConseil>()->GetNumeroSessionDeLibelle(u"Conseils du 1er trimestre");
  ASSERT_NE(Session, 0u);
  EXPECT_EQ(X.Table<TXiSessionConseil>()->Lire(Session).NbMaxConseils, 8u);
  auto& Conseils = *X.Table<TXiConseilDeClasse>();
  ASSERT_EQ(Conseils.NombreArticles(), 1u);
  const Cardinal Conseil = Conseils.ListeNumeros()[0];
  const TypeConseilDeClasse Co = Conseils.Lire(Conseil);
  EXPECT_EQ(Co.NumeroSession, Session);
  // The link is followed both ways: the council gives its course, and the lookup by course must
  // give back the same council. This checks the table's access by course after reloading as well
  // as the field itself.
  EXPECT_EQ(Conseils.GetNumeroConseilDeCours(Co.NumeroCours), Conseil);
  EXPECT_EQ(Co.CouleurConseil, 0x00C0FFu);
  auto& Convocations = *X.Table<TXiConvocationConseil>();
  ASSERT_EQ(Convocations.NombreArticles(), 1u);
  const TypeConvocationConseil V = Convocations.Lire(Convocations.ListeNumeros()[0]);
  EXPECT_EQ(V.GenreConvoque, GCC_President);
  // The president is resolved as far as the name. A number that was kept but now led to another
  // staff member would be caught here.
  EXPECT_EQ(X.Table<TXiPersonnel>()->Lire(V.NumeroConvoque).Nom, u"Dupont");
  EXPECT_EQ(X.Table<TXiIndisponibiliteConseil>()->GetListeIndisponibilitesDeConseil(Conseil).size(), 1u);
  auto& Participants = *X.Table<TXiIndisponibiliteParticipantConseil>();
  ASSERT_EQ(Participants.NombreArticles(), 1u);
  // The unavailability and the summons are in separate tables but must still designate the same
  // person after the restarts.
  EXPECT_EQ(Participants.Lire(Participants.ListeNumeros()[0]).NumeroParticipant, V.NumeroConvoque);
  auto& Horaires = *X.Table<TXiHoraireSession>();
  ASSERT_EQ(Horaires.NombreArticles(), 1u);
  EXPECT_EQ(Horaires.Lire(Horaires.ListeNumeros()[0]).Horaire, 0.75);
  const TCardinalDynArray Genants = X.Table<TXiCoursGenantSession>()->GetListeCoursGenantsDeSession(Session);
  ASSERT_EQ(Genants.size(), 1u);
  EXPECT_EQ(X.Table<TXiCoursGenantSession>()->Lire(Genants[0]).Priorite, pcgNonObligatoire);
  // The built-in natures, example sectors and exams' papers, made once.
  EXPECT_EQ(X.Table<TXiNature>()->NombreArticles(), 5u);
  // An exact count is used here: if the example sectors were made again at each opening, there
  // would be more than 5. The exams' papers below are checked only against a lower bound.
  EXPECT_EQ(X.Table<TXiSecteurDActivite>()->NombreArticles(), 5u);
  EXPECT_GT(X.Table<TXiRelationExamenScolaireMetaMatiere>()->NombreArticles(), 20u);
  // The binding is checked for the tables filled in the preparation and also for those that the
  // base fills by itself, such as the natures and the sectors.
  test::VerifierTablesStockees<TXiInfosBrevetEleve, TXiECTSEleve, TXiSessionConseil, TXiConseilDeClasse,
                               TXiConvocationConseil, TXiIndisponibiliteConseil, TXiIndisponibiliteParticipantConseil,
                               TXiHoraireSession, TXiCoursGenantSession, TXiRelationExamenScolaireMetaMatiere,
                               TXiNature, TXiSecteurDActivite>(*Servie);
  Servie->Decharger();
}

// A base made by the administration command, given through the tables' checked creations an
// orientation with a speciality offered with an option by an establishment, the orientation's link
// to a level (without nature: the natures have no stored layout yet), a student's wish with its
// comment and zone, and a grid model of the school's own, holds them after the program has served
// it twice, beside its built-in opinions and models once each; every table of theirs is bound to
// its stored layout.
TEST_F(ProgrammeTablesStockeesEvaluation, OrientationsEtVoeuxGardesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    // The student's wish created further down needs a student, and this helper supplies one.
    test::AjouterClasseEtEleve(*AServie.GetBaseXiVlt());
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    // The orientation is created first, because the speciality, the link to the establishment, the
    // link to the level and the wish all carry its number.
    const Cardinal Orientation = X.Table<TXiOrientation>()->Creer({0, u"2nde professionnelle", CycleCourt});
    ASSERT_NE(Orientation, 0u);
    TypeSpecialite S;
    X.Table<TXiSpecialite>()->InitialiserContenu(S);
    S.Libelle = u"Métiers de la relation client";
    S.NumeroOrientation = Orientation;
    S.CodeSpecialite = u"MRC";
    const Cardinal Specialite = X.Table<TXiSpecialite>()->Creer(S);
    ASSERT_NE(Specialite, 0u);
    // The offer is built in three steps: the option, then its pairing with the speciality, then
    // the pairing's link to an establishment. The last record names the pairing and not the
    // option, so the steps cannot be reordered. The option has three texts, and the same three are
    // used to find it again.
    const Cardinal Option = X.Table<TXiOption>()->Creer({0, u"Accueil", u"Vente", u""});
    const Cardinal Offre = X.Table<TXiRelationSpecialiteOption>()->Creer({0, Specialite, Option});
    // The establishment is one that the base already has; nothing in this test creates it.
    const Cardinal Etablissement = X.Table<TXiEtablissement>()->ListeNumerosParIdent().front();
    ASSERT_NE(X.Table<TXiRelationOptionEtablissement>()->Creer({0, Offre, Etablissement}), 0u);
    ASSERT_NE(X.Table<TXiRelationOrientationEtablissement>()->Creer({0, Orientation, Etablissement}), 0u);
    const Cardinal Sixieme = X.Table<TXiNiveau>()->ChercherParLibelle(u"Sixième");
    // The level comes before the orientation here, while the link to an establishment just above
    // starts with the orientation. Both are plain numbers, so a swap would compile. The last 0
    // leaves the link without a nature.
    ASSERT_NE(X.Table<TXiRelationOrientationNiveau>()->Creer({0, Sixieme, Orientation, 0}), 0u);
    TypeZone Z;
    X.Table<TXiZone>()->InitialiserContenu(Z);
    Z.Libelle = u"Bassin nord";
    // The wish gathers the numbers made above. Its comment is given as plain text in the record,
    // yet a table of comments takes part too, which is why TXiCommentaireOrientation is among the
    // tables checked at the end.
    TypeOrientationEleve V;
    X.Table<TXiOrientationEleve>()->InitialiserContenu(V);
    V.NumeroEleve = test::TableEleves(X)->ListeNumerosParIdent().front();
    V.GenreOrientation = CO_DemandeFamilleT2;
    V.Ordre = 1;
    V.NumeroOrientation = Orientation;
    V.NumeroSpecialite = Specialite;
    V.NumeroOption = Option;
    V.Commentaire = u"Premier vœu";
    // The zone is created while the field is being set, so that its number is ready before the
    // wish itself is created two lines below.
    V.NumeroZone = X.Table<TXiZone>()->Creer(Z);
    V.AvisConseil = AVO_Favorable;
    ASSERT_NE(X.Table<TXiOrientationEleve>()->Creer(V), 0u);
    TypeModeleOrientation M;
    X.Table<TXiModeleOrientation>()->InitialiserContenu(M);
    M.Libelle = u"Ma grille";
    // A single column is switched off in the school's own model. Reading this one cell back shows
    // that the array of columns is stored with the model, and not only its label.
    M.TabVisibleCol[ColStatOrientationClasseSexe] = false;
    ASSERT_NE(X.Table<TXiModeleOrientation>()->Creer(M), 0u);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const Cardinal Orientation = X.Table<TXiOrientation>()->GetNumeroParLibelle(u"2nde professionnelle");
  ASSERT_NE(Orientation, 0u);
  EXPECT_EQ(X.Table<TXiOrientation>()->Lire(Orientation).Cycle, CycleCourt);
  // The speciality is looked up under its orientation, so this lookup also proves that the link
  // between the two was kept.
  const Cardinal Specialite =
      X.Table<TXiSpecialite>()->GetNumeroParOrientationEtLibelle(Orientation, u"Métiers de la relation client");
  ASSERT_NE(Specialite, 0u);
  EXPECT_EQ(X.Table<TXiSpecialite>()->Lire(Specialite).CodeSpecialite, u"MRC");
  const Cardinal Option = X.Table<TXiOption>()->GetNumeroParOptions(u"Accueil", u"Vente", u"");
  // The pairing is found from its two ends and then used to list the establishments that offer it,
  // which retraces the chain of the preparation in the same order.
  const Cardinal Offre = X.Table<TXiRelationSpecialiteOption>()->GetNumeroRelation(Specialite, Option);
  ASSERT_NE(Offre, 0u);
  EXPECT_EQ(X.Table<TXiRelationOptionEtablissement>()->OffresDeRelation(Offre).size(), 1u);
  EXPECT_EQ(X.Table<TXiRelationOrientationEtablissement>()->NumerosRelationsDOrientation(Orientation).size(), 1u);
  // The size is asserted before the first item is read, and the level is then compared with a
  // fresh lookup by label.
  const auto Niveaux = X.Table<TXiRelationOrientationNiveau>()->GetListeNumerosParOrientation(Orientation);
  ASSERT_EQ(Niveaux.size(), 1u);
  EXPECT_EQ(X.Table<TXiRelationOrientationNiveau>()->Lire(Niveaux[0]).NumeroNiveau,
            X.Table<TXiNiveau>()->ChercherParLibelle(u"Sixième"));
  auto& Voeux = *X.Table<TXiOrientationEleve>();
  ASSERT_EQ(Voeux.NombreArticles(), 1);
  const TypeOrientationEleve V = Voeux.Lire(Voeux.ListeNumerosParIdent().front());
  EXPECT_EQ(V.GenreOrientation, CO_DemandeFamilleT2);
  EXPECT_EQ(V.NumeroSpecialite, Specialite);
  EXPECT_EQ(V.Commentaire, u"Premier vœu");
  // The wish keeps only the number of its zone, so the label is read through that number.
  EXPECT_EQ(X.Table<TXiZone>()->Lire(V.NumeroZone).Libelle, u"Bassin nord");
  EXPECT_EQ(V.AvisConseil, AVO_Favorable);
  // These exact totals guard against built-in articles being made again at each opening.
  EXPECT_EQ(X.Table<TXiAvisOrientation>()->NombreArticles(), 6);
  EXPECT_EQ(X.Table<TXiAvisChefDEtablissement>()->NombreArticles(), 5);
  auto& Modeles = *X.Table<TXiModeleOrientation>();
  // The four models are "Ma grille" and three others that the base holds by itself. The model of
  // the school must neither replace one of them nor cause them to be made again.
  EXPECT_EQ(Modeles.NombreArticles(), 4);
  // The lookup goes through the table's index on the label: a record with only that field filled
  // serves as the key, and the index gives back the number of the matching article, or 0.
  TypeModeleOrientation Cle{};
  Cle.Libelle = u"Ma grille";
  const Cardinal Mien = Modeles.NumeroDeCle(Modeles.FIndexLibelle, Cle);
  ASSERT_NE(Mien, 0u);
  EXPECT_FALSE(Modeles.Lire(Mien).TabVisibleCol[ColStatOrientationClasseSexe]);
  // This built-in model is found by its origin code, which shows that the origin is stored with
  // the model and still leads to it.
  EXPECT_NE(Modeles.NumeroDOrigine(OCMO_Pre_CSP), 0u);
  // TXiRelationSpecialiteEtablissement is listed although this test creates no record in it: a
  // table of this group must be bound even when the scenario leaves it empty.
  test::VerifierTablesStockees<TXiOrientation, TXiSpecialite, TXiRelationSpecialiteOption, TXiRelationOrientationNiveau,
                               TXiRelationOrientationEtablissement, TXiRelationSpecialiteEtablissement,
                               TXiRelationOptionEtablissement, TXiOrientationEleve, TXiCommentaireOrientation,
                               TXiAvisOrientation, TXiAvisChefDEtablissement, TXiModeleOrientation>(*Servie);
  Servie->Decharger();
}

// Class councils made through the published list's proxies by their wire indexes (one with its
// class in one call, one by the array form), client B hearing of each: both there with their
// courses and their class once the program has served the base twice more.
TEST_F(ProgrammeTablesStockeesEvaluation, ConseilsDeClasseParLesProxiesGardesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    // The session is created straight in its table, because the calls prepared below need its
    // number before the program is started.
    TypeSessionConseil S;
    X.Table<TXiSessionConseil>()->InitialiserContenu(S);
    S.Libelle = u"Conseils T1";
    const Cardinal Session = X.Table<TXiSessionConseil>()->Creer(S);
    test::AjouterClasseEtEleve(X);
    const Cardinal Classe = X.Table<TXiClasse>()->ChercherParNomExact(u"6A");
    // The service is fixed inside this helper, as both calls go to the class councils' service.
    // Liste and Appels are captured by reference and are used only while the callback runs.
    const auto Appel = [&](const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, IServiceConseilDeClasse::IID, AOperation, AValeurs);
      Appels.push_back({IServiceConseilDeClasse::IID, Indice, std::move(Entree)});
    };
    // Both calls name the same session and the same class through two different operations. Each
    // has to make a council of its own, so two are expected at the end, and the second must not be
    // taken for a repeat of the first.
    Appel("NouveauAvecClasses", {essai::V("ANumeroSession", Session), essai::V("ATableauClasses", TCardinalDynArray{Classe})});
    Appel("NouveauxParClasseTableau",
          {essai::V("ANumeroSession", Session), essai::V("ATableauClasses", TCardinalDynArray{Classe})});
  });
  // Fails the test here if the preparation stopped before both calls were recorded, since an
  // ASSERT inside the callback would have left only the callback.
  ASSERT_EQ(Appels.size(), 2u);
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  // The session's label is the one key the test has left; its councils are then listed from it.
  const Cardinal Session = X.Table<TXiSessionConseil>()->GetNumeroSessionDeLibelle(u"Conseils T1");
  ASSERT_NE(Session, 0u);
  const Cardinal Classe = X.Table<TXiClasse>()->ChercherParNomExact(u"6A");
  ASSERT_NE(Classe, 0u);
  const TCardinalDynArray Conseils = X.Table<TXiConseilDeClasse>()->GetListeConseilsDeSession(Session);
  ASSERT_EQ(Conseils.size(), 2u);
  for (const Cardinal K : Conseils) {
    const TypeConseilDeClasse Conseil = X.Table<TXiConseilDeClasse>()->Lire(K);
    // The council's record holds only the number of its course. Creating it through the service
    // must also have made that course, with the status that marks it as a class council.
    EXPECT_EQ(X.Table<TXiCours>()->Lire(Conseil.NumeroCours).StatutCours, ConseilDeClasse);
    // The class is not read from the council: it is a resource of the council's course. The
    // comparison is with a whole list, so an extra or repeated class fails the check just as a
    // missing one does.
    EXPECT_EQ(X.Table<TXiRelationCoursRessource>()->RessourcesDeGenreDeCours(Conseil.NumeroCours, TypeGenreRessource::Classe),
              TCardinalDynArray{Classe});
  }
  test::VerifierTablesStockees<TXiConseilDeClasse, TXiSessionConseil>(*Servie);
  Servie->Decharger();
}

// A council session made by its service in a base made by the administration command, with a
// council on its course (made on the tables); then, over the
// network by the published list's wire indexes, client A renames the session, gives it a clock
// time, a council unavailability, a president's summons and his unavailability, a hindering
// lesson and locks the council's course, client B hearing of each: all there once the program
// has served the base twice more, every table of theirs bound to its stored layout.
TEST_F(ProgrammeTablesStockeesEvaluation, SessionDeConseilsParLesProxiesGardeeApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    Cardinal Session = 0, Directeur = 0;
    // The service gives back the session's number in its last argument. The number 20 just before
    // it is the value expected later in PlacesDansSession.
    GetServiceSessionConseil(Liste)->Creer(u"Conseils", 46010, 46014, 0, 2, 4, 5, 20, Session);
    ASSERT_NE(Session, 0u);
    GetServicePersonnel(Liste)->Creer(u"Dupont", u"Anne", Directeur);
    TypeCours C;
    X.Table<TXiCours>()->InitialiserContenu(C);
    C.DomaineCours.InclureIntervalle(1, 30);
    // The hindering lesson has to be created before the lines below change C. The same record then
    // becomes the council's course, and created later the lesson would carry the council's status
    // and place too.
    const Cardinal Lecon = X.Table<TXiCours>()->Creer(C);
    C.StatutCours = ConseilDeClasse;
    C.Place = 4;
    C.Duree = 2;
    // The course starts in the state Pose, so that locking it over the network makes a visible
    // change: Impose is expected at the end.
    C.Etat = Pose;
    const Cardinal CoursConseil = X.Table<TXiCours>()->Creer(C);
    TypeConseilDeClasse Co;
    X.Table<TXiConseilDeClasse>()->InitialiserContenu(Co);
    Co.NumeroSession = Session;
    Co.NumeroCours = CoursConseil;
    const Cardinal Conseil = X.Table<TXiConseilDeClasse>()->Creer(Co);
    ASSERT_NE(Conseil, 0u);
    // Here the service is a parameter, because the calls that follow go to seven different
    // services.
    const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    // After this call the old label no longer leads to the session. The lookup at the end uses the
    // new one, so the other checks depend on this renaming having been stored.
    Appel(IServiceSessionConseil::IID, "ModifierLibelle",
          {essai::V("ANumeroSessionConseil", Session), essai::V("ALibelle", String(u"Conseils du 1er trimestre"))});
    // Each value is given an explicit type. Bare literals would be int or double, which are not
    // the types of these parameters, and the encoded input depends on what V receives.
    Appel(IServiceHoraireSession::IID, "Creer",
          {essai::V("ANumeroSession", Session), essai::V("APlaceDansJour", Cardinal(1)),
           essai::V("APositionPlage", TypePositionPlage(H_Debut)), essai::V("AHoraire", TDateTime(0.75))});
    Appel(IServiceIndisponibiliteConseil::IID, "Creer",
          {essai::V("ANumeroConseil", Conseil), essai::V("APlaceDebut", Cardinal(4)), essai::V("APlaceFin", Cardinal(6))});
    Appel(IServiceIndisponibiliteParticipantConseil::IID, "AjouterAuParticipantConseil",
          {essai::V("ANumeroSession", Session), essai::V("AGenreParticipant", TypeParticipantConseil(PC_Personnel)),
           essai::V("ANumeroParticipant", Directeur), essai::V("AAjoutDebut", Cardinal(2)),
           essai::V("AAjoutFin", Cardinal(3))});
    // No word is said here on whether attendance is required. The record is nevertheless expected
    // to be mandatory at the end, so that value comes from the service and not from the caller.
    Appel(IServiceConvocationConseil::IID, "Creer",
          {essai::V("ANumeroConseil", Conseil), essai::V("AGenreConvoque", TypeGenreConvocationConseil(GCC_President)),
           essai::V("ANumeroConvoque", Directeur)});
    // The priority differs from the one used in the test that writes to the tables directly, so
    // that between them two values of this field go through storage.
    Appel(IServiceCoursGenantSession::IID, "Creer",
          {essai::V("ANumeroSession", Session), essai::V("ANumeroCours", Lecon),
           essai::V("APriorite", TypePrioriteCoursGenant(pcgAnnule))});
    Appel(IServiceCoursConseilDeClasse::IID, "Verrouiller", {essai::V("ANumeroCours", CoursConseil)});
  });
  // One call for each of the seven services named above. A smaller number means that the
  // preparation stopped on the way.
  ASSERT_EQ(Appels.size(), 7u);
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const Cardinal Session = X.Table<TXiSessionConseil>()->GetNumeroSessionDeLibelle(u"Conseils du 1er trimestre");
  ASSERT_NE(Session, 0u);
  EXPECT_EQ(X.Table<TXiSessionConseil>()->Lire(Session).PlacesDansSession, 20u);
  auto& Conseils = *X.Table<TXiConseilDeClasse>();
  ASSERT_EQ(Conseils.GetListeConseilsDeSession(Session).size(), 1u);
  const Cardinal Conseil = Conseils.GetListeConseilsDeSession(Session)[0];
  // Locking was asked for by the course's number alone. It is read through the council, from its
  // record to its course, and shows as the state Impose in place of the Pose set at the start.
  EXPECT_EQ(X.Table<TXiCours>()->Lire(Conseils.Lire(Conseil).NumeroCours).Etat, Impose);
  const TCardinalDynArray Horaires = X.Table<TXiHoraireSession>()->GetListeHorairesDeSession(Session);
  ASSERT_EQ(Horaires.size(), 1u);
  EXPECT_EQ(X.Table<TXiHoraireSession>()->Lire(Horaires[0]).Horaire, 0.75);
  // The place checked just after is the 4 sent as APlaceDebut. For the participant's
  // unavailability further down it is the other end, 3, that is checked.
  const TCardinalDynArray Indispos = X.Table<TXiIndisponibiliteConseil>()->GetListeIndisponibilitesDeConseil(Conseil);
  ASSERT_EQ(Indispos.size(), 1u);
  EXPECT_EQ(X.Table<TXiIndisponibiliteConseil>()->Lire(Indispos[0]).PlaceDebut, 4u);
  // Asking for the council's summonses of one kind shows that the kind was stored, since a summons
  // of another kind would leave this list empty.
  const TCardinalDynArray Presidents =
      X.Table<TXiConvocationConseil>()->GetListeConvocationsDeConseilEtGenre(Conseil, GCC_President);
  ASSERT_EQ(Presidents.size(), 1u);
  const TypeConvocationConseil V = X.Table<TXiConvocationConseil>()->Lire(Presidents[0]);
  EXPECT_TRUE(V.EstObligatoire);
  EXPECT_EQ(X.Table<TXiPersonnel>()->Lire(V.NumeroConvoque).Nom, u"Dupont");
  // The person's number comes from the summons and is used to list the unavailabilities in the
  // session. The two calls were made with the same staff member, so exactly one must be found.
  const TCardinalDynArray DuDirecteur =
      X.Table<TXiIndisponibiliteParticipantConseil>()->GetListeIndisponibilitesDeParticipantDansSession(
          V.NumeroConvoque, PC_Personnel, Session);
  ASSERT_EQ(DuDirecteur.size(), 1u);
  EXPECT_EQ(X.Table<TXiIndisponibiliteParticipantConseil>()->Lire(DuDirecteur[0]).PlaceFin, 3u);
  const TCardinalDynArray Genants = X.Table<TXiCoursGenantSession>()->GetListeCoursGenantsDeSession(Session);
  ASSERT_EQ(Genants.size(), 1u);
  EXPECT_EQ(X.Table<TXiCoursGenantSession>()->Lire(Genants[0]).Priorite, pcgAnnule);
  test::VerifierTablesStockees<TXiSessionConseil, TXiConseilDeClasse, TXiHoraireSession, TXiIndisponibiliteConseil,
                               TXiIndisponibiliteParticipantConseil, TXiConvocationConseil, TXiCoursGenantSession>(
      *Servie);
  Servie->Decharger();
}

// A teaching service's setting for a period changed (coefficient, credits, bonus taken into
// account), a student's bonus in it and his mention and comment for the period, made through the
// published list's proxies by their wire indexes in a base made by the administration command,
// are there once the program has served the base twice more, their tables bound.
TEST_F(ProgrammeTablesStockeesEvaluation, ReglagesDePeriodeBonusEtMentionParLesProxiesGardesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    // The record from the helper is stored at once. The settings are attached to a service and a
    // period, so the service's number is needed first.
    const Cardinal Service = X.Table<TXiService>()->Creer(ServiceDAnglaisEn6A(AServie));
    const Cardinal Periode = X.Table<TXiPeriodeNotation>()->ListeNumeros().front();
    auto& Reglages = *X.Table<TXiRelationPeriodeNotationService>();
    // Creating the service may already have given it a setting for this period. The test looks for
    // one first and creates it only when there is none, which avoids a second setting for the same
    // pair and works in both cases.
    Cardinal Reglage = Reglages.GetNumeroRelation(Periode, Service);
    if (Reglage == 0) {
      TypeRelationPeriodeNotationService R;
      Reglages.InitialiserContenu(R);
      R.NumeroPeriodeNotation = Periode;
      R.NumeroService = Service;
      Reglage = Reglages.Creer(R);
    }
    TypeMention M;
    X.Table<TXiMention>()->InitialiserContenu(M);
    M.Libelle = u"Mention gardée";
    const Cardinal Mention = X.Table<TXiMention>()->Creer(M);
    const Cardinal Martin = test::TableEleves(X)->ListeNumerosParIdent().front();
    const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    // Three calls in a row change one field each of the same setting. The checks at the end read
    // all three from one record, so a later change that lost an earlier one would be caught.
    Appel(IServiceRelationPeriodeNotationService::IID, "ModifierCoefficientService",
          {essai::V("ANumeroRelationPeriodeNotationService", Reglage), essai::V("ACoefficientService", Word(768))});
    Appel(IServiceRelationPeriodeNotationService::IID, "ModifierNombreECTS",
          {essai::V("ANumeroRelationPeriodeNotationService", Reglage), essai::V("ANombreECTS", Integer(4))});
    Appel(IServiceRelationPeriodeNotationService::IID, "ModifierAvecBonus",
          {essai::V("ANumeroRelationPeriodeNotationService", Reglage), essai::V("AAvecBonus", Boolean(true))});
    // The student's bonus points to the setting for the period, not to the service, so the same
    // service can have different bonuses from one period to another.
    Appel(IServiceRelationEleveService::IID, "Creer",
          {essai::V("ANumeroEleve", Martin), essai::V("ANumeroRelationPeriodeNotationService", Reglage),
           essai::V("ABonus", Word(0x0100))});
    // The mention is created in the preparation so that its number can be sent here. The record
    // made by this call links the student, the period and that mention.
    Appel(IServiceRelationPeriodeNotationEleve::IID, "Creer",
          {essai::V("ANumeroEleve", Martin), essai::V("ANumeroPeriodeNotation", Periode),
           essai::V("ANumeroMention", Mention)});
  });
  ASSERT_EQ(Appels.size(), 5u);
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const Cardinal Classe = X.Table<TXiClasse>()->ChercherParNomExact(u"6A");
  // The service has no name to look for. It is found by its whole key: the kind, the subject, the
  // class and the teacher, each first found by its own name.
  const Cardinal Service = X.Table<TXiService>()->GetNumeroService(
      GS_Matiere, X.Table<TXiMatiere>()->ChercherParLibelleCode(u"Anglais", u"ANG"), Classe, 0,
      X.Table<TXiProfesseur>()->ChercherParNomPrenom(u"Curie", u"Marie"));
  const Cardinal Periode = X.Table<TXiPeriodeNotation>()->ListeNumeros().front();
  // The setting is found again from its period and its service. Its number then serves twice, for
  // the three changed fields and for the bonus that has to point to it.
  const Cardinal Reglage = X.Table<TXiRelationPeriodeNotationService>()->GetNumeroRelation(Periode, Service);
  ASSERT_NE(Reglage, 0u);
  const TypeRelationPeriodeNotationService R = X.Table<TXiRelationPeriodeNotationService>()->Lire(Reglage);
  EXPECT_EQ(R.CoefficientService, 768);
  EXPECT_EQ(R.NombreECTS, 4);
  EXPECT_TRUE(R.AvecBonus);
  const Cardinal Martin = test::TableEleves(X)->ListeNumerosParIdent().front();
  const TCardinalDynArray Bonus = X.Table<TXiRelationEleveService>()->GetListeRelationsDEleve(Martin);
  ASSERT_EQ(Bonus.size(), 1u);
  EXPECT_EQ(X.Table<TXiRelationEleveService>()->Lire(Bonus[0]).NumeroRelationPeriodeNotationService, Reglage);
  EXPECT_EQ(X.Table<TXiRelationEleveService>()->Lire(Bonus[0]).Bonus, 0x0100);
  // Two steps lead to the text: the student's record gives the number of the mention, and the
  // mention gives the label. Comparing labels avoids having to know the mention's number.
  const TCardinalDynArray Mentions = X.Table<TXiRelationPeriodeNotationEleve>()->GetListeRelationsDEleve(Martin);
  ASSERT_EQ(Mentions.size(), 1u);
  EXPECT_EQ(X.Table<TXiMention>()->Lire(X.Table<TXiRelationPeriodeNotationEleve>()->Lire(Mentions[0]).NumeroMention).Libelle,
            u"Mention gardée");
  test::VerifierTablesStockees<TXiRelationPeriodeNotationService, TXiRelationEleveService, TXiRelationPeriodeNotationEleve,
                               TXiMention>(*Servie);
  Servie->Decharger();
}

// Two coefficient sets of 6A for the first period (one renamed), its student attached to one, the subject's
// coefficient 2.00 in that set and the student's 6 credits in the English service's setting, made
// through the published list's proxies by their wire indexes, are there once the program has
// served the base twice more, every table of theirs bound to its stored layout.
TEST_F(ProgrammeTablesStockeesEvaluation, JeuDeCoefficientsEtCreditParLesProxiesGardesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    // The record is kept as well as the number of the stored service, because the calls below also
    // need its class and its subject.
    const TypeService S = ServiceDAnglaisEn6A(AServie);
    const Cardinal Service = X.Table<TXiService>()->Creer(S);
    const Cardinal Periode = X.Table<TXiPeriodeNotation>()->ListeNumeros().front();
    // As the service may come with its setting for the period, one is created only if the lookup
    // finds none. The credit call at the end of the list names it.
    Cardinal Reglage = X.Table<TXiRelationPeriodeNotationService>()->GetNumeroRelation(Periode, Service);
    if (Reglage == 0) {
      TypeRelationPeriodeNotationService L;
      X.Table<TXiRelationPeriodeNotationService>()->InitialiserContenu(L);
      L.NumeroService = Service;
      L.NumeroPeriodeNotation = Periode;
      Reglage = X.Table<TXiRelationPeriodeNotationService>()->Creer(L);
    }
    const Cardinal Eleve = test::TableEleves(X)->ListeNumerosParIdent().front();
    // The set is made here through the service so that the calls below can name it.
    Cardinal Jeu = 0;
    GetServiceJeuCoefficient(Liste)->Creer(S.NumeroClasse, u"Européen", Periode, Jeu);
    const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    // This set is created by the client, and its number is never known here. The other calls
    // therefore all name the set made above through the service.
    Appel(IServiceJeuCoefficient::IID, "Creer",
          {essai::V("ANumeroClasse", S.NumeroClasse), essai::V("ALibelle", String(u"Bilangue")),
           essai::V("ANumeroPeriodeNotation", Periode)});
    Appel(IServiceJeuCoefficient::IID, "ModifierLibelle",
          {essai::V("ANumeroJeuCoefficient", Jeu), essai::V("ALibelle", String(u"Section européenne"))});
    Appel(IServiceRelationEleveJeuCoefficient::IID, "ModifierJeuCoefficientEleve",
          {essai::V("ANumeroEleve", Eleve), essai::V("ANumeroJeuCoefficient", Jeu),
           essai::V("ANumeroPeriodeNotation", Periode)});
    // The coefficient is written in 256ths: 0x0200 is 512, and 512 / 256 gives the coefficient
    // 2.00. It applies to the subject within this class, this set and this period.
    Appel(IServiceCoefficientGeneral::IID, "Creer",
          {essai::V("ANumeroMatiere", S.NumeroMatiere), essai::V("ANumeroJeuCoefficient", Jeu),
           essai::V("ANumeroClasse", S.NumeroClasse), essai::V("ACoefficient", Word(0x0200)),
           essai::V("ANumeroPeriodeNotation", Periode)});
    // The student's 6 credits are sent as 6000, that is in thousandths, and the same 6000 is
    // expected in the stored record.
    Appel(IServiceECTSEleve::IID, "Creer",
          {essai::V("ANumeroEleve", Eleve), essai::V("ANumeroRelationPeriodeNotationService", Reglage),
           essai::V("ANbECTS", Integer(6000))});
  });
  ASSERT_EQ(Appels.size(), 5u);
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const Cardinal Classe = X.Table<TXiClasse>()->ChercherParNomExact(u"6A");
  const Cardinal Matiere = X.Table<TXiMatiere>()->ChercherParLibelleCode(u"Anglais", u"ANG");
  const Cardinal Periode = X.Table<TXiPeriodeNotation>()->ListeNumeros().front();
  const Cardinal Eleve = test::TableEleves(X)->ListeNumerosParIdent().front();
  auto& Jeux = *X.Table<TXiJeuCoefficient>();
  // One set was made through the service and one by the client, while renaming must not make a
  // third.
  ASSERT_EQ(Jeux.NombreArticles(), 2u);
  const TCardinalDynArray DeClasse = Jeux.GetListeJeuxDeClasse(Classe);
  ASSERT_EQ(DeClasse.size(), 2u);  // by period, then label
  EXPECT_EQ(Jeux.Lire(DeClasse[0]).Libelle, u"Bilangue");
  // The order of the list tells the two sets apart: they share a period, and "Bilangue" comes
  // before "Section européenne". The second number is thus the renamed set, the one the student
  // and the coefficient must point to.
  const Cardinal Jeu = DeClasse[1];
  EXPECT_EQ(Jeux.Lire(Jeu).Libelle, u"Section européenne");
  auto& Relations = *X.Table<TXiRelationEleveJeuCoefficient>();
  ASSERT_EQ(Relations.NombreArticles(), 1u);
  // The attachment is compared on all three of its links. A student belongs to a set for a given
  // period, so the period is checked along with the set.
  const TypeRelationEleveJeuCoefficient R = Relations.Lire(Relations.ListeNumeros().front());
  EXPECT_EQ(R.NumeroEleve, Eleve);
  EXPECT_EQ(R.NumeroJeuCoefficient, Jeu);
  EXPECT_EQ(R.NumeroPeriodeNotation, Periode);
  const Cardinal Coefficient = X.Table<TXiCoefficientGeneral>()->GetNumeroCoefficient(Matiere, Classe, Jeu, 0, 1);
  ASSERT_NE(Coefficient, 0u);
  EXPECT_EQ(X.Table<TXiCoefficientGeneral>()->Lire(Coefficient).Coefficient, 0x0200);
  auto& Credits = *X.Table<TXiECTSEleve>();
  ASSERT_EQ(Credits.NombreArticles(), 1u);
  const TypeECTSEleve C = Credits.Lire(Credits.ListeNumeros().front());
  EXPECT_EQ(C.NumeroEleve, Eleve);
  EXPECT_EQ(C.NbECTS, 6000);
  test::VerifierTablesStockees<TXiJeuCoefficient, TXiRelationEleveJeuCoefficient, TXiCoefficientGeneral, TXiECTSEleve>(
      *Servie);
  Servie->Decharger();
}

// A student's year appraisal at a level, renamed, and a report-card layout made and renamed,
// made through the published list's proxies by their wire indexes, are there once the program has
// served the base twice more, both tables bound to their stored layouts.
TEST_F(ProgrammeTablesStockeesEvaluation, AppreciationAnnuelleEtBulletinParLesProxiesGardesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    // This supplies the student for the appraisal. The first student and the first level are
    // chosen by the same expressions at the end, which is what makes the comparison valid there.
    test::AjouterClasseEtEleve(X);
    const Cardinal Eleve = test::TableEleves(X)->ListeNumerosParIdent().front();
    const Cardinal Niveau = X.Table<TXiNiveau>()->ListeNumeros().front();
    // Made here through the services so that the calls below can name them.
    Cardinal Annuelle = 0, Bulletin = 0;
    GetServiceAppreciationAnnuelle(Liste)->Creer(Eleve, 0, Niveau, 0, u"Bonne année", Annuelle);
    GetServiceBulletin(Liste)->Creer(u"Semestre", Bulletin);
    const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    // The two articles to be renamed were created in the preparation, while "Trimestre" is created
    // by a client. Renaming and creating over the network are thus both covered.
    Appel(IServiceAppreciationAnnuelle::IID, "ModifierLibelle",
          {essai::V("ANumeroAppreciationAnnuelle", Annuelle), essai::V("ALibelle", String(u"Très bonne année"))});
    Appel(IServiceBulletin::IID, "Creer", {essai::V("ANom", String(u"Trimestre"))});
    Appel(IServiceBulletin::IID, "ModifierNom",
          {essai::V("ANumeroBulletin", Bulletin), essai::V("ANom", String(u"Semestre européen"))});
  });
  ASSERT_EQ(Appels.size(), 3u);
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  auto& Annuelles = *X.Table<TXiAppreciationAnnuelle>();
  ASSERT_EQ(Annuelles.NombreArticles(), 1u);
  const TypeAppreciationAnnuelle A = Annuelles.Lire(Annuelles.ListeNumeros().front());
  EXPECT_EQ(A.NumeroEleve, test::TableEleves(X)->ListeNumerosParIdent().front());
  EXPECT_EQ(A.NumeroNiveau, X.Table<TXiNiveau>()->ListeNumeros().front());
  EXPECT_EQ(A.Libelle, u"Très bonne année");
  auto& Bulletins = *X.Table<TXiBulletin>();
  // The layout made over the network can be found only by its name, as its number stayed with the
  // client.
  EXPECT_NE(Bulletins.GetNumeroBulletinDeNom(u"Trimestre"), 0u);
  const Cardinal Semestre = Bulletins.GetNumeroBulletinDeNom(u"Semestre européen");
  ASSERT_NE(Semestre, 0u);
  // No call gives a title, so this is the one that the service set at creation. The marker between
  // the double angle brackets must be stored as it is and not replaced by a value.
  EXPECT_EQ(Bulletins.Lire(Semestre).Titre, u"Bulletin du <<Période>>");
  // The old name must lead nowhere once the layout is renamed. The lookup has to compare whole
  // names, since "Semestre" is also the beginning of "Semestre européen".
  EXPECT_EQ(Bulletins.GetNumeroBulletinDeNom(u"Semestre"), 0u);
  test::VerifierTablesStockees<TXiAppreciationAnnuelle, TXiBulletin>(*Servie);
  Servie->Decharger();
}

// A marks-statement template changed switch by switch, a mention, a father history record with
// its child and a previous year, made through the served base's services in a base made by the
// administration command, are there once the program has served the base twice more, their
// tables bound; a second history pair deleted by array took its former student with it.
TEST_F(ProgrammeTablesStockeesEvaluation, MaquetteMentionHistoriqueEtAnneePrecedenteGardesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    Cardinal Maquette = 0, Mention = 0, Pere = 0, Fils = 0, Annee = 0, Ancien = 0, Purge = 0;
    // The template is changed by separate calls, one field at a time, and the three values are
    // read back from one record. Each call must therefore keep what the earlier ones set.
    GetServiceMaquetteReleve(Liste)->Creer(u"Relevé gardé", Maquette);
    GetServiceMaquetteReleve(Liste)->ModifierAfficherClassement(Maquette, true);
    GetServiceMaquetteReleve(Liste)->ModifierAfficherDestinataire(Maquette, AD_AfficherNom);
    GetServiceMaquetteReleve(Liste)->ModifierCouleurFondEsthetiqueReleve(Maquette, BPR_Appreciation, 0x00CCEE);
    GetServiceMention(Liste)->Creer(u"Mention gardée", Mention);
    Cardinal Martin = 0;
    GetServiceEleve(Liste)->Creer(u"Martin", u"Anne", 42000, Martin);
    // H is a model filled once and reused: CreerSurModele makes a new record from it each time,
    // and between two uses only the fields that must differ are changed.
    TypeHistorique H{};
    H.Annee = 2024;
    H.GenreEleveHistorique = EH_Eleve;
    H.NumeroEleve = Martin;
    H.MoyenneEleve = 0x0E00;
    GetServiceHistorique(Liste)->CreerSurModele(H, Pere);
    // Father and child are linked by the Ident field, which is not the article number. It can be
    // read only once the father exists, so it is fetched from the table just after the creation.
    const Cardinal IdentPere = AServie.GetBaseXiVlt()->Table<TXiHistorique>()->Lire(Pere).Ident;
    // The father receives its own identifier as father. After the restarts the record is expected
    // to report itself as a father, while the child below gets the same identifier and a later
    // year.
    GetServiceHistorique(Liste)->ModifierIdentPere(Pere, IdentPere);
    H.Annee = 2025;
    GetServiceHistorique(Liste)->CreerSurModele(H, Fils);
    GetServiceHistorique(Liste)->ModifierIdentPere(Fils, IdentPere);
    // Only the child's class average is changed, by its number. The value read through the
    // father's list of children later shows that the right record was reached.
    GetServiceHistorique(Liste)->ModifierMoyenneClasse(Fils, 0x0B32);
    // The third record is about a former student, kept in a table of its own. GenreEleveHistorique
    // says which table NumeroEleve refers to, so both fields are changed together before the model
    // is used again.
    ServiceRecense<IServiceEleveHistorique>(Liste)->Creer(u"Parti", u"Paul", 40000, u"", Ancien);
    H.Annee = 2023;
    H.GenreEleveHistorique = EH_EleveHistorique;
    H.NumeroEleve = Ancien;
    GetServiceHistorique(Liste)->CreerSurModele(H, Purge);
    // Deleting the record must also remove the former student, as nothing else refers to him. Both
    // the year 2023 and the table of former students are checked to be empty at the end.
    GetServiceHistorique(Liste)->SupprimerTableau({Purge}, OOT_ContinuerSiErreur);
    TypeAnneePrecedente A{};
    A.Libelle = u"2024-2025";
    A.PremiereDate = 45537;
    A.DerniereDate = 45842;
    ServiceRecense<IServiceAnneePrecedente>(Liste)->CreerSurModele(A, Annee);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const auto& Maquettes = *X.Table<TXiMaquetteReleve>();
  // The template is found by going through all the articles and comparing labels. Maquette stays 0
  // when none matches, which the ASSERT after the loop reports before anything is read.
  Cardinal Maquette = 0;
  for (const Cardinal N : Maquettes.ListeNumeros())
    if (Maquettes.Lire(N).Libelle == u"Relevé gardé") Maquette = N;
  ASSERT_NE(Maquette, 0u);
  const TypeMaquetteReleve M = Maquettes.Lire(Maquette);
  EXPECT_TRUE(M.AfficherClassement);
  EXPECT_EQ(M.AfficherDestinataire, AD_AfficherNom);
  EXPECT_EQ(M.EsthetiqueReleve[BPR_Appreciation].CouleurFond, 0x00CCEE);
  EXPECT_NE(X.Table<TXiMention>()->NumeroDeLibelle(u"Mention gardée"), 0u);
  const auto& Historiques = *X.Table<TXiHistorique>();
  // Exactly one record is expected for 2024, the father. The child is dated 2025 and must not
  // appear here, so it is reached through its father below.
  const TCardinalDynArray Peres = Historiques.GetListeHistoriquesDAnnee(2024, false);
  ASSERT_EQ(Peres.size(), 1u);
  EXPECT_TRUE(Historiques.Lire(Peres[0]).EstPere);
  // The father carries its own identifier as father, yet it must not be counted among its
  // children: the list holds only the 2025 record.
  const TCardinalDynArray Fils = Historiques.GetListeHistoriquesFils(Peres[0]);
  ASSERT_EQ(Fils.size(), 1u);
  EXPECT_EQ(Historiques.Lire(Fils[0]).MoyenneClasse, 0x0B32);
  // These two lines check the deletion: neither the 2023 record nor the former student it was
  // about may come back after a restart.
  EXPECT_TRUE(Historiques.GetListeHistoriquesDAnnee(2023, true).empty());
  EXPECT_EQ(X.Table<TXiEleveHistorique>()->NombreArticles(), 0u);
  const auto& Annees = *X.Table<TXiAnneePrecedente>();
  const Cardinal Annee = Annees.NumeroDeLibelle(u"2024-2025");
  ASSERT_NE(Annee, 0u);
  EXPECT_EQ(Annees.Lire(Annee).DerniereDate, 45842);
  test::VerifierTablesStockees<TXiMaquetteReleve, TXiMention, TXiHistorique, TXiAnneePrecedente>(*Servie);
  Servie->Decharger();
}

// A framework branch (a stage, a pillar, their link, two elements, a competence renamed), a level
// and an evaluation of the English service in 6A described, with an item on the competence and the
// student's result at that level, made through the published list's proxies by their wire indexes
// (the articles the calls name first made through the services), are there once
// the program has served the base twice more, every table of theirs bound to its stored layout.
TEST_F(ProgrammeTablesStockeesEvaluation, ReferentielEtEvaluationDeCompetencesParLesProxiesGardesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    const TypeService S = ServiceDAnglaisEn6A(AServie);
    const Cardinal Service = X.Table<TXiService>()->Creer(S);
    const Cardinal Eleve = test::TableEleves(X)->ListeNumerosParIdent().front();
    // The services give back the new numbers in their last arguments. All start at 0, and each is
    // needed either by the next creation or by one of the calls.
    Cardinal Palier = 0, Pilier = 0, Element = 0, Competence = 0, Evaluation = 0, Niveau = 0;
    // The order follows the framework downwards: the element needs the pillar and the stage, and
    // the competence needs the element. The link between the stage and the pillar is left out
    // here, because a client makes it over the network.
    GetServicePalier(Liste)->Creer(u"Palier essai", u"PE", 40, u"A2", false, Palier);
    GetServicePilierDeCompetence(Liste)->Creer(u"Pilier essai", u"Essai", u"PESSAI", 40, OCPIL_Utilisateur, false, Pilier);
    GetServiceElementPilierDeCompetence(Liste)->Creer(Pilier, Palier, 1, u"Comprendre", u"PE.1", false, Element);
    GetServiceCompetence(Liste)->Creer(Element, 1, u"Écouter", u"PESSAI-C1", false, Competence);
    GetServiceNiveauDAcquisition(Liste)->Creer(u"Maîtrise essai", 40, Niveau);
    GetServiceEvaluation(Liste)->CreerDeProfesseur(tGI_Professeur, S.NumeroProfesseur, Service, u"Oral", Evaluation);
    const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    Appel(IServiceRelationPalierPilierDeCompetence::IID, "Creer",
          {essai::V("ANumeroPalier", Palier), essai::V("ANumeroPilierDeCompetence", Pilier),
           essai::V("AOrdreDansPalier", Integer(1))});
    // The first element was made with order 1 by the service, and this one asks for order 2. The
    // final check relies on it when it expects "Parler" in second position.
    Appel(IServiceElementPilierDeCompetence::IID, "Creer",
          {essai::V("ANumeroPilierDeCompetence", Pilier), essai::V("ANumeroPalier", Palier), essai::V("AOrdre", Integer(2)),
           essai::V("ALibelle", String(u"Parler"))});
    Appel(IServiceCompetence::IID, "ModifierTexteLibelle",
          {essai::V("ANumeroCompetence", Competence), essai::V("ALibelle", String(u"Écouter et comprendre"))});
    Appel(IServiceNiveauDAcquisition::IID, "ModifierAbreviation",
          {essai::V("ANumeroNiveauDAcquisition", Niveau), essai::V("AAbreviation", String(u"ME"))});
    Appel(IServiceEvaluation::IID, "ModifierDescriptif",
          {essai::V("ANumeroEvaluation", Evaluation), essai::V("ADescriptif", String(u"Compréhension orale"))});
    // The item is made directly, in the middle of the list of calls, because the next call has to
    // name it. It attaches the competence itself to the evaluation; no sub-item is involved.
    Cardinal Item = 0;
    GetServiceRelationEvaluationSousItem(Liste)->CreerAvecCompetence(tGE_Evaluation, Evaluation, Competence, Item);
    Appel(IServiceRelationEvaluationEleve::IID, "Creer",
          {essai::V("ANumeroRelationEvaluationSousItem", Item), essai::V("ANumeroEleve", Eleve),
           essai::V("ANumeroNiveauDAcquisition", Niveau), essai::V("ADateEvaluation", TDateTime(EncodeDate(2026, 12, 14)))});
  });
  // Five calls on the framework, the level and the evaluation, and one for the student's result.
  ASSERT_EQ(Appels.size(), 6u);
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const Cardinal Palier = X.Table<TXiPalier>()->GetNumeroPalierDeCode(u"PE");
  const Cardinal Pilier = X.Table<TXiPilierDeCompetence>()->ChercherParCode(u"PESSAI", false);
  ASSERT_NE(Palier, 0u);
  ASSERT_NE(Pilier, 0u);
  // The stage comes first in this lookup, while the listing of elements just below takes the
  // pillar first. All are plain numbers, so the compiler would not notice a swap.
  EXPECT_NE(X.Table<TXiRelationPalierPilierDeCompetence>()->GetNumeroRelation(Palier, Pilier), 0u);
  const TCardinalDynArray Elements = X.Table<TXiElementPilierDeCompetence>()->GetListeElementsDePilier(Pilier, Palier);
  ASSERT_EQ(Elements.size(), 2u);
  EXPECT_EQ(X.Table<TXiElementPilierDeCompetence>()->Lire(Elements[1]).Libelle, u"Parler");
  const Cardinal Competence = X.Table<TXiCompetence>()->GetNumeroCompetenceDIdCompetence(u"PESSAI-C1");
  ASSERT_NE(Competence, 0u);
  EXPECT_EQ(X.Table<TXiCompetence>()->Lire(Competence).Libelle, u"Écouter et comprendre");
  // The level is recognised by its label, which no call changed; the abbreviation sent by the
  // client is then checked on the article found.
  Cardinal Niveau = 0;
  for (const Cardinal N : X.Table<TXiNiveauDAcquisition>()->ListeNumeros())
    if (X.Table<TXiNiveauDAcquisition>()->Lire(N).Libelle == u"Maîtrise essai") Niveau = N;
  ASSERT_NE(Niveau, 0u);
  EXPECT_EQ(X.Table<TXiNiveauDAcquisition>()->Lire(Niveau).Abreviation, u"ME");
  auto& Evaluations = *X.Table<TXiEvaluation>();
  ASSERT_EQ(Evaluations.NombreArticles(), 1u);
  const Cardinal Evaluation = Evaluations.ListeNumeros().front();
  EXPECT_EQ(Evaluations.Lire(Evaluation).Descriptif, u"Compréhension orale");
  // The item is found from the kind of evaluation, the evaluation and the competence, which
  // matches the way it was created. The student's result is then found from that item.
  const Cardinal Item = X.Table<TXiRelationEvaluationSousItem>()->GetNumeroRelationCompetence(tGE_Evaluation, Evaluation, Competence);
  ASSERT_NE(Item, 0u);
  const Cardinal Eleve = test::TableEleves(X)->ListeNumerosParIdent().front();
  const Cardinal Resultat = X.Table<TXiRelationEvaluationEleve>()->GetNumeroRelationEleve(Item, Eleve);
  ASSERT_NE(Resultat, 0u);
  EXPECT_EQ(X.Table<TXiRelationEvaluationEleve>()->Lire(Resultat).NumeroNiveauDAcquisition, Niveau);
  test::VerifierTablesStockees<TXiPalier, TXiPilierDeCompetence, TXiRelationPalierPilierDeCompetence,
                               TXiElementPilierDeCompetence, TXiCompetence, TXiNiveauDAcquisition, TXiEvaluation,
                               TXiRelationEvaluationSousItem, TXiRelationEvaluationEleve>(*Servie);
  Servie->Decharger();
}

// A student's result on a pillar at a stage (with its exam record) given a level through the
// proxies, his element, competence and sub-item results under it, two papers of a user exam and
// the head teacher's opinion on his diploma record, made through the published list's proxies by
// their wire indexes, are there once the program has served the base twice more, every table of
// theirs bound to its stored layout.
TEST_F(ProgrammeTablesStockeesEvaluation, ResultatsDEleveExamenEtDossierDeBrevetParLesProxiesGardesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    // Creates an article in any table: the record type is taken from the table itself, its initial
    // content is filled in, the caller's function sets the fields that matter, and the new number
    // is returned. It holds no ASSERT, because those macros need a function that returns nothing.
    const auto Nouveau = [&](auto* ATable, auto AChanger) {
      typename std::remove_pointer_t<decltype(ATable)>::TEnregistrement R;
      ATable->InitialiserContenu(R);
      AChanger(R);
      return ATable->Creer(R);
    };
    // The label and code are distinctive so that the article can be found again among those the
    // base holds by itself. The other articles below follow the same idea.
    const Cardinal Palier = Nouveau(X.Table<TXiPalier>(), [](TypePalier& P) {
      P.Code = P.Libelle = u"PREDEM";
      P.Ordre = 92;
    });
    const Cardinal Pilier = Nouveau(X.Table<TXiPilierDeCompetence>(), [](TypePilierDeCompetence& P) {
      P.Code = P.Libelle = u"REDEM";
      P.Ordre = 92;
    });
    // The branch is built from the top down: each function captures the numbers made before it and
    // stores them as the links of its own record.
    const Cardinal Element = Nouveau(X.Table<TXiElementPilierDeCompetence>(), [&](TypeElementPilierDeCompetence& E) {
      E.NumeroPilierDeCompetence = Pilier;
      E.NumeroPalier = Palier;
      E.Ordre = 1;
      E.Libelle = u"Élément gardé";
    });
    const Cardinal Competence = Nouveau(X.Table<TXiCompetence>(), [&](TypeCompetence& C) {
      C.NumeroElementPilierDeCompetence = Element;
      C.Ordre = 1;
      C.Libelle = C.IdCompetence = u"CREDEM";
    });
    const Cardinal SousItem = Nouveau(X.Table<TXiSousItem>(), [&](TypeSousItem& S) {
      S.NumeroCompetence = Competence;
      S.Ordre = 1;
      S.Libelle = S.IdSousItem = u"SREDEM";
    });
    const Cardinal Niveau = Nouveau(X.Table<TXiNiveauDAcquisition>(), [](TypeNiveauDAcquisition& N) {
      N.Libelle = u"Acquis gardé";
      N.Ordre = 92;
    });
    const Cardinal Avis = Nouveau(X.Table<TXiAvisChefDEtablissement>(), [](TypeAvisChefDEtablissement& A) {
      A.Libelle = u"Avis gardé";
      A.Ordre = 92;
    });
    Cardinal Eleve = 0;
    GetServiceEleve(Liste)->Creer(u"Garnier", u"Hugo", 42000, Eleve);
    // The subjects of the two papers are the first two that the base holds. The loop below reads
    // them with at(), which throws if there are fewer than two and so stops the test cleanly.
    const TCardinalDynArray Metas = X.Table<TXiMetaMatiere>()->ListeNumeros();
    // The result and the exam are made here through their services so that the calls can name them.
    Cardinal Relation = 0, Examen = 0;
    // The result is created without a level, which a client gives later. The 0 before the last
    // argument is the same as in the lookup at the end. This creation also makes the student's
    // diploma record for the stage.
    GetServiceRelationElevePilierDeCompetence(Liste)->Creer(Eleve, Pilier, Palier, 0, Relation);
    GetServiceExamenScolaire(Liste)->Creer(OCES_Utilisateur, u"REDEM", u"", u"Examen gardé", u"", Examen);
    // Nothing in this test creates the diploma record by itself: it comes with the result on the
    // pillar. The lookup therefore has to stay after that creation.
    const Cardinal Brevet = X.Table<TXiInfosBrevetEleve>()->GetNumeroInfosBrevet(Eleve, Palier);
    const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    // The three results that follow hang on this same relation, so its number is sent in each of
    // their calls.
    Appel(IServiceRelationElevePilierDeCompetence::IID, "ModifierNiveauDAcquisition",
          {essai::V("ANumeroRelationElevePilierDeCompetence", Relation), essai::V("ANumeroNiveauDAcquisition", Niveau)});
    Appel(IServiceRelationEleveElementPilier::IID, "Creer",
          {essai::V("ANumeroEleve", Eleve), essai::V("ANumeroElementPilier", Element),
           essai::V("ANumeroRelationElevePilier", Relation), essai::V("ANumeroNiveauDAcquisition", Niveau),
           essai::V("ADate", TDateTime(46000))});
    Appel(IServiceRelationEleveCompetence::IID, "Creer",
          {essai::V("ANumeroEleve", Eleve), essai::V("ANumeroCompetence", Competence),
           essai::V("ANumeroRelationElevePilier", Relation), essai::V("ADateEvaluation", TDateTime(46000)),
           essai::V("ANumeroNiveauDAcquisition", Niveau), essai::V("AGenreIndividu", tGI_Administratif)});
    Appel(IServiceRelationEleveSousItem::IID, "Creer",
          {essai::V("ANumeroEleve", Eleve), essai::V("ANumeroSousItem", SousItem),
           essai::V("ANumeroRelationElevePilier", Relation), essai::V("ANumeroNiveauDAcquisition", Niveau),
           essai::V("ADate", TDateTime(46000)), essai::V("AGenreIndividu", tGI_Administratif)});
    // The order starts at 1 and the coefficient grows with it: I = 0 gives order 1 and 0x0100, I =
    // 1 gives order 2 and 0x0200. The differing coefficients make it possible to tell the two
    // papers apart at the end.
    for (Cardinal I = 0; I < 2; ++I)
      Appel(IServiceRelationExamenScolaireMetaMatiere::IID, "AjouterMetaMatiereALExamenScolaire",
            {essai::V("ANumeroMetaMatiere", Metas.at(I)), essai::V("ANumeroExamenScolaire", Examen),
             essai::V("AOrdre", Cardinal(I + 1)), essai::V("ACoefficient", Word(0x0100 * (I + 1)))});
    Appel(IServiceInfosBrevetEleve::IID, "ModifierAvisChefDEtablissement",
          {essai::V("ANumeroInfosBrevetEleve", Brevet), essai::V("ANumeroAvisChefDEtablissement", Avis)});
  });
  // One level, three results, two papers from the loop and one opinion make seven calls.
  ASSERT_EQ(Appels.size(), 7u);
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const Cardinal Eleve = test::TableEleves(X)->ListeNumerosParIdent().front();
  // Five articles are found by going through their tables and comparing the distinctive texts
  // given in the preparation. A number stays 0 when nothing matches, and a single ASSERT after the
  // loops covers them all.
  Cardinal Palier = 0, Pilier = 0, Niveau = 0, Avis = 0, Examen = 0;
  for (const Cardinal N : X.Table<TXiPalier>()->ListeNumeros())
    if (X.Table<TXiPalier>()->Lire(N).Code == u"PREDEM") Palier = N;
  for (const Cardinal N : X.Table<TXiPilierDeCompetence>()->ListeNumeros())
    if (X.Table<TXiPilierDeCompetence>()->Lire(N).Code == u"REDEM") Pilier = N;
  for (const Cardinal N : X.Table<TXiNiveauDAcquisition>()->ListeNumeros())
    if (X.Table<TXiNiveauDAcquisition>()->Lire(N).Libelle == u"Acquis gardé") Niveau = N;
  for (const Cardinal N : X.Table<TXiAvisChefDEtablissement>()->ListeNumeros())
    if (X.Table<TXiAvisChefDEtablissement>()->Lire(N).Libelle == u"Avis gardé") Avis = N;
  for (const Cardinal N : X.Table<TXiExamenScolaire>()->ListeNumeros())
    if (X.Table<TXiExamenScolaire>()->Lire(N).Abreviation == u"REDEM") Examen = N;
  ASSERT_TRUE(Palier && Pilier && Niveau && Avis && Examen);
  // The relation is identified by the student, the pillar and the stage together, with the same
  // final 0 as at its creation.
  const Cardinal Relation = X.Table<TXiRelationElevePilierDeCompetence>()->GetNumeroRelation(Eleve, Pilier, Palier, 0);
  ASSERT_NE(Relation, 0u);
  EXPECT_EQ(X.Table<TXiRelationElevePilierDeCompetence>()->Lire(Relation).NumeroNiveauDAcquisition, Niveau);
  // Each of the three tables must list exactly one result under the pillar's relation. This checks
  // the access by parent in each of them, not just the number of stored articles.
  for (const TCardinalDynArray& Dessous :
       {X.Table<TXiRelationEleveElementPilier>()->GetListeRelationsDeRelationElevePilier(Relation),
        X.Table<TXiRelationEleveCompetence>()->GetListeRelationsDeRelationElevePilier(Relation),
        X.Table<TXiRelationEleveSousItem>()->GetListeRelationsDeRelationElevePilier(Relation)})
    EXPECT_EQ(Dessous.size(), 1u);
  const Cardinal Competence =
      X.Table<TXiRelationEleveCompetence>()->GetListeRelationsDeRelationElevePilier(Relation).front();
  EXPECT_EQ(X.Table<TXiRelationEleveCompetence>()->Lire(Competence).NumeroNiveauDAcquisition, Niveau);
  const auto& Epreuves = *X.Table<TXiRelationExamenScolaireMetaMatiere>();
  const TCardinalDynArray DeLExamen = Epreuves.GetListeRelationsDExamen(Examen);
  ASSERT_EQ(DeLExamen.size(), 2u);  // by order
  // The position in the list matches the order sent by the loop, so order 1 must carry 0x0100 and
  // order 2 must carry 0x0200. Two papers swapped or merged would fail here.
  EXPECT_EQ(Epreuves.Lire(DeLExamen[0]).Coefficient, 0x0100);
  EXPECT_EQ(Epreuves.Lire(DeLExamen[1]).Coefficient, 0x0200);
  const Cardinal Brevet = X.Table<TXiInfosBrevetEleve>()->GetNumeroInfosBrevet(Eleve, Palier);
  ASSERT_NE(Brevet, 0u);
  // The opinion was set by a client on a record that the service had made. Comparing it with the
  // opinion found by label checks the link after reloading.
  EXPECT_EQ(X.Table<TXiInfosBrevetEleve>()->Lire(Brevet).NumeroAvisChefDEtablissement, Avis);
  test::VerifierTablesStockees<TXiRelationElevePilierDeCompetence, TXiRelationEleveElementPilier,
                               TXiRelationEleveCompetence, TXiRelationEleveSousItem, TXiExamenScolaire,
                               TXiRelationExamenScolaireMetaMatiere, TXiInfosBrevetEleve, TXiAvisChefDEtablissement>(
      *Servie);
  Servie->Decharger();
}

// An orientation's level and school links, a nature, a pupil's wishes carried over onto the
// next stage, a statistics model, a teacher-edition record and a sub-family made through the
// published list's proxies by their wire indexes are there once the program has served the base
// twice more, their tables bound to their stored layouts.
TEST_F(ProgrammeTablesStockeesEvaluation, OrientationEtSesListesParLesProxiesGardesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    // What the calls below name, made here through the services.
    Cardinal Orientation = 0, Etablissement = 0, Eleve = 0, Professeur = 0, Famille = 0, Voeu = 0;
    GetServiceOrientation(Liste)->Creer(u"BAC PRO CUISINE", CycleLong, Orientation);
    GetServiceEtablissement(Liste)->Creer(u"Lycée hôtelier", u"", {}, Etablissement);
    GetServiceEleve(Liste)->Creer(u"ORIENTE", u"Paul", 40000, Eleve);
    GetServiceProfesseur(Liste)->Creer(u"DASTREL", u"Ana", Professeur);
    GetServiceFamille(Liste)->Creer(u"Options", {FAM_Eleve}, Famille);
    // The wish starts with the student, the stage of the procedure and its rank only. The
    // orientation and the comment are added just below by changing the whole record.
    GetServiceOrientationEleve(Liste)->Creer(Eleve, CO_DemandeFamilleT2, 1, OSO_Veltrac, Voeu);
    // The record is read, changed and written back in full, because Modifier takes a whole record.
    // Starting from a blank one would put blank values in the fields that the creation has just
    // set.
    TypeOrientationEleve V = X.Table<TXiOrientationEleve>()->Lire(Voeu);
    V.NumeroOrientation = Orientation;
    V.Commentaire = u"Premier voeu";
    GetServiceOrientationEleve(Liste)->Modifier(Voeu, V);
    // The level is made directly in its table, with a function that sets only the label; the call
    // that links it to the orientation needs its number.
    const Cardinal Niveau = CreerArticleVide(X.Table<TXiNiveau>(), [](TypeNiveau& N) { N.Libelle = u"SECONDE PRO"; });
    const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    Appel(IServiceNature::IID, "Creer", {essai::V("ALibelle", String(u"Passerelle"))});
    Appel(IServiceRelationOrientationNiveau::IID, "Creer",
          {essai::V("ANumeroOrientation", Orientation), essai::V("ANumeroNiveau", Niveau)});
    Appel(IServiceRelationOrientationEtablissement::IID, "Creer",
          {essai::V("ANumeroOrientation", Orientation), essai::V("ANumeroEtablissement", Etablissement)});
    // The wish is carried over from stage T2 to stage T3 for the listed students. It has to exist
    // with its orientation and comment before the program is started, since the copy is expected
    // to have both.
    Appel(IServiceOrientationEleve::IID, "ReporterOrientationTableauElevesDeType1VersType2",
          {essai::V("ATableauEleves", TCardinalDynArray{Eleve}), essai::V("AType1", CO_DemandeFamilleT2),
           essai::V("AType2", CO_DemandeFamilleT3), essai::V("AOption", OOT_AnnulerSiErreur)});
    Appel(IServiceModeleOrientation::IID, "Creer", {essai::V("ALibelle", String(u"Par sexe"))});
    // The kind of action sent here is also the position at which the information is stored: the
    // number of marks and the name are read back later under ExportBaseProfesseur.
    Appel(IServiceBasesProfesseurs::IID, "CreerInfosBaseProf",
          {essai::V("ANumeroProfesseur", Professeur), essai::V("ANoGeneration", Cardinal(2)),
           essai::V("AVecteur", VBP_Email), essai::V("AGenreAction", ExportBaseProfesseur),
           essai::V("ANbNotes", Cardinal(120)), essai::V("ANomExecuteur", String(u"Secrétariat"))});
    Appel(IServiceSousFamille::IID, "Creer", {essai::V("ANom", String(u"Latin")), essai::V("ANumeroFamille", Famille)});
  });
  // Seven different services receive one call each, so a smaller count means that the preparation
  // was cut short.
  ASSERT_EQ(Appels.size(), 7u);
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const Cardinal Orientation = X.Table<TXiOrientation>()->GetNumeroParLibelle(u"BAC PRO CUISINE");
  ASSERT_NE(Orientation, 0u);
  EXPECT_EQ(X.Table<TXiRelationOrientationNiveau>()->GetListeNumerosParOrientation(Orientation).size(), 1u);
  EXPECT_EQ(X.Table<TXiRelationOrientationEtablissement>()->NumerosRelationsDOrientation(Orientation).size(), 1u);
  const Cardinal Passerelle = X.Table<TXiNature>()->GetNumeroParLibelle(u"Passerelle");
  ASSERT_NE(Passerelle, 0u);
  // A nature made by a client must be marked as coming from the user, which sets it apart from the
  // ones the base makes by itself.
  EXPECT_EQ(X.Table<TXiNature>()->Lire(Passerelle).OrigineCreation, OCNO_Utilisateur);
  const auto& Voeux = *X.Table<TXiOrientationEleve>();
  Cardinal Reporte = 0;
  // The number of the carried-over wish is not known here. It is recognised among the wishes for
  // this orientation by its stage, T3, as the original one has kept T2.
  for (const Cardinal N : Voeux.OrientationsDOrientation(Orientation))
    if (Voeux.Lire(N).GenreOrientation == CO_DemandeFamilleT3) Reporte = N;
  ASSERT_NE(Reporte, 0u);
  EXPECT_EQ(Voeux.Lire(Reporte).Ordre, 1u);
  EXPECT_EQ(Voeux.Lire(Reporte).Commentaire, u"Premier voeu");
  // Carrying over adds a wish and leaves the first in place, so the orientation has two: one for
  // T2 and one for T3.
  EXPECT_EQ(Voeux.OrientationsDOrientation(Orientation).size(), 2u);
  const auto& Modeles = *X.Table<TXiModeleOrientation>();
  Cardinal ParSexe = 0;
  for (const Cardinal N : Modeles.ListeNumeros())
    if (Modeles.Lire(N).Libelle == u"Par sexe") ParSexe = N;
  ASSERT_NE(ParSexe, 0u);
  // Like the nature above, a model made over the network must carry the user's origin.
  EXPECT_EQ(Modeles.Lire(ParSexe).OrigineCreation, OCMO_Utilisateur);
  const auto& Bases = *X.Table<TXiBasesProfesseurs>();
  ASSERT_EQ(Bases.NombreArticles(), 1u);
  const TypeBasesProfesseurs B = Bases.Lire(Bases.ListeNumeros().front());
  EXPECT_EQ(B.NoGeneration, 2u);
  // The same constant that was sent as the kind of action selects the entry to read, so this also
  // checks that the information went to the right place in the record.
  EXPECT_EQ(B.InfosRecuperees[ExportBaseProfesseur].NbNotes, 120u);
  EXPECT_EQ(B.InfosRecuperees[ExportBaseProfesseur].NomExecuteur, u"Secrétariat");
  EXPECT_EQ(X.Table<TXiSousFamille>()->NombreArticles(), 1u);
  // This covers the tables that the seven calls wrote to, and also the orientations, which were
  // filled only in the preparation.
  test::VerifierTablesStockees<TXiOrientation, TXiRelationOrientationNiveau, TXiRelationOrientationEtablissement, TXiNature,
                               TXiOrientationEleve, TXiModeleOrientation, TXiBasesProfesseurs, TXiSousFamille>(*Servie);
  Servie->Decharger();
}


}  // namespace
}  // namespace qv
