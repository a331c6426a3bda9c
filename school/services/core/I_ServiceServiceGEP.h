// The stand-in of the course links' service that a staged teaching service's deletion calls. The
// remote service of the teaching services staged from the national staff and timetable export is
// written from its declaration.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/parameters/Type_GenreRessource.h"
#include "school/tables/timetable/TableDor_ServiceGEP.enregistrement.h"
#include "tables/ResultatOperationTableau.h"
#include "school/services/core/ServiceServiceGEP.interface.h"

namespace qv {

class TListeProxiesServicesInvocables;

// Stand-in (server only) of the service of the links between courses and staged services: the
// links deleted through the table's checks; the correspondences tied to a resource, which a class
// part turned into a class drops, are not looked up yet.
#define QV_METHODES_IServiceRelationCoursServiceGEP(M)                                                    \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationsCoursServiceGEP),        \
    (Valeur, TypeOptionOperationTableau, AOption))                                                         \
  M(void, SupprimerCorrespondancesRessourcesLieesA, (Valeur, TypeGenreRessource, AGenreRessource),          \
    (Valeur, Cardinal, ANumeroRessource), (Valeur, Cardinal, ANumeroGroupeReference),                       \
    (Valeur, Boolean, AAussiLesPartiesLiees))
QV_INTERFACE_SERVICE(IServiceRelationCoursServiceGEP, "{4136EDC3-992B-48AA-9D8C-1B7F9E0144D9}")

TRef<IServiceRelationCoursServiceGEP> GetServiceRelationCoursServiceGEP(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
