// Stand-ins of the services the students' service calls, under the GUIDs of the services they
// stand for, holding only the operations that are called:
//
//   IServiceEleveGEP.Supprimer, IServiceEleveGEPDirect.ModifierSurModele   record the call, then delete or change the record through the
//       table's checked operations
//
// The history records' service is built (school/services/assessment/I_ServiceHistorique.h,
// included), and so are the assessment's and the forecasts' services that the students' and
// classes' services call (diploma data, year appraisals, general coefficients, history
// evaluations, subject/MEF links, forecast classes, services and structures), whose interfaces
// are included.
//
// Their operations are not at the positions of the full interfaces, so they are registered for
// the server's own code only (cMasqueServiceServeurSeul): no client reaches them.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/parameters/ParametresDor_Brevet.h"
#include "school/tables/core/TableDor_Authentifiant.h"
#include "school/tables/core/TableDor_Coordonnees.h"
#include "school/tables/core/TableDor_EleveGEP.enregistrement.h"
#include "school/tables/core/TableDor_Professeur.enregistrement.h"
#include "school/tables/core/TableDor_RelationRessourceEleve.h"
#include "school/services/core/ServiceRelationRessourceEleveDor.interface.h"
#include "school/services/core/ServiceRelationRessourceEleve.interface.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "school/services/people/I_ServiceInspecteurPedagogique.h"
#include "school/services/people/I_ServicePersonnel.h"
#include "school/services/people/ServicePrecisionDroit.interface.h"
#include "school/services/people/I_ServiceVille.h"
#include "school/services/assessment/I_ServiceHistorique.h"
#include "school/services/assessment/ServiceAppreciationAnnuelle.interface.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/assessment/ServiceEvaluationHistorique.interface.h"
#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
#include "school/services/core/I_ServiceRelationMatiereMEF.h"
#include "school/services/core/ServiceServicePrevisionnel.interface.h"
#include "school/services/core/ServiceClassePrev.interface.h"
#include "school/services/core/ServiceRelationClassePrevMEF.interface.h"
#include "school/services/core/I_ServicesStructuresPRV.h"
#include "school/services/core/Types_ServicesPersonnesDor.h"
#include "school/tables/timetable/TableDor_ServicePrevisionnel.enregistrement.h"
#include "tables/ResultatOperationTableau.h"
#include "school/services/assessment/I_ServiceRelationPeriodeNotationClasse.h"

namespace qv {

class TListeProxiesServicesInvocables;


// The national-import students' service: one record deleted (the table refuses while another
// record names it).
#define QV_METHODES_IServiceEleveGEP(M) M(void, Supprimer, (Valeur, Cardinal, ANumeroEleveGEP))
QV_INTERFACE_SERVICE(IServiceEleveGEP, "{7D1DE729-F829-4D25-A351-3D78B6F3A28D}")

// The national-import students' direct service: one whole record written back (its ident kept).
#define QV_METHODES_IServiceEleveGEPDirect(M) \
  M(void, ModifierSurModele, (Valeur, Cardinal, ANumeroEleveGEP), (Const, TypeEleveGEP, AEleveGEP))
QV_INTERFACE_SERVICE(IServiceEleveGEPDirect, "{B86D2FF0-A692-4962-9BB3-3511FC6B6C85}")


}  // namespace qv
