// What the services of the records a dossier element may cite (absences, lateness, exemptions,
// punishments, sanctions) do with the elements citing one of them: delete them through the
// dossier elements' service, or release the dossiers as well.
#pragma once

#include "core/base/Types.h"
#include "school/services/core/ElementsDossierSupprimes.h"
#include "school/tables/parameters/TypesGenresVlt.h"

namespace qv {

class TBaseXi;
class TListeProxiesServicesInvocables;

// The elements citing ANumero go as SupprimerElementsDossierCitant (ElementsDossierSupprimes.h)
// deletes them, then the dossiers of which one of them was the only element under the dossier's
// subject (in the elements' order), through
// IServiceDossier.SupprimerTableau with OOT_AnnulerSiErreur. A failure raises.
void LibererDossiersCitant(const TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, Cardinal ANumero,
                           TypeGenreElementDossier AGenre);

}  // namespace qv
