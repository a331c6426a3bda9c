// The national import's staged guardians' service: the server's own, its proxy local. A
// deletion gives the guardian's staged links no guardian and deletes him in one level; the links
// stay.
#include "school/services/people/ServiceResponsableGEP.service.h"

#include "core/ordres/OrdreInvocationService.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/RangeesServicesLocaux.h"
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
#include "school/tables/people/TableDor_RelationEleveGEPResponsableGEP.h"
#include "school/tables/people/TableDor_ResponsableGEP.h"
#include "tables/BaseXi.h"

namespace qv {

// Keeps the import's staged guardians up to date through FTable: one record overwritten, one
// guardian deleted, or the whole table emptied. The constructor passes the proxy list and the base
// to the parent class, then enters a local proxy for the interface. Links between staged pupils
// and guardians are read straight from their table but changed through the link service found in
// the proxy list, so that service must be registered by the time a linked guardian is deleted. A
// deletion therefore touches two tables, while a modification touches one.
TServiceResponsableGEP::TServiceResponsableGEP(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceResponsableGEP)) {
  // The entry is made under the interface's IID and not under the class, in line with the way
  // services are requested here, by interface through ServiceRecense. The mask restricts the entry
  // to the server.
  RecenserProxy(IServiceResponsableGEP::IID, qv::Creer<TProxyServiceLocal>(), cMasqueServiceServeurSeul);
}

// The record as given, over the article (the table refuses a missing one).
void TServiceResponsableGEP::ModifierSurModele(Cardinal ANumeroResponsableGEP, const TypeResponsableGEP& AResponsableGEP) {
  // Every field is taken from the given record, not just those that differ. To change one field, a
  // caller reads the record, alters it and passes it back whole, or the other fields are
  // overwritten by whatever the structure held. The number stays the same, so the links naming
  // this guardian need no update.
  FTable->Modifier(ANumeroResponsableGEP, AResponsableGEP);
}

// Detaches the guardian's links and deletes his article. For example, if links 4 and 9 name
// guardian 12, Liens is {4, 9}, both get guardian 0 and remain in their table, and article 12 is
// deleted.
void TServiceResponsableGEP::Supprimer(Cardinal ANumeroResponsableGEP) {
  const Cardinal N = ANumeroResponsableGEP;
  // The detaching step is handed over as a lambda that captures by reference, so it has to run
  // before this method returns.
  SupprimerArticleAvecCascade(this, FTable, N, false, [&] {
    // The numbers are copied into a local array before any change, because the update rewrites the
    // very field this search is based on.
    const TCardinalDynArray Liens =
        TableDeBase<TXiRelationEleveGEPResponsableGEP>(BaseXi())->GetListeRelationsDeResponsableGEP(N);
    // Without links, the link service is not even looked up. The 0 stands for no guardian. The
    // cancel-on-error option is fixed here, whatever option a deletion of several guardians was
    // given, because a link left undetached would go on naming a guardian who is gone.
    if (!Liens.empty())
      ServiceRecense<IServiceRelationEleveGEPResponsableGEP>(ListeProxies())
          ->ModifierResponsableGEPTableau(Liens, 0, OOT_AnnulerSiErreur);
  });
}

// Every staged guardian, in ascending number order.
TRef<IResultat> TServiceResponsableGEP::SupprimerTous(TypeOptionOperationTableau AOption) {
  // The list of numbers is taken once, before the first deletion, so the table is not walked while
  // it shrinks. AOption goes on unchanged, and the result is returned for the caller to examine.
  return SupprimerTableau(FTable->ListeNumeros(), AOption);
}

QV_SERVICE_LOCAL(TServiceResponsableGEP)

}  // namespace qv
