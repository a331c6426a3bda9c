// Stand-ins, under the GUIDs of the follow-up's services they stand for (attendance, absences and
// lateness, companies, web
// statistics; the meetings' interfaces are whole, I_ServiceRencontre.h and its neighbours), holding only the operations that the deletions of students, staff, classes,
// subjects and reference lists call (their positions are not the full interfaces', so they are
// registered for the server's own code only). Each records its calls and changes nothing, but
// where a stand-in over its table says otherwise.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/services/core/Types_ServicesPersonnesDor.h"
#include "school/tables/core/TypesGenresVlt.h"
#include "tables/ResultatOperationTableau.h"
#include "school/tables/assessment/TableDor_AbsenceEleve.enregistrement.h"
#include "school/tables/assessment/Type_EtatAbsenceRepas.h"
#include "school/tables/core/TableDor_Authentifiant.enregistrement.h"
// The whole interfaces that the services of students and staff call: the boarding and meal
// absences', the resources' absences', the exemptions', the web users' statistics' and the
// postponements'.
#include "school/services/followup/I_ServiceAbsenceInternat.h"
#include "school/services/followup/I_ServiceAbsenceRessource.h"
#include "school/services/followup/I_ServiceAbsenceRepas.h"
#include "school/services/followup/I_ServiceDispense.h"
#include "school/services/followup/I_ServiceReportPunition.h"
#include "school/services/followup/I_ServiceStatsUtilisateurInternet.h"

namespace qv {




#define QV_METHODES_IServiceCorrespondance(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceCorrespondance, "{A1F92665-F4DF-478E-AA17-965F920F1584}")

#define QV_METHODES_IServiceEntreprise(M)                                                                   \
  M(void, ModifierCiviliteResponsable, (Valeur, Cardinal, ANumeroArticle), (Valeur, Cardinal, ANumeroCivilite)) \
  M(void, ModifierCompagnieAssurance, (Valeur, Cardinal, ANumeroArticle), (Valeur, Cardinal, ANumeroCompagnieAssurance)) \
  M(void, ModifierDomaineProfessionnel, (Valeur, Cardinal, ANumeroArticle), (Valeur, Cardinal, ANumeroDomaineProfessionnel))
QV_INTERFACE_SERVICE(IServiceEntreprise, "{203FBE87-E62A-406A-82CD-861A5E9AE3D4}")

// The companies' and tutors' stand-ins act on their tables (ServicesEntreprisesProvisoires.h): the
// civility and the insurer set (0: cleared), a tutor's new login record of a kind (a login record's
// deletion gives its holders new ones).
#define QV_METHODES_IServiceMaitreDeStage(M)                  \
  QV_TABLEAU_A_ZERO_PROVISOIRE_(M, ModifierCiviliteTableau) \
  M(void, AffecterAuthentifiantInitialDeGenre, (Valeur, Cardinal, ANumeroArticle), (Valeur, TypeGenreAuthentifiant, AGenre))
QV_INTERFACE_SERVICE(IServiceMaitreDeStage, "{FD68ADDC-ABCA-46D9-B306-DDEEFDF575FF}")

// The companies' trades: a trade's deletion deletes its links to the companies first.
#define QV_METHODES_IServiceRelationEntrepriseMetier(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceRelationEntrepriseMetier, "{CE4ED841-434A-4B47-A6C4-CEE8EB26757A}")




// Every interface above, each given to S.
#define QV_SERVICES_SUIVI_ELEVES_PROVISOIRES_(S) \
  S(IServiceCorrespondance) S(IServiceEntreprise) \
  S(IServiceMaitreDeStage) S(IServiceRelationEntrepriseMetier)

}  // namespace qv
