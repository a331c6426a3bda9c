// The follow-ups of an absence, lateness, meal or boarding absence, through the follow-ups'
// service of the caller's list: the one a new element receives, and the deletion of all of an
// element's before the element goes.
#pragma once

#include "core/base/Types.h"
#include "school/tables/parameters/TypesGenresVlt.h"

namespace qv {

class TBaseXi;
class TListeProxiesServicesInvocables;

// The follow-ups' empty record with the element's kind and number, created; its number.
Cardinal CreerSuiviDElement(const TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                            TypeGenreAbsenceRetard AGenre, Cardinal ANumeroElement);
// Every follow-up of that kind of the element deleted (OOT_AnnulerSiErreur: one refused, none).
void SupprimerSuivisDElement(const TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                             TypeGenreAbsenceRetard AGenre, Cardinal ANumeroElement);

}  // namespace qv
