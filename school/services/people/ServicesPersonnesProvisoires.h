// The classes of the national-import staging services the students' and teachers' services call
// (their interfaces written from their declarations), over the school base's real tables, each
// change through the table's checked operations.
#pragma once

#include <vector>

#include "core/ordres/OrdreInvocationService.h"
#include "services/ServicesBase.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/core/ServicesEnregistreurs.h"
#include "school/services/core/ServiceRelationRessourceEleveDor.interface.h"
#include "school/services/teaching/ServiceRelationRessourceEleve.interface.h"
#include "school/services/people/ServicePrecisionDroit.interface.h"
#include "school/services/lists/ServiceVille.interface.h"
#include "school/services/people/ServiceIntegriteVille.interface.h"
#include "school/services/assessment/ServiceAppreciationAnnuelle.interface.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/assessment/ServiceEvaluationHistorique.interface.h"
#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
#include "school/services/people/ServiceEleveGEP.interface.h"
#include "school/services/people/ServiceEleveGEPDirect.interface.h"
#include "school/services/people/ServiceProfesseurGEP.interface.h"
#include "school/services/assessment/ServiceBasesProfesseurs.interface.h"
#include "school/services/assessment/ServiceConvocationConseil.interface.h"
#include "school/services/assessment/ServiceIndisponibiliteParticipantConseil.interface.h"
#include "school/services/core/ServiceVisaCahierDeTexte.interface.h"
#include "school/services/life/ServiceRelationAbsenceRessourceProf.interface.h"
#include "school/services/life/ServiceViolation.interface.h"
#include "school/services/assessment/ServiceAppreciation.interface.h"
#include "school/services/assessment/ServiceAppreciationGenerique.interface.h"
#include "school/services/teaching/ServiceConseilDeClasse.interface.h"
#include "school/services/assessment/ServiceEvaluation.interface.h"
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
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.enregistrement.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "school/tables/core/ClassesBaseXiVlt.h"

namespace qv {

class TXiInspecteurPedagogique;
class TXiProfesseur;

// Accepts whole-record changes to staged pupils. ModifierSurModele is the one interface method
// written here; the rest is left to the template base, which receives the interface as its
// parameter and the table's class through the constructor. A change comes in by IServiceEleveGEP
// and goes out by IServiceEleveGEPDirect, an interface this class does not declare, so both
// services must be present for a change to get through.
class TServiceEleveGEPProvisoire : public TServiceSuppressionProvisoire<IServiceEleveGEP> {
  // There is no QV_INTERFACES line here, unlike in the link service below: the interface comes in
  // through the parameter of the base template and not through this class's own base list.
  QV_CLASSE(TServiceEleveGEPProvisoire)
 public:
  // Only hands its arguments on, adding TXiEleveGEP::Classe() so that the generic base knows which
  // table it works for. It makes no Recenser call of its own, so any registration is up to the
  // base; the link service below does register itself.
  TServiceEleveGEPProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // Recorded, then the whole record written through the direct service.
  void ModifierSurModele(Cardinal ANumeroEleveGEP, const TypeEleveGEP& AEleveGEP) override;
};

// The staged links' stand-in over their real table: each array change recorded, then each link
// given the kinship or the guardian through the table's checks, the partial result by the option.
class TServiceRelationEleveGEPResponsableGEPProvisoire : public TServiceEnregistreur,
                                                         public virtual IServiceRelationEleveGEPResponsableGEP {
  // The parent named for this class in QV_DEFINIR_CLASSE and the two names in QV_INTERFACES repeat
  // the C++ base list above, so a change of base or interface has to be made in all these places.
  // The interface is inherited virtually, so a derived class that reaches it by a second virtual
  // path still holds a single copy of it.
  QV_CLASSE(TServiceRelationEleveGEPResponsableGEPProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceRelationEleveGEPResponsableGEP)
 public:
  // Puts the object in the list under its interface, with the mask cMasqueServiceServeurSeul. No
  // table pointer is kept: each array method asks the base for the links table when it is called,
  // so building the service does not touch that table.
  TServiceRelationEleveGEPResponsableGEPProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // ATableauArticles holds numbers of links, not of pupils, and ANumero is the kinship number
  // given to each of them. Neither is tested before the trace is written: an empty array is logged
  // and handed on as it stands, and a kinship of 0 is left for the checked field change to accept
  // or refuse, link by link. AOption is used twice, in the trace and to drive the array operation.
  TRef<IResultat> ModifierLienParenteTableau(const TCardinalDynArray& ATableauArticles, Cardinal ANumero,
                                             TypeOptionOperationTableau AOption) override;
  // Points existing links at another guardian without creating or deleting any: with links {4, 9}
  // and ANumero 7, both rows stay, with their kinship as it was, and both now name guardian 7. The
  // kinship is not adapted to the new guardian, so a caller who needs a different one must also
  // call ModifierLienParenteTableau. An empty array or an ANumero of 0 is handled as in that
  // method, with no test made before the trace.
  TRef<IResultat> ModifierResponsableGEPTableau(const TCardinalDynArray& ATableauArticles, Cardinal ANumero,
                                                TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
