// Stand-ins, under the GUIDs of the services they stand for, of the services that the class
// parts' deletion and turning into a class and the simulations' deletion call besides the staff's
// and students' cascades, holding only the operations called (registered for the server's own
// code only, recording their calls: ServicesSuiviProvisoires.h). Apart from
// I_ServicesSuiviProvisoires.h, which includes them, so that the teaching services reach them
// without that list.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/services/core/I_ServiceServiceGEP.h"
#include "school/services/people/I_ServicesRessourcesProvisoires.h"
#include "school/tables/core/Type_GenreRessource.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

#define QV_METHODES_IServiceAbsenceRessource(M) QV_SUPPRIMER_TABLEAU_PROVISOIRE_(M)
QV_INTERFACE_SERVICE(IServiceAbsenceRessource, "{0D7E75D0-0C72-40EF-A4FD-DDF37B3E2FA2}")
// The general coefficients the teaching services set (a placeholder table).
#define QV_METHODES_IServiceCoefficientGeneral(M)                                                             \
  M(void, Creer, (Valeur, Cardinal, ANumeroMatiere), (Valeur, Cardinal, ANumeroSimulation),                   \
    (Valeur, Cardinal, ANumeroJeuCoefficient), (Valeur, Cardinal, ANumeroClasse), (Valeur, Word, ACoefficient), \
    (Valeur, Cardinal, ANumeroPeriodeNotation), (Out, Cardinal, ANumeroCree))                                 \
  M(void, ModifierValeurCoefficient, (Valeur, Cardinal, ANumeroCoefficientGeneral), (Valeur, Word, ACoefficient)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroCoefficientGeneral))
QV_INTERFACE_SERVICE(IServiceCoefficientGeneral, "{9C2D0ABB-8605-463A-AFFB-DE3CA346D3DE}")

}  // namespace qv
