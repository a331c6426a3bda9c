// What the test's own process needs to open base files through the server's instantiator, as
// the program does: the kernel's, the store's and the school store's classes, an interlocutors'
// manager, the program's version and the services that create the bases' built-in articles
// published as extensions, and the list of bases given the instantiator. Its end undoes them.
#pragma once

#include <gtest/gtest.h>

#include "app/InformationApplication.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/ordres/I_GestionnaireInterlocuteurs.h"
#include "core/ordres/Initialisation.h"
#include "core/serial/Erreur.h"
#include "core/base/Unicode.h"
#include "program/InstanciateurBaseServeur.h"
#include "school/services/core/ServicesConversionNetServices.h"
#include "school/services/lists/I_ServiceCoordonnees.h"
#include "school/services/lists/ServiceDepartement.interface.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/people/ServiceLienParente.interface.h"
#include "school/services/lists/ServiceMotifDeSortie.interface.h"
#include "school/services/lists/ServicePays.interface.h"
#include "school/services/people/ServiceProfession.interface.h"
#include "school/services/lists/ServiceProvenance.interface.h"
#include "school/services/people/I_ServiceRelationEleveResponsable.h"
#include "school/services/teaching/ServiceRelationMatiereEleve.interface.h"
#include "school/services/teaching/ServiceRelationMetaMatiereEleve.interface.h"
#include "school/services/people/ServiceRelationProfessionSituation.interface.h"
#include "school/served/NetBaseClientServeurVLT.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "store/InitialisationStore.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_ContraintesClasse.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "store/ListeNetBases.h"
#include "school/tables/people/TableDor_LienParente.h"
#include "school/tables/people/TableDor_Profession.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/people/TableDor_RelationProfessionSituation.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/people/TableDor_Situation.h"
#include "common/TableCP_DozeZod.h"
#include "school/tables/teaching/TableDor_RelationMatiereEleve.h"
#include "school/tables/teaching/TableDor_RelationMetaMatiereEleve.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/assessment/TableDor_Famille.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_MotifDeSortie.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/lists/TableDor_Provenance.h"
#include "school/tables/people/TableDor_RegimeEleve.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/lists/TableDor_StatutEleve.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "school/tables/lists/TableDor_Zone.h"
#include "school/tables/assessment/TableDor_RelationFamille.h"
#include "school/tables/assessment/TableDor_SousFamille.h"
#include "school/services/lists/ServiceNatureSupport.interface.h"
#include "school/services/people/ServicePoleDisciplinaire.interface.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/people/ServiceRelationProfPoleDisciplinaire.interface.h"
#include "school/tables/people/TableDor_LV1.h"
#include "school/tables/people/TableDor_Option.h"
#include "school/tables/people/TableDor_RelationEtablissementLV1.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/timetable/TableDor_Contrat.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/lists/TableDor_NatureSupport.h"
#include "school/tables/people/TableDor_PoleDisciplinaire.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_AlternanceGEP.h"
#include "school/tables/people/TableDor_RelationProfPoleDisciplinaire.h"
#include "tests/support/school/stored/people/AidePersonnesEssai.h"
#include "tests/support/school/tables/core/AideTableEleves.h"
#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/assessment/ServiceBasesProfesseurs.interface.h"
#include "school/services/assessment/ServiceConvocationConseil.interface.h"
#include "school/services/assessment/ServiceIndisponibiliteParticipantConseil.interface.h"
#include "school/services/core/ServiceVisaCahierDeTexte.interface.h"
#include "school/services/life/ServiceRelationAbsenceRessourceProf.interface.h"
#include "school/services/life/ServiceViolation.interface.h"
#include "school/services/assessment/ServiceAppreciation.interface.h"
#include "school/services/assessment/ServiceAppreciationAnnuelle.interface.h"
#include "school/services/assessment/ServiceAppreciationGenerique.interface.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/teaching/ServiceConseilDeClasse.interface.h"
#include "school/services/assessment/ServiceEvaluation.interface.h"
#include "school/services/assessment/ServiceEvaluationHistorique.interface.h"
#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
#include "school/services/assessment/ServiceJeuCoefficient.interface.h"
#include "school/services/assessment/ServiceNoteDEleve.interface.h"
#include "school/services/assessment/ServiceOrientationEleve.interface.h"
#include "school/services/assessment/ServiceRelationEleveJeuCoefficient.interface.h"
#include "school/services/assessment/ServiceRelationEleveService.interface.h"
#include "school/services/assessment/ServiceRelationOrientationEtablissement.interface.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationEleve.interface.h"
#include "school/services/core/ServiceAbsenceInternat.interface.h"
#include "school/services/core/ServiceAbsenceRepas.interface.h"
#include "school/services/core/ServicePunition.interface.h"
#include "school/services/life/ServiceSanction.interface.h"
#include "school/services/life/ServiceDossier.interface.h"
#include "school/services/life/ServiceProgrammationPunition.interface.h"
#include "school/services/life/ServiceReportPunition.interface.h"
#include "school/services/life/ServiceStatsUtilisateurInternet.interface.h"
#include "school/services/life/ServiceAbsenceRessource.interface.h"
#include "school/services/assessment/ServiceSousFamille.interface.h"
#include "school/services/assessment/ServiceFamille.interface.h"
#include "school/services/assessment/ServiceRelationFamille.interface.h"
#include "school/services/assessment/ServiceFamilleGenerique.interface.h"
#include "school/services/communication/ServiceInternetRelationActualitePublic.interface.h"
#include "school/services/communication/ServiceInternetRelationEvenementPublic.interface.h"
#include "school/services/assessment/ServiceRelationClassePilierDeCompetence.interface.h"
#include "school/services/assessment/ServiceRelationElevePilierDeCompetence.interface.h"
#include "school/services/people/ServiceRelationProfAHE.interface.h"
#include "school/services/people/ServiceRelationProfsIncompatibles.interface.h"
#include "school/services/people/ServiceRelationProgressionProfesseur.interface.h"
#include "school/services/people/ServiceRelationRemplacantMatiere.interface.h"
#include "school/services/core/ServiceService.interface.h"
#include "school/services/people/ServiceRelationProfMatiere.interface.h"
#include "school/services/people/ServiceRelationProfNiveau.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeCP.interface.h"
#include "school/services/communication/ServiceLettreEnvoyee.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeServeur.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeLocal.interface.h"
#include "school/services/communication/ServiceInternetEvenement.interface.h"
#include "school/services/communication/ServiceInternetInfosDiverses.interface.h"
#include "school/services/communication/ServiceInternetReponseQuest.interface.h"
#include "school/services/communication/ServicePublication.interface.h"
#include "school/services/core/ServiceCommunication.interface.h"
#include "school/services/core/ServiceContrainteMatiereClasse.interface.h"
#include "school/services/core/ServicePrefsOptim.interface.h"
#include "school/services/core/ServicePrioriteRessourceGroupeDeSalles.interface.h"
#include "school/services/core/ServiceAbsenceEleve.interface.h"
#include "school/services/core/ServiceRetard.interface.h"
#include "school/services/core/ServiceSuiviAbsenceRetard.interface.h"
#include "school/services/people/ServiceResponsableGEP.interface.h"
#include "school/services/people/ServiceRelationProfesseurProfesseurGEP.interface.h"
#include "school/services/people/I_ServicesSuiviProvisoires.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_AbsenceFormatGEP.h"
#include "school/tables/life/TableDor_AbsenceRepas.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/life/TableDor_Dispense.h"
#include "school/tables/assessment/TableDor_Mention.h"
#include "school/tables/life/TableDor_SequenceAbsence.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/lists/TableDor_ExamenScolaire.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "services/ServiceDeListe.h"

namespace qv::test {

// Scoped set-up around process-wide state: the constructor fills the extension dictionary and the
// list of bases, and the destructor empties them again. Both are shared by the whole process, so
// two live environments would overwrite each other's instantiator, and the first to end would
// empty the list under the other. The static helpers reach the served base through that same list,
// so they need an environment alive around them.
class TEnvironnementBasesServeur {
 public:
  TEnvironnementBasesServeur() {
    // The kernel comes first, then the store, then the school store. The destructor has no
    // counterpart for these three calls, so a second environment in the same process runs them
    // again.
    InitialiserCore();
    InitialiserStore();
    InitialiserSchoolStore();
    // FGestionnaire is declared at the end of the class but already exists here, since member
    // initialisers run before the constructor's body. The dictionary and the member refer to the
    // same manager, so a test can reach through the member the object that the bases find by its
    // IID.
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID,
                                                       TRef<IInterface>(FGestionnaire.get()));
    // The program's version, which the bases write and read.
    TSingletonDictionnaireExtensions::AjouterExtension(
        IInformationApplication::IID, TRef<IInterface>(Creer<TInformationApplicationVT>().get()));
    // The services the bases' built-in articles are created through, as the program publishes
    // them at its start: without them every load journals each built-in article it cannot make.
    PublierServicesConversionNet();
    // The list outlives a single environment, so bases left by earlier code are dropped before the
    // new instantiator is set. No base opened through another instantiator then stays at number 0,
    // where Servie looks.
    GetListeBases().Vider();
    GetListeBases().SetInstanciateurBase(TRef<IInstanciateurBase>(FInstanciateur.get()));
  }
  // Undoes the constructor from the end: the bases leave while the instantiator, the services and
  // the extensions they were opened with are still in place. The list then lets go of the
  // instantiator before the members themselves are destroyed, which happens after this body,
  // FInstanciateur first and FGestionnaire next.
  ~TEnvironnementBasesServeur() {
    GetListeBases().Vider();
    GetListeBases().SetInstanciateurBase(nullptr);
    RetirerServicesConversionNet();
    // Both extensions are removed by the IID under which the constructor added them. An extension
    // added there directly needs its IID in this list too, or it stays published after the
    // environment ends; the conversion services have their own withdrawal just above.
    for (const TGUID& G : {IGestionnaireInterlocuteurs::IID, IInformationApplication::IID})
      TSingletonDictionnaireExtensions::SupprimerExtension(G);
  }
  // A copy would run the destructor a second time on the shared list and dictionary, emptying them
  // while the first environment is still in use.
  TEnvironnementBasesServeur(const TEnvironnementBasesServeur&) = delete;
  TEnvironnementBasesServeur& operator=(const TEnvironnementBasesServeur&) = delete;

  // The served base (number 0 of the list).
  static TVltNetBaseServeur* Servie() { return dynamic_cast<TVltNetBaseServeur*>(GetListeBases().GetNetBase(0)); }
  // A null reference means success. FAIL returns from this function alone: the test is marked
  // failed, but the caller goes on with its next statement, so a caller that must stop has to test
  // for the fatal failure itself.
  static void Verifier(const TRef<IErreur>& AErreur) {
    if (AErreur) FAIL() << StringVersUtf8(AErreur->GetMessage());
  }
  // The served base written, its direct writes flushed, and unloaded.
  static void EcrireEtDecharger(TVltNetBaseServeur* AServie) {
    TRef<IErreur> Erreur;
    // Ecrire hands back its failure through Erreur, which starts null, instead of through a return
    // value. Without the check that follows, a failed write would show up only later, as missing
    // articles in the reloaded base.
    AServie->Ecrire(nullptr, nullptr, Erreur);
    Verifier(Erreur);
    // The first parentheses fetch the hook and the second run it. It has to run before Decharger,
    // while the base is still loaded; it also runs when Verifier has just recorded a failure.
    AServie->GetHookEcritureDirecte()();
    AServie->Decharger();
  }

  // These references keep both objects alive for the whole environment. The constructor passes
  // them on through get(), and the destructor's body withdraws them from the shared places before
  // these members are released.
  TRef<TGestionnaireInterlocuteurs> FGestionnaire = Creer<TGestionnaireInterlocuteurs>();
  TRef<TInstanciateurBaseServeur> FInstanciateur = Creer<TInstanciateurBaseServeur>();
};

// A class "6A" of the level "Sixième" with its constraints (7 hours a day at most), and the
// student "Martin" (with his two login records) titled "Mme" (a built-in title) at "3 rue des
// Lilas", made through the tables' checked creations in a base that holds its built-in articles.
inline void AjouterClasseEtEleve(TBaseXiVlt& AXi) {
  // The pattern used for records throughout these helpers: InitialiserContenu first, then the
  // fields that matter to the test. In the other order the initialisation could overwrite the
  // values just set.
  TypeNiveau N;
  AXi.Table<TXiNiveau>()->InitialiserContenu(N);
  N.Libelle = u"Sixième";
  TypeContraintesClasse C;
  AXi.Table<TXiContraintesClasse>()->InitialiserContenu(C);
  C.MaxHeuresParJour = 7;
  TypeClasse K;
  AXi.Table<TXiClasse>()->InitialiserContenu(K);
  K.Nom = u"6A";
  // Creer returns the number of the new article, and the class stores it as its link. The level
  // and the constraints must therefore exist before the class is created.
  K.NumeroNiveau = AXi.Table<TXiNiveau>()->Creer(N);
  K.NumeroContraintes = AXi.Table<TXiContraintesClasse>()->Creer(C);
  // A number of 0 stands for no article, so this catches a refused creation. ASSERT_NE leaves this
  // helper but not the test that called it: the test goes on unless it checks for a fatal failure,
  // and the student would then be absent.
  ASSERT_NE(AXi.Table<TXiClasse>()->Creer(K), 0u);
  TypeCoordonnees A;
  AXi.Table<TXiCoordonnees>()->InitialiserContenu(A);
  A.Adresse1 = u"3 rue des Lilas";
  TypeEleve E;
  TableEleves(AXi)->InitialiserContenu(E);
  E.Nom = u"Martin";
  // The title is looked up, not created. In a base without its built-in articles the search gives
  // 0, and the helper stops on the next line before any address, login or student is made.
  E.NumeroCivilite = AXi.Table<TXiCivilite>()->ChercherParNom(u"Mme");
  ASSERT_NE(E.NumeroCivilite, 0u);
  E.NumeroCoordonnees = AXi.Table<TXiCoordonnees>()->Creer(A);
  // Two separate login records, one of kind GAut_Dorvan and one of kind GAut_ENT, both for
  // GConnex_Eleves. Each number goes in its own field of the student, and the login texts differ,
  // so swapped links can be told apart.
  E.NumeroAuthentifiant = CreerAuthentifiant(AXi, u"MARTIN", GAut_Dorvan, GConnex_Eleves);
  E.NumeroAuthentifiantENT = CreerAuthentifiant(AXi, u"ENTMARTIN", GAut_ENT, GConnex_Eleves);
  ASSERT_NE(TableEleves(AXi)->Creer(E), 0u);
}

// The base holds what AjouterClasseEtEleve made, beside the built-in empty class only.
inline void VerifierClasseEtEleve(TBaseXiVlt& AXi) {
  auto& Classes = *AXi.Table<TXiClasse>();
  // One built-in empty class plus "6A" makes 2. If a reload created the built-in class again
  // beside the stored one, the count would be 3.
  EXPECT_EQ(Classes.NombreArticles(), 2);
  const Cardinal Classe = Classes.ChercherParNomExact(u"6A");
  // Stops here when the class is missing, since the lines below read the article by this number.
  // The same guard precedes the reads through the level, the title and the address.
  ASSERT_NE(Classe, 0u);
  ASSERT_NE(Classes.Lire(Classe).NumeroNiveau, 0u);
  EXPECT_EQ(AXi.Table<TXiNiveau>()->Lire(Classes.Lire(Classe).NumeroNiveau).Libelle, u"Sixième");
  EXPECT_EQ(AXi.Table<TXiContraintesClasse>()->Lire(Classes.Lire(Classe).NumeroContraintes).MaxHeuresParJour, 7u);
  auto& Eleves = *TableEleves(AXi);
  // The exact count also protects the next line: front() on an empty list is undefined behaviour,
  // so a base without a student must stop here.
  ASSERT_EQ(Eleves.NombreArticles(), 1);
  // The student is found again from the table, not from a number kept since the creation. The
  // check can therefore run on the base that was filled as well as on one reloaded from its file.
  const TypeEleve Lu = Eleves.Lire(Eleves.ListeNumerosParIdent().front());
  EXPECT_EQ(Lu.Nom, u"Martin");
  ASSERT_NE(Lu.NumeroCivilite, 0u);
  EXPECT_EQ(AXi.Table<TXiCivilite>()->Lire(Lu.NumeroCivilite).Nom, u"Mme");
  ASSERT_NE(Lu.NumeroCoordonnees, 0u);
  EXPECT_EQ(AXi.Table<TXiCoordonnees>()->Lire(Lu.NumeroCoordonnees).Adresse1, u"3 rue des Lilas");
}

// The guardian "Martin Paul", a baker (a profession that goes with the situation "Marié"), at
// "8 rue Haute" with his two login records, first legal guardian of the student "Martin" as his
// "Père", made after AjouterClasseEtEleve through the served base's services (the situation and
// the guardian with his address and logins by their tables' checked creations).
inline void AjouterResponsableDEleve(TVltNetBaseServeur& AServie) {
  // Two ways into the same served base: the list of proxies gives the services, and AXi gives the
  // tables directly. What one way creates is used by number through the other, as with the
  // situation and the profession below.
  TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
  TBaseXiVlt& AXi = *AServie.GetBaseXiVlt();
  const Cardinal Situation = AXi.Table<TXiSituation>()->Creer({0, u"Marié", u"M", u"1"});
  // The services return new numbers through their last argument. Starting from 0 means that a
  // creation which leaves its argument untouched is seen as a failure by the assertion on Paire.
  Cardinal Profession = 0, Paire = 0;
  GetServiceProfession(Liste)->Creer(u"Boulanger", u"21", Profession);
  // Links the situation to the profession before the guardian receives both.
  // VerifierResponsableDEleve later expects this single pair to carry the same situation as the
  // guardian.
  GetServiceRelationProfessionSituation(Liste)->Creer(Situation, Profession, Paire);
  ASSERT_NE(Paire, 0u);
  TypeCoordonnees A;
  AXi.Table<TXiCoordonnees>()->InitialiserContenu(A);
  A.Adresse1 = u"8 rue Haute";
  TypeResponsable R;
  AXi.Table<TXiResponsable>()->InitialiserContenu(R);
  R.Nom = u"Martin";
  R.Prenoms = u"Paul";
  R.NumeroSituation = Situation;
  R.NumeroProfession = Profession;
  R.NumeroCoordonnees = AXi.Table<TXiCoordonnees>()->Creer(A);
  // As for the student, one login of each kind, but for GConnex_Resp. The texts PMARTIN and
  // ENTPMARTIN differ from the student's MARTIN and ENTMARTIN, so a link to the wrong person's
  // record shows in the check.
  R.NumeroAuthentifiant = CreerAuthentifiant(AXi, u"PMARTIN", GAut_Dorvan, GConnex_Resp);
  R.NumeroAuthentifiantENT = CreerAuthentifiant(AXi, u"ENTPMARTIN", GAut_ENT, GConnex_Resp);
  const Cardinal Responsable = AXi.Table<TXiResponsable>()->Creer(R);
  ASSERT_NE(Responsable, 0u);
  Cardinal Pere = 0, Lien = 0;
  GetServiceLienParente(Liste)->Creer(u"Père", Pere);
  // The student is the first of the table, which is right because AjouterClasseEtEleve made just
  // one; on an empty table front() would be undefined. The 1 is the rank that
  // VerifierResponsableDEleve reads back as ResponsableLegal, and Lien receives the number of the
  // new relation.
  GetServiceRelationEleveResponsable(Liste)->Creer(TableEleves(AXi)->ListeNumerosParIdent().front(), Responsable,
                                                   1, Lien);
  // The kinship and the sending of the bulletin are not arguments of the creation. They are set
  // afterwards on the relation numbered Lien, so these two calls must follow it.
  GetServiceRelationEleveResponsable(Liste)->ModifierLienParente(Lien, Pere);
  GetServiceRelationEleveResponsable(Liste)->ModifierDestinataireBulletin(Lien, true);
}

// The base holds what AjouterResponsableDEleve made.
inline void VerifierResponsableDEleve(TBaseXiVlt& AXi) {
  auto& Responsables = *AXi.Table<TXiResponsable>();
  // Exactly one guardian is expected, which makes the front() below valid. A base that already
  // held a guardian before AjouterResponsableDEleve would fail here.
  ASSERT_EQ(Responsables.NombreArticles(), 1);
  const TypeResponsable R = Responsables.Lire(Responsables.ListeNumerosParIdent().front());
  EXPECT_EQ(R.Prenoms, u"Paul");
  EXPECT_EQ(AXi.Table<TXiCoordonnees>()->Lire(R.NumeroCoordonnees).Adresse1, u"8 rue Haute");
  // The login is reached through the guardian's stored number, so this tests the link and the
  // login record together. Exchanging the two numbers would fail both this line and the next.
  EXPECT_EQ(AXi.Table<TXiAuthentifiant>()->Lire(R.NumeroAuthentifiant).Login.GetValeur(), u"PMARTIN");
  EXPECT_EQ(AXi.Table<TXiAuthentifiant>()->Lire(R.NumeroAuthentifiantENT).Login.GetValeur(), u"ENTPMARTIN");
  EXPECT_EQ(AXi.Table<TXiProfession>()->Lire(R.NumeroProfession).LibelleLong, u"Boulanger");
  auto& Paires = *AXi.Table<TXiRelationProfessionSituation>();
  ASSERT_EQ(Paires.NombreArticles(), 1);
  // Compares article numbers, not labels: the pair and the guardian must point at the same
  // situation article, not merely at two with the same text.
  EXPECT_EQ(Paires.Lire(Paires.ListeNumerosParIdent().front()).NumeroSituation, R.NumeroSituation);
  auto& Relations = *AXi.Table<TXiRelationEleveResponsable>();
  ASSERT_EQ(Relations.NombreArticles(), 1);
  // The single relation ties the two people together, so the student and the kinship are read
  // through its numbers and compared by their text. That proves the links lead to the right
  // articles after a reload, whatever numbers those have.
  const TypeRelationEleveResponsable L = Relations.Lire(Relations.ListeNumerosParIdent().front());
  EXPECT_EQ(TableEleves(AXi)->Lire(L.NumeroEleve).Nom, u"Martin");
  EXPECT_EQ(L.ResponsableLegal, 1u);
  EXPECT_TRUE(L.DestinataireBulletin);
  EXPECT_EQ(AXi.Table<TXiLienParente>()->Lire(L.NumeroLienParente).LibelleLong, u"Père");
}

// After AjouterClasseEtEleve: the student "Martin" born in "France", living in "Lyon" (departement
// "069"), coming from "Collège Jean Moulin", half-boarder ("Demi-pensionnaire", a built-in regime)
// of status "Scolaire", leaving for "Déménagement", in the class "6A" and the group "Chorale 6e"
// from the year's start, taking "Latin" as an option, member of the sub-family "Chorale" of the
// family "Activités", with a DozeZod account; a user zone "Nord" beside the built-in ones. Made
// through the served base's services; the town, the zone, the status, the DozeZod account, the
// group, the memberships and the family's by their tables' checked creations. "Latin" stands for the student's grouped subject
// "Langues anciennes" (a meta-subject made by its table's checked creation).
inline void AjouterLieuxEtLiensDEleve(TVltNetBaseServeur& AServie) {
  TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
  TBaseXiVlt& AXi = *AServie.GetBaseXiVlt();
  // Relies on the one student made by AjouterClasseEtEleve. Without it the list is empty and
  // front() is undefined, so that helper has to run first.
  const Cardinal Eleve = TableEleves(AXi)->ListeNumerosParIdent().front();
  const TRef<IServiceEleve> Eleves = GetServiceEleve(Liste);
  Cardinal Pays = 0, Departement = 0, Provenance = 0, Motif = 0;
  GetServicePays(Liste)->Creer(u"France", u"française", u"FR", Pays);
  GetServiceDepartement(Liste)->Creer(u"069", u"Rhône", Departement);
  // The town stores the number of its departement, so the departement is created just before.
  // VerifierLieuxEtLiensDEleve follows the same chain backwards: student, address, town, then
  // departement "069".
  const Cardinal Ville = AXi.Table<TXiVille>()->Creer({0, u"Lyon", Departement, u"69123"});
  ASSERT_NE(Ville, 0u);
  TypeZone Z;
  AXi.Table<TXiZone>()->InitialiserContenu(Z);
  Z.Libelle = u"Nord";
  ASSERT_NE(AXi.Table<TXiZone>()->Creer(Z), 0u);
  // The address made with the student is completed in place. Its number stays the same, so the
  // town and the country go through the coordinates' service and the student's own link needs no
  // change.
  const Cardinal Adresse = TableEleves(AXi)->Lire(Eleve).NumeroCoordonnees;
  GetServiceCoordonnees(Liste)->ModifierNumeroVille(Adresse, Ville);
  GetServiceCoordonnees(Liste)->ModifierNumeroPays(Adresse, Pays);
  // The same country serves for the birth and for the address. The check relies on this: it
  // compares the two stored numbers with each other, so giving one of them another country here
  // would make it fail.
  Eleves->ModifierPaysNaissance(Eleve, Pays);
  GetServiceProvenance(Liste)->Creer(u"Collège Jean Moulin", Provenance);
  Eleves->ModifierProvenance(Eleve, Provenance);
  // A built-in regime is looked up, and 0 means the base lacks its built-in articles. The check
  // expects the label in capitals, DEMI-PENSIONNAIRE, which is the spelling of the stored article
  // and not the one typed here.
  const Cardinal Regime = AXi.Table<TXiRegimeEleve>()->ChercherParLibelleLong(u"Demi-pensionnaire");
  ASSERT_NE(Regime, 0u);
  Eleves->ModifierRegimeEleve(Eleve, Regime, false);
  Eleves->ModifierStatutEleveScolariteActive(Eleve, AXi.Table<TXiStatutEleve>()->Creer({0, u"Scolaire", u"SCO", u"01"}));
  GetServiceMotifDeSortie(Liste)->Creer(u"Déménagement", Motif);
  // The service's creation takes just the label, so the code needs this second call with the
  // number received in Motif. The check finds the reason through the student and compares this
  // code, "12".
  GetServiceMotifDeSortie(Liste)->ModifierCodeSconet(Motif, u"12");
  Eleves->ModifierMotifDeSortie(Eleve, Motif);
  TypeDozeZod D;
  AXi.Table<TXiDozeZod>()->InitialiserContenu(D);
  D.Email = u"martin@exemple.fr";
  D.Etat = ELE_Normal;
  // The whole student record is read again at this point because Modifier writes it back whole. A
  // copy taken at the start of the function would put back the old birth country, provenance,
  // regime, status and leaving reason that the services have set since.
  TypeEleve E = TableEleves(AXi)->Lire(Eleve);
  E.NumeroDozeZod = AXi.Table<TXiDozeZod>()->Creer(D);
  ASSERT_TRUE(TableEleves(AXi)->Modifier(Eleve, E));

  // One record serves for both memberships. The class is created first and the group second, and
  // this order matters: VerifierLieuxEtLiensDEleve takes the first relation as the class and the
  // last as the group.
  TypeRelationRessourceEleve R;
  AXi.Table<TXiRelationRessourceEleve>()->InitialiserContenu(R);
  R.GenreRessource = TypeGenreRessource::Classe;
  R.NumeroRessource = AXi.Table<TXiClasse>()->ChercherParNomExact(u"6A");
  R.NumeroEleve = Eleve;
  ASSERT_NE(AXi.Table<TXiRelationRessourceEleve>()->Creer(R), 0u);
  TypeGroupe G;
  AXi.Table<TXiGroupe>()->InitialiserContenu(G);
  G.NomVELTRAC = u"Chorale 6e";
  G.NomKRT = u"CHO6";
  // Only the kind and the number of the resource change for the second membership; the student and
  // the initialised values are carried over. Kind and number must change together, since the
  // number is looked up in the table that the kind points to: classes before, groups now.
  R.GenreRessource = TypeGenreRessource::Groupe;
  R.NumeroRessource = AXi.Table<TXiGroupe>()->Creer(G);
  ASSERT_NE(AXi.Table<TXiRelationRessourceEleve>()->Creer(R), 0u);
  TypeMetaMatiere Meta;
  AXi.Table<TXiMetaMatiere>()->InitialiserContenu(Meta);
  Meta.Libelle = u"LANGUES ANC";
  Meta.LibelleLong = u"Langues anciennes";
  // This number is used twice: in the subject's own link below, and in the grouping made for the
  // student. Both must name the same meta-subject for the grouping to match the subject it stands
  // for.
  const Cardinal NumeroMeta = AXi.Table<TXiMetaMatiere>()->Creer(Meta);
  // The subject in its meta-subject: each load gives a subject without one the default one.
  TypeMatiere Mat;
  AXi.Table<TXiMatiere>()->InitialiserContenu(Mat);
  Mat.Code = u"LAT";
  Mat.Libelle = u"Latin";
  Mat.NumeroMetaMatiere = NumeroMeta;
  const Cardinal Matiere = AXi.Table<TXiMatiere>()->Creer(Mat);
  Cardinal Option = 0;
  // Facultative is the value read back as ModaliteDElection. The new relation's number comes back
  // in Option, which stays 0 when nothing is created.
  GetServiceRelationMatiereEleve(Liste)->Creer(Matiere, Eleve, 1, IA_EnCours, Facultative, Option);
  ASSERT_NE(Option, 0u);
  Cardinal Regroupement = 0;
  // Makes a second relation for the same student and subject, this time under the meta-subject.
  // The check compares its subject number with that of the option above, so both calls must
  // receive the same Matiere.
  GetServiceRelationMetaMatiereEleve(Liste)->Creer(NumeroMeta, Eleve, Matiere, Regroupement);
  ASSERT_NE(Regroupement, 0u);
  // Family, sub-family and membership are made in this order because each stores the numbers of
  // those before it. FAM_Eleve appears twice: in the family's set of kinds, and in the membership,
  // where it tells that the element's number is a student's.
  const Cardinal Famille = AXi.Table<TXiFamille>()->Creer({0, u"Activités", {FAM_Eleve}});
  const Cardinal SousFamille = AXi.Table<TXiSousFamille>()->Creer({0, u"Chorale", Famille});
  ASSERT_NE(AXi.Table<TXiRelationFamille>()->Creer({0, Eleve, Famille, SousFamille, FAM_Eleve}), 0u);
}

// The base holds what AjouterLieuxEtLiensDEleve made, the student's address naming its town, and
// its built-in zones and regimes once each.
inline void VerifierLieuxEtLiensDEleve(TBaseXiVlt& AXi) {
  const Cardinal Eleve = TableEleves(AXi)->ListeNumerosParIdent().front();
  const TypeEleve E = TableEleves(AXi)->Lire(Eleve);
  const TypeCoordonnees A = AXi.Table<TXiCoordonnees>()->Lire(E.NumeroCoordonnees);
  // The address could have come back without its town, and the town is read by this number two
  // lines further. The guard turns a lost link into one clear failure instead of a read of article
  // 0.
  ASSERT_NE(A.NumeroVille, 0u);
  const TypeVille V = AXi.Table<TXiVille>()->Lire(A.NumeroVille);
  EXPECT_EQ(V.Libelle, u"Lyon");
  EXPECT_EQ(AXi.Table<TXiDepartement>()->Lire(V.NumeroDepartement).Code, u"069");
  EXPECT_EQ(AXi.Table<TXiPays>()->Lire(A.NumeroPays).Nom, u"France");
  // Both fields were given the same country, so their numbers must agree. With the line above,
  // which checks the name, this also proves the birth country to be "France".
  EXPECT_EQ(E.InfoNaissance.NumeroPaysNaissance, A.NumeroPays);
  EXPECT_EQ(AXi.Table<TXiProvenance>()->Lire(E.NumeroProvenance).LibelleLong, u"Collège Jean Moulin");
  EXPECT_EQ(AXi.Table<TXiRegimeEleve>()->Lire(E.ScolariteActive.NumeroRegimeEleve).LibelleLong, u"DEMI-PENSIONNAIRE");
  EXPECT_EQ(AXi.Table<TXiStatutEleve>()->Lire(E.ScolariteActive.NumeroStatutEleve).LibelleLong, u"Scolaire");
  EXPECT_EQ(AXi.Table<TXiMotifDeSortie>()->Lire(E.NumeroMotifDeSortie).CodeSconet, u"12");
  EXPECT_EQ(AXi.Table<TXiDozeZod>()->Lire(E.NumeroDozeZod).Email, u"martin@exemple.fr");
  // Six built-in zones plus "Nord" make 7. If a load added the built-in ones a second time the
  // count would be 13. No regime is created by these helpers, so the 3 below are the built-in ones
  // alone.
  EXPECT_EQ(AXi.Table<TXiZone>()->NombreArticles(), 7);
  EXPECT_EQ(AXi.Table<TXiRegimeEleve>()->NombreArticles(), 3);

  auto& Ressources = *AXi.Table<TXiRelationRessourceEleve>();
  ASSERT_EQ(Ressources.NombreArticles(), 2);
  // First and last stand for the class and the group because the list goes by ident and the class
  // membership was created first. The count of 2 just above makes front() and back() two different
  // relations.
  const TypeRelationRessourceEleve R = Ressources.Lire(Ressources.ListeNumerosParIdent().front());
  EXPECT_EQ(R.NumeroEleve, Eleve);
  EXPECT_EQ(R.GenreRessource, TypeGenreRessource::Classe);
  EXPECT_EQ(AXi.Table<TXiClasse>()->Lire(R.NumeroRessource).Nom, u"6A");
  const TypeRelationRessourceEleve RG = Ressources.Lire(Ressources.ListeNumerosParIdent().back());
  EXPECT_EQ(RG.NumeroEleve, Eleve);
  EXPECT_EQ(RG.GenreRessource, TypeGenreRessource::Groupe);
  EXPECT_EQ(AXi.Table<TXiGroupe>()->Lire(RG.NumeroRessource).NomVELTRAC, u"Chorale 6e");
  auto& Matieres = *AXi.Table<TXiRelationMatiereEleve>();
  ASSERT_EQ(Matieres.NombreArticles(), 1);
  const TypeRelationMatiereEleve M = Matieres.Lire(Matieres.ListeNumerosParIdent().front());
  EXPECT_EQ(AXi.Table<TXiMatiere>()->Lire(M.NumeroMatiere).Libelle, u"Latin");
  EXPECT_EQ(M.ModaliteDElection, Facultative);
  auto& Regroupements = *AXi.Table<TXiRelationMetaMatiereEleve>();
  ASSERT_EQ(Regroupements.NombreArticles(), 1);
  const TypeRelationMetaMatiereEleve MM = Regroupements.Lire(Regroupements.ListeNumerosParIdent().front());
  EXPECT_EQ(MM.NumeroEleve, Eleve);
  // The grouping and the option must name the same subject article. Comparing numbers here is
  // enough, since the option's subject has already been checked by its label "Latin".
  EXPECT_EQ(MM.NumeroMatiere, M.NumeroMatiere);
  EXPECT_EQ(AXi.Table<TXiMetaMatiere>()->Lire(MM.NumeroMetaMatiere).LibelleLong, u"Langues anciennes");
  auto& Appartenances = *AXi.Table<TXiRelationFamille>();
  ASSERT_EQ(Appartenances.NombreArticles(), 1);
  const TypeRelationFamille F = Appartenances.Lire(Appartenances.ListeNumerosParIdent().front());
  // The element's number means a student only together with the kind tested on the next line; the
  // two have to be checked as a pair.
  EXPECT_EQ(F.NumeroElement, Eleve);
  EXPECT_EQ(F.GenreFamilleElement, FAM_Eleve);
  EXPECT_EQ(AXi.Table<TXiSousFamille>()->Lire(F.NumeroSousFamille).Nom, u"Chorale");
  EXPECT_EQ(AXi.Table<TXiFamille>()->Lire(F.NumeroFamille).Nom, u"Activités");
}

// The reference lists of teaching organisation: a weighting, a contract given to a group, a first
// language offered by the base's establishment, an option, a week alternation and a national
// one (on the tables: the base's list has no services of theirs), a pole and a nature of post given to a
// teacher, who belongs to the pole (through the served base's services).
inline void AjouterListesEnseignement(TVltNetBaseServeur& AServie) {
  TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
  TBaseXiVlt& AXi = *AServie.GetBaseXiVlt();
  // Numerator 45 over denominator 60, a weight of 0.75. AjouterEvaluationsEtAbsences and both
  // checks depend on these values: the weighting is searched by them, so changing them here alone
  // would make those searches give 0.
  ASSERT_NE(AXi.Table<TXiPonderation>()->Creer({0, 45, 60, false}), 0u);
  const Cardinal Contrat = AXi.Table<TXiContrat>()->Creer({0, u"A", u"01", u"Apprenti", u"Apprentissage"});
  ASSERT_NE(Contrat, 0u);
  TypeGroupe G;
  AXi.Table<TXiGroupe>()->InitialiserContenu(G);
  G.NomVELTRAC = u"Apprentis";
  G.NomKRT = u"APP";
  // The contract is attached to the group before its creation, so it must already exist. The check
  // goes the other way, from the group found by "APP" to the contract's long label.
  G.NumeroContrat = Contrat;
  ASSERT_NE(AXi.Table<TXiGroupe>()->Creer(G), 0u);
  // The establishment is taken from the base and not made here, so the base must already hold at
  // least one; front() on an empty list is undefined. The check also takes the first one, so both
  // agree on the same article.
  const Cardinal Etablissement = AXi.Table<TXiEtablissement>()->ListeNumerosParIdent().front();
  const Cardinal Anglais = AXi.Table<TXiLV1>()->Creer({0, u"Anglais"});
  ASSERT_NE(AXi.Table<TXiRelationEtablissementLV1>()->Creer({0, Etablissement, Anglais}), 0u);
  ASSERT_NE(AXi.Table<TXiOption>()->Creer({0, u"Latin", u"Grec", u""}), 0u);
  TypeAlternance A;
  AXi.Table<TXiAlternance>()->InitialiserContenu(A);
  // This code is the key by which VerifierListesEnseignement and AjouterEvaluationsEtAbsences find
  // the alternation again. The value 7 put in its domain below is what the check looks for with
  // Contient(7).
  A.Code = u"S7";
  A.Numerateur = 1;
  A.DomaineAlternance.Inclure(7);
  ASSERT_NE(AXi.Table<TXiAlternance>()->Creer(A), 0u);
  ASSERT_NE(AXi.Table<TXiAlternanceGEP>()->Creer({0, u"QA", 17, u"A", u"Quinz. A", u"Quinzaine A"}), 0u);
  Cardinal Prof = 0, Pole = 0, Lien = 0, Nature = 0;
  GetServiceProfesseur(Liste)->Creer(u"Curie", u"Marie", Prof);
  GetServicePoleDisciplinaire(Liste)->Creer(u"Pôle langues", Pole);
  // The teacher is tied to the pole twice, in two places: as coordinator in the pole's own
  // article, then as member through a separate relation. Neither call here stands in for the
  // other, and the check tests both.
  GetServicePoleDisciplinaire(Liste)->ModifierCoordinateur(Pole, Prof);
  GetServiceRelationProfPoleDisciplinaire(Liste)->Creer(Prof, Pole, Lien);
  GetServiceNatureSupport(Liste)->Creer(u"TZR", Nature);
  GetServiceProfesseur(Liste)->ModifierNatureSupport(Prof, Nature);
  ASSERT_NE(Lien, 0u);
}

// The base holds what AjouterListesEnseignement made, and its built-in weightings, contract,
// alternations, natures of post and poles once each.
inline void VerifierListesEnseignement(TBaseXiVlt& AXi) {
  auto& Ponderations = *AXi.Table<TXiPonderation>();
  // Two built-in weightings plus 45/60 make 3.
  EXPECT_EQ(Ponderations.NombreArticles(), 3);
  // The search takes a sample record and compares it through the index on numerator and
  // denominator. The 0 in the place of the ident does not prevent a match, so the stored weighting
  // is found without knowing its number.
  EXPECT_NE(Ponderations.NumeroDeCle(Ponderations.FIndexNumerateurDenominateur, TypePonderation{0, 45, 60, false}), 0u);
  EXPECT_EQ(Ponderations.Lire(Ponderations.NumeroPonderationPrincipale()).Numerateur, 60.0);
  auto& Contrats = *AXi.Table<TXiContrat>();
  // The built-in contract and "Apprentissage" make 2. The group's link is tested further down by
  // the long label, so it must lead to the added contract and not to the default one.
  EXPECT_EQ(Contrats.NombreArticles(), 2);
  EXPECT_EQ(Contrats.Lire(Contrats.NumeroContratParDefaut()).Code, u"");
  const Cardinal Groupe = AXi.Table<TXiGroupe>()->ChercherParNomKRT(u"APP");
  ASSERT_NE(Groupe, 0u);
  EXPECT_EQ(Contrats.Lire(AXi.Table<TXiGroupe>()->Lire(Groupe).NumeroContrat).LabelLong, u"Apprentissage");
  auto& Liens = *AXi.Table<TXiRelationEtablissementLV1>();
  ASSERT_EQ(Liens.NombreArticles(), 1);
  const TypeRelationEtablissementLV1 L = Liens.Lire(Liens.ListeNumerosParIdent().front());
  EXPECT_EQ(L.NumeroEtablissement, AXi.Table<TXiEtablissement>()->ListeNumerosParIdent().front());
  EXPECT_EQ(AXi.Table<TXiLV1>()->Lire(L.NumeroLV1).Libelle, u"Anglais");
  EXPECT_EQ(AXi.Table<TXiOption>()->NombreArticles(), 1);
  auto& Alternances = *AXi.Table<TXiAlternance>();
  // Five built-in alternations plus "S7" make 6. The national one lives in a table of its own,
  // counted separately below, and does not enter this number.
  EXPECT_EQ(Alternances.NombreArticles(), 6);
  const Cardinal S7 = Alternances.ChercherParCode(u"S7");
  ASSERT_NE(S7, 0u);
  EXPECT_TRUE(Alternances.Lire(S7).DomaineAlternance.Contient(7));
  EXPECT_NE(Alternances.GetNumeroParOrigine(OCA_Pre_Q), 0u);
  EXPECT_EQ(AXi.Table<TXiAlternanceGEP>()->NombreArticles(), 1);
  auto& Profs = *AXi.Table<TXiProfesseur>();
  Cardinal Prof = 0;
  // The teacher is searched by name over the whole table, since other teachers may be present and
  // their count is not tested. Prof stays 0 when none matches, which the assertion after the loop
  // catches; with several matches the last would be kept.
  for (const Cardinal P : Profs.ListeNumerosParIdent())
    if (Profs.Lire(P).Nom == u"Curie") Prof = P;
  ASSERT_NE(Prof, 0u);
  auto& Natures = *AXi.Table<TXiNatureSupport>();
  // Four built-in natures of post plus "TZR" make 5. The poles below add up the same way: four
  // built-in ones, with the empty pole found by NumeroPoleVide, plus "Pôle langues".
  EXPECT_EQ(Natures.NombreArticles(), 5);
  EXPECT_EQ(Natures.Lire(Profs.Lire(Prof).NumeroNatureSupport).Libelle, u"TZR");
  auto& Poles = *AXi.Table<TXiPoleDisciplinaire>();
  EXPECT_EQ(Poles.NombreArticles(), 5);
  const Cardinal Pole = Poles.ChercherParLibelle(u"Pôle langues");
  ASSERT_NE(Pole, 0u);
  EXPECT_EQ(Poles.Lire(Pole).NumeroCoordinateur, Prof);
  EXPECT_NE(Poles.NumeroPoleVide(), 0u);
  auto& Membres = *AXi.Table<TXiRelationProfPoleDisciplinaire>();
  ASSERT_EQ(Membres.NombreArticles(), 1);
  EXPECT_EQ(Membres.Lire(Membres.ListeNumerosParIdent().front()).NumeroProf, Prof);
}

// After AjouterClasseEtEleve and AjouterListesEnseignement: an exam, a mention, a mark-sheet
// template and an absence sequence of the user's (by the tables' checked creations: the base's
// list has no service of theirs); the class "6A" given the exam and the template through the
// class's service; a course of "EPS" on the weighting 45/60 and the alternation "S7"; for the
// student "Martin" a missed lunch (its states set through the meal absences' service), an
// exemption from "EPS" and a late arrival of the national format (by the tables' checked
// creations, the services of theirs offering no creation).
inline void AjouterEvaluationsEtAbsences(TVltNetBaseServeur& AServie) {
  TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
  TBaseXiVlt& AXi = *AServie.GetBaseXiVlt();
  // The first value is the ident, left at 0 for the table to assign. The origin OCES_Utilisateur
  // marks the exam as the user's, and the check compares the complete record, so each text given
  // here has to come back unchanged.
  const Cardinal Examen =
      AXi.Table<TXiExamenScolaire>()->Creer({0, OCES_Utilisateur, u"CAP", u"CAP", u"Certificat d'aptitude", u"Option A"});
  ASSERT_NE(Examen, 0u);
  ASSERT_NE(AXi.Table<TXiMention>()->Creer({0, u"Très bien", OCMent_Utilisateur}), 0u);
  TypeMaquetteReleve M;
  AXi.Table<TXiMaquetteReleve>()->InitialiserContenu(M);
  M.Libelle = u"Relevé de mi-trimestre";
  M.TitreReleve = u"Relevé de notes";
  M.AfficherClassement = true;
  const Cardinal Maquette = AXi.Table<TXiMaquetteReleve>()->Creer(M);
  ASSERT_NE(Maquette, 0u);
  const Cardinal Classe = AXi.Table<TXiClasse>()->ChercherParNomExact(u"6A");
  // The links go into the existing class through its service, which needs the class, the exam and
  // the template to have their numbers already. The check starts from the class "6A" and reaches
  // the exam and the template through these two links.
  GetServiceClasse(Liste)->ModifierExamenScolaire(Classe, Examen);
  GetServiceClasse(Liste)->ModifierMaquetteReleve(Classe, Maquette);
  TypeSequenceAbsence S;
  AXi.Table<TXiSequenceAbsence>()->InitialiserContenu(S);
  S.CodeSequence = u"R1";
  S.ChaineHeureDebut = u"12H00";
  S.ChaineHeureFin = u"13H30";
  // The hours are fractions of a day and must agree with the texts above: 12H00 is 12 / 24 = 0.5
  // and 13H30 is 13.5 / 24 = 0.5625. Both fractions are exact in binary, so the check can compare
  // the end hour for strict equality.
  S.HeureDebutSequence = 0.5;
  S.HeureFinSequence = 0.5625;
  S.GenreSequence = SeqRepas;
  ASSERT_NE(AXi.Table<TXiSequenceAbsence>()->Creer(S), 0u);

  TypeMatiere Mat;
  AXi.Table<TXiMatiere>()->InitialiserContenu(Mat);
  Mat.Code = u"EPS";
  Mat.Libelle = u"Éducation physique";
  const Cardinal Matiere = AXi.Table<TXiMatiere>()->Creer(Mat);
  ASSERT_NE(Matiere, 0u);
  auto& Ponderations = *AXi.Table<TXiPonderation>();
  TypeCours C;
  AXi.Table<TXiCours>()->InitialiserContenu(C);
  C.NumeroMatiere = Matiere;
  C.Place = 3;
  C.Duree = 2;
  // The alternation and the weighting were made by AjouterListesEnseignement and are found again
  // by their keys, "S7" and 45/60. If that helper did not run, the searches give 0 and the
  // assertions stop before a course without its links is created.
  C.NumeroAlternance = AXi.Table<TXiAlternance>()->ChercherParCode(u"S7");
  C.NumeroPonderation = Ponderations.NumeroDeCle(Ponderations.FIndexNumerateurDenominateur, TypePonderation{0, 45, 60, false});
  ASSERT_NE(C.NumeroAlternance, 0u);
  ASSERT_NE(C.NumeroPonderation, 0u);
  ASSERT_NE(AXi.Table<TXiCours>()->Creer(C), 0u);

  const Cardinal Eleve = TableEleves(AXi)->ListeNumerosParIdent().front();
  TypeAbsenceRepas R;
  AXi.Table<TXiAbsenceRepas>()->InitialiserContenu(R);
  R.NumeroEleve = Eleve;
  R.DateRepas = 46000;
  R.DateEcheance = 46030;
  R.Reglee = true;
  const Cardinal Repas = AXi.Table<TXiAbsenceRepas>()->Creer(R);
  ASSERT_NE(Repas, 0u);
  // Fills the states of the midday meal alone. The evening meal keeps the empty set it has from
  // InitialiserContenu, and the check tests both, so a state written to the wrong meal is noticed.
  ServiceRecense<IServiceAbsenceRepas>(Liste)->ModifierGenresRepas(Repas, RepasMidi, {EAR_Prevue, EAR_Validee});
  // Like the exam, this record is compared whole afterwards, its ident excepted. The student and
  // the subject are passed by number, which is why the exemption comes after the creation of
  // "EPS".
  ASSERT_NE(AXi.Table<TXiDispense>()->Creer({0, Eleve, Matiere, 46000, 46090, u"Certificat médical"}), 0u);
  TypeAbsenceFormatGEP G;
  AXi.Table<TXiAbsenceFormatGEP>()->InitialiserContenu(G);
  G.NumeroEleve = Eleve;
  // The whole part is the day and the rest the time, as in the sequence's hours: .35 x 24 = 8.4,
  // that is 8:24, and .375 x 24 = 9, that is 9:00. The late arrival lasts 36 minutes.
  G.DateHeureDebut = 46001.35;
  G.DateHeureFin = 46001.375;
  G.Genre = T_Retard;
  G.DjAjustees = 0.5f;
  G.NbRetards = 2;
  ASSERT_NE(AXi.Table<TXiAbsenceFormatGEP>()->Creer(G), 0u);
}

// The base holds what AjouterEvaluationsEtAbsences made, beside its built-in exams, mentions,
// template and sequences once each.
inline void VerifierEvaluationsEtAbsences(TBaseXiVlt& AXi) {
  auto& Examens = *AXi.Table<TXiExamenScolaire>();
  // Twenty built-in exams plus the user's make 21. The same sum holds for the other lists here: 1
  // + 1 = 2 templates, 4 + 1 = 5 mentions and 10 + 1 = 11 sequences.
  EXPECT_EQ(Examens.NombreArticles(), 21);
  auto& Maquettes = *AXi.Table<TXiMaquetteReleve>();
  EXPECT_EQ(Maquettes.NombreArticles(), 2);
  EXPECT_NE(Maquettes.GetNumeroMaquetteStandard(), 0u);
  const TypeClasse K = AXi.Table<TXiClasse>()->Lire(AXi.Table<TXiClasse>()->ChercherParNomExact(u"6A"));
  ASSERT_NE(K.NumeroExamenScolaire, 0u);
  const TypeExamenScolaire E = Examens.Lire(K.NumeroExamenScolaire);
  // The ident is copied from the article read, because the table chose it; the other fields must
  // equal what was created. The outer parentheses are needed: without them the preprocessor would
  // split the braces at their commas into several macro arguments.
  EXPECT_EQ(E, (TypeExamenScolaire{E.Ident, OCES_Utilisateur, u"CAP", u"CAP", u"Certificat d'aptitude", u"Option A"}));
  const TypeMaquetteReleve M = Maquettes.Lire(K.NumeroMaquetteReleve);
  EXPECT_EQ(M.Libelle, u"Relevé de mi-trimestre");
  EXPECT_EQ(M.TitreReleve, u"Relevé de notes");
  EXPECT_TRUE(M.AfficherClassement);
  auto& Mentions = *AXi.Table<TXiMention>();
  EXPECT_EQ(Mentions.NombreArticles(), 5);
  Cardinal TresBien = 0;
  // The loop finds the mention by its label and leaves 0 when it is absent. The origin tested
  // afterwards shows that the article found is the user's and was not taken for a built-in one.
  for (const Cardinal N : Mentions.ListeNumerosParIdent())
    if (Mentions.Lire(N).Libelle == u"Très bien") TresBien = N;
  ASSERT_NE(TresBien, 0u);
  EXPECT_EQ(Mentions.Lire(TresBien).OrigineCreation, OCMent_Utilisateur);
  auto& Sequences = *AXi.Table<TXiSequenceAbsence>();
  EXPECT_EQ(Sequences.NombreArticles(), 11);
  const Cardinal R1 = Sequences.NumeroDeCode(u"R1");
  ASSERT_NE(R1, 0u);
  const TypeSequenceAbsence S = Sequences.Lire(R1);
  EXPECT_EQ(S.ChaineHeureDebut, u"12H00");
  EXPECT_EQ(S.ChaineHeureFin, u"13H30");
  EXPECT_EQ(S.HeureFinSequence, 0.5625);
  EXPECT_EQ(S.GenreSequence, SeqRepas);

  auto& Matieres = *AXi.Table<TXiMatiere>();
  const Cardinal Matiere = Matieres.ChercherParLibelleCode(u"Éducation physique", u"EPS");
  ASSERT_NE(Matiere, 0u);
  auto& Cours = *AXi.Table<TXiCours>();
  const TCardinalDynArray DeLaMatiere = Cours.NumerosCoursDeMatiere(Matiere);
  // Exactly one course is expected for the subject, and the size must be known before element 0 is
  // read. The course is identified by its subject alone, so a second "EPS" course would fail here.
  ASSERT_EQ(DeLaMatiere.size(), 1u);
  const TypeCours C = Cours.Lire(DeLaMatiere[0]);
  EXPECT_EQ(AXi.Table<TXiAlternance>()->Lire(C.NumeroAlternance).Code, u"S7");
  EXPECT_EQ(AXi.Table<TXiPonderation>()->Lire(C.NumeroPonderation).Numerateur, 45.0);

  const Cardinal Eleve = TableEleves(AXi)->ListeNumerosParIdent().front();
  auto& Repas = *AXi.Table<TXiAbsenceRepas>();
  // The meal is found by student and day, 46000 being the date given at its creation. A wrong
  // student or a shifted date gives 0 and stops the check.
  const Cardinal Midi = Repas.GetNumeroAbsenceRepas(Eleve, 46000);
  ASSERT_NE(Midi, 0u);
  const TypeAbsenceRepas R = Repas.Lire(Midi);
  EXPECT_EQ(R.GenreAbsenceRepas[RepasMidi], (TypeSetEtatAbsenceRepas{EAR_Prevue, EAR_Validee}));
  EXPECT_TRUE(R.GenreAbsenceRepas[RepasSoir].EstVide());
  EXPECT_TRUE(R.Reglee);
  EXPECT_EQ(R.DateEcheance, 46030);
  auto& Dispenses = *AXi.Table<TXiDispense>();
  // The exemption is found through the subject, whereas the late arrival further down is found
  // through the student. Each list must hold one article before its element 0 is read.
  const TCardinalDynArray DeEPS = Dispenses.GetListeDispensesDeMatiere(Matiere);
  ASSERT_EQ(DeEPS.size(), 1u);
  const TypeDispense D = Dispenses.Lire(DeEPS[0]);
  EXPECT_EQ(D, (TypeDispense{D.Ident, Eleve, Matiere, 46000, 46090, u"Certificat médical"}));
  auto& Lignes = *AXi.Table<TXiAbsenceFormatGEP>();
  const TCardinalDynArray DeLEleve = Lignes.GetListeAbsencesGEPDEleve(Eleve);
  ASSERT_EQ(DeLEleve.size(), 1u);
  const TypeAbsenceFormatGEP G = Lignes.Lire(DeLEleve[0]);
  EXPECT_EQ(G.Genre, T_Retard);
  // 46001.35 has no exact binary form, yet strict equality is right here: the same literal gives
  // the same double, so the value must return from the base without losing a bit. A format that
  // rounded it would fail this line.
  EXPECT_EQ(G.DateHeureDebut, 46001.35);
  EXPECT_EQ(G.DjAjustees, 0.5f);
  EXPECT_EQ(G.NbRetards, 2u);
}

// Each of these tables of the served base is bound to the stored table of its slot, a real
// layout (not the ident-only record) over the base's own table.
template <class... TTables>
void VerifierTablesStockees(TVltNetBaseServeur& AServie) {
  TBaseXiVlt& AXi = *AServie.GetBaseXiVlt();
  // Takes the tables' common base type, so one lambda serves for every table type in the pack. The
  // fold below calls it once for each, in the order given; with an empty pack nothing is checked.
  const auto Verifier = [&](TXiClientServeur_* ATable) {
    const String Nom = NomDonneeDor(*ATable);
    // Adds the table's name to each failure reported inside this call. Otherwise the messages
    // would give the same source line for every table, without telling which one is wrong.
    SCOPED_TRACE(StringVersUtf8(Nom));
    TNetXi* Stockee = AServie.TrouverNetXi(Nom);
    // The assertion leaves the lambda, not the function around it, so the remaining tables are
    // still checked after one that has no slot. It also guards the GetTable call below against a
    // null pointer.
    ASSERT_NE(Stockee, nullptr);
    // A null result is the success here: the cast succeeds only for a slot typed with
    // TypeIdentAttente, the record that holds just the ident.
    EXPECT_EQ(dynamic_cast<TNetXiDorType<TypeIdentAttente>*>(Stockee), nullptr);
    // Compares addresses, not contents: the slot must work on the very table object the base uses.
    // A slot over another table with equal contents would fail.
    EXPECT_EQ(Stockee->GetTable(), ATable);
  };
  (Verifier(AXi.Table<TTables>()), ...);
}

}  // namespace qv::test
