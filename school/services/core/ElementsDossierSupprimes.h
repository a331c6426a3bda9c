// The deletion of the dossier elements citing a record, for the services of the records an
// element may cite (absences, lateness, exemptions, punishments, sanctions in the follow-up
// folder, communications in the communication folder): through the dossier elements' service.
#pragma once

#include "core/base/Types.h"
#include "school/tables/parameters/TypesGenresVlt.h"

namespace qv {

class TBaseXi;
class TListeProxiesServicesInvocables;

// The elements of kind AGenre citing ANumero, when there are any, through
// IServiceElementDossier.SupprimerTableau with OOT_AnnulerSiErreur (a failure raises).
void SupprimerElementsDossierCitant(const TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, Cardinal ANumero,
                                    TypeGenreElementDossier AGenre);

}  // namespace qv
