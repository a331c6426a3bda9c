/*
 * Creates and deletes former teachers' records, alone or by array, and clears what still refers to
 * a record before it goes. Liste is the shared reading step: given a kind of list and a teacher's
 * number, it asks the matching table which records name him. Supprimer passes those numbers to the
 * services that own the records, then deletes the teacher through FTable, all in one transaction.
 * The array deletion goes through Supprimer, so the order of the steps is written in one place.
 */
#include "school/services/people/ServiceProfesseurHistorique.h"

#include "school/services/people/ServiceAutorisationPersonnel.interface.h"  // CMasqueServicesBaseScolaire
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
#include "school/services/people/ServiceRelationProfPoleDisciplinaire.interface.h"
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
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/assessment/TableDor_EvaluationHistorique.h"
#include "school/tables/assessment/TableDor_RelationEleveCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveSousItem.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "tables/BaseXi.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceProfesseurHistorique, TServicesBaseTransactionnel)

TServiceProfesseurHistorique::TServiceProfesseurHistorique(TListeProxiesServicesInvocables* AListeProxies,
                                                           TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase),
      FTable(TableDeBase<TXiProfesseurHistorique>(ABase)) {
  // The service is registered under its interface, the same kind of key by which Supprimer finds
  // the other services with ServiceRecense. FTable is taken from the base once, at construction,
  // while Liste looks its tables up through BaseXi() at each call.
  Recenser<IServiceProfesseurHistorique>(CMasqueServicesBaseScolaire);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceProfesseurHistorique, AListeProxies, ABase);
}

// Returns record numbers only and changes nothing. Each table is asked with a pair, the number and
// tGI_ProfesseurHistorique, because its records can name individuals of several kinds: number 12
// alone would not tell former teacher 12 from another kind of individual numbered 12. A new kind
// of list needs its own case here.
TCardinalDynArray TServiceProfesseurHistorique::Liste(TypeListeProfesseurHistorique AListe, Cardinal N) {
  switch (AListe) {
    case TypeListeProfesseurHistorique::ResultatsCompetence:
      return TableDeBase<TXiRelationEleveCompetence>(BaseXi())->GetListeRelationsDIndividu(N, tGI_ProfesseurHistorique);
    case TypeListeProfesseurHistorique::ResultatsSousItem:
      return TableDeBase<TXiRelationEleveSousItem>(BaseXi())->GetListeRelationsDIndividu(N, tGI_ProfesseurHistorique);
    case TypeListeProfesseurHistorique::EvaluationsHistorique:
      return TableDeBase<TXiEvaluationHistorique>(BaseXi())->GetListeEvaluationsDIndividu(N, tGI_ProfesseurHistorique);
  }
  // Reached when no case matches: the caller gets an empty array, not an error, so a forgotten
  // case would show only as records left untouched.
  return {};
}

// Nothing here compares the names with existing records or looks the title's number up; the values
// go to the table as received. ANumeroCree is assigned only once the table's Creer has returned,
// so if that call throws, the caller's variable keeps its earlier value.
void TServiceProfesseurHistorique::Creer(const String& ANom, const String& APrenom, Cardinal ANumeroCivilite,
                                         Cardinal& ANumeroCree) {
  TypeProfesseurHistorique P;
  // The defaults come first: filling the record after the three assignments could overwrite them,
  // and without this step the fields not set below would not get the table's initial content.
  FTable->InitialiserContenu(P);
  P.Nom = ANom;
  P.Prenom = APrenom;
  P.NumeroCivilite = ANumeroCivilite;
  ANumeroCree = FTable->Creer(P);
}

void TServiceProfesseurHistorique::Supprimer(Cardinal N) {
  using L = TypeListeProfesseurHistorique;
  // Checked before the transaction opens, so a refusal here comes before any result has been
  // reassigned.
  VerifierArticleSupprimable(FTable, N);
  DansTransaction(this, [&] {
    const TListeProxiesServicesInvocables* S = ListeProxies();
    // The results now designate the pair tGI_Administratif and 0 instead of this teacher, so they
    // no longer point to the number about to disappear.
    ServiceRecense<IServiceRelationEleveCompetence>(S)->ModifierIndividuTableau(Liste(L::ResultatsCompetence, N),
                                                                               tGI_Administratif, 0, OOT_ContinuerSiErreur);
    ServiceRecense<IServiceRelationEleveSousItem>(S)->ModifierIndividuTableau(Liste(L::ResultatsSousItem, N),
                                                                             tGI_Administratif, 0, OOT_ContinuerSiErreur);
    // This must come before the table's deletion. Since the option lets the array go on after an
    // error, a line may remain, and the table's own refusal below is then what stops the teacher
    // from being deleted.
    ServiceRecense<IServiceEvaluationHistorique>(S)->SupprimerTableau(Liste(L::EvaluationsHistorique, N),
                                                                      OOT_ContinuerSiErreur);
    // The table refuses while a history line still names him.
    FTable->Supprimer(N);
  });
}

TRef<IResultat> TServiceProfesseurHistorique::SupprimerTableau(const TCardinalDynArray& ATableauProfesseursHistoriques,
                                                               TypeOptionOperationTableau AOption) {
  // AOption governs the array of teachers only; inside Supprimer the dependent records keep
  // OOT_ContinuerSiErreur whatever the caller chose. The check and the transaction in Supprimer
  // are also per teacher.
  return SupprimerTableauArticles(this, FTable, ATableauProfesseursHistoriques, AOption,
                                  [&](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceProfesseurHistorique)

}  // namespace qv
