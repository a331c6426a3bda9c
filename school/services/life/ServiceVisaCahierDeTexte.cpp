/*
 * Builds the homework books' visas' service and tells the invocation layer how to read the person
 * passed to Creer.
 */
#include "school/services/life/ServiceVisaCahierDeTexte.h"

#include "school/services/core/NumerosParGenre.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/life/TableDor_VisaCahierDeTexte.h"

namespace qv {

TServiceVisaCahierDeTexte::TServiceVisaCahierDeTexte(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceVisaCahierDeTexte)) {
  // A person's number means nothing without its kind: ANumeroIndividu is resolved by the
  // AGenreIndividu argument of the same call.
  DeclarerNumerosParGenre<TypeGenreIndividu>(AListeProxies, IServiceVisaCahierDeTexte::IID, ABase,
                                             {{u"Creer", u"ANumeroIndividu"}}, u"AGenreIndividu");
}

QV_SERVICE_LOCAL(TServiceVisaCahierDeTexte)

}  // namespace qv
