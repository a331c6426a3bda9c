// The follow-up's interfaces that the deletions of students, staff, classes, subjects and
// reference lists call, in one header (the meetings' interfaces are whole, I_ServiceRencontre.h
// and its neighbours). Each is whole, with its service.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/services/core/Types_ServicesPersonnesDor.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "tables/ResultatOperationTableau.h"
#include "school/tables/assessment/TableDor_AbsenceEleve.enregistrement.h"
#include "school/tables/assessment/Type_EtatAbsenceRepas.h"
#include "school/tables/core/TableDor_Authentifiant.enregistrement.h"
// The whole interfaces that the services of students and staff call: the boarding and meal
// absences', the resources' absences', the exemptions', the web users' statistics' and the
// postponements'.
#include "school/services/core/ServiceAbsenceInternat.interface.h"
#include "school/services/followup/ServiceRelationAbsenceRessourceProf.interface.h"
#include "school/services/core/ServiceAbsenceRepas.interface.h"
#include "school/services/followup/I_ServiceDispense.h"
#include "school/services/followup/ServiceReportPunition.interface.h"
#include "school/services/followup/ServiceStatsUtilisateurInternet.interface.h"
