// The remote services of the progressions' folders (timetable and homework services), each its
// operations in wire order (a client sends 3 + the position) and the parameters that carry an
// article: the folders (IServiceDossierProgression, with the national programmes read from
// Programmes.xml), the links of a parent folder to its children
// (IServiceRelationDossierProgression) and the lesson contents and homework placed in a folder
// (IServiceRelationDossierProgressionElement). The web entry of the progressions reaches them, so
// they are declared here, below the timetable's folder whose services
// (school/services/timetable/ServiceDossierProgression.service,
// ServiceRelationDossierProgression.service, ServiceRelationDossierProgressionElement.service)
// implement them in this order.
#pragma once

#include <functional>

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/timetable/TableDor_DossierProgression.enregistrement.h"
#include "school/tables/timetable/TableDor_RelationDossierProgressionElement.enregistrement.h"
#include "tables/ResultatOperationTableau.h"
#include "school/services/core/ServiceRelationDossierProgression.interface.h"
#include "school/services/core/ServiceRelationDossierProgressionElement.interface.h"

namespace qv {

class TListeProxiesServicesInvocables;

// A subject's programme of a level in Programmes.xml: its label and its programme's title.
#define QV_CHAMPS_TStringMatiereProgramme(C) \
  C(String, Libelle)                         \
  C(String, TitreProgramme)
QV_ENREGISTREMENT(TStringMatiereProgramme)
using TStringMatiereProgrammeDynArray = std::vector<TStringMatiereProgramme>;

// Whether a progression's default tree holds homework besides its lesson contents (the
// application's option ActiverLaGestionDesTAFsDansLesProgressions), read each time a default tree
// is made. The application installs the reading; none: never.
void DefinirGestionTAFsDansLesProgressions(std::function<bool()> ALecture);
bool GestionTAFsDansLesProgressions();

}  // namespace qv

// The interface, over the types above.
#include "school/services/core/ServiceDossierProgression.interface.h"
