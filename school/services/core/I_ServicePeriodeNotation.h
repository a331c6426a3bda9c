// The remote service of the marks periods (assessment services): IServicePeriodeNotation, its
// operations in wire order (a client sends 3 + the position).
#pragma once

#include "school/services/core/Types_ServicesDor.h"

namespace qv {

#define QV_METHODES_IServicePeriodeNotation(M) \
  M(void, Creer, (Const, String, ALibelle), (Const, String, AAbreviation), \
    (Valeur, TypeGenreNotation, AGenreNotation), (Valeur, TypeNotationTrimestrielle, ANotationTrimestrielle), \
    (Valeur, TypeNotationSemestrielle, ANotationSemestrielle), (Valeur, Boolean, AModifiable), \
    (Out, Cardinal, ANumeroCree)) \
  M(void, Modifier, (Valeur, Cardinal, ANumeroPeriodeNotation), \
    (Const, TypePeriodeNotation, APeriodeNotation)) \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroPeriodeNotation), (Const, String, ALibelle)) \
  M(void, ModifierAbreviation, (Valeur, Cardinal, ANumeroPeriodeNotation), (Const, String, AAbreviation)) \
  M(void, ModifierDateDebut, (Valeur, Cardinal, ANumeroPeriodeNotation), (Valeur, TDateTime, ADate)) \
  M(void, ModifierDateFin, (Valeur, Cardinal, ANumeroPeriodeNotation), (Valeur, TDateTime, ADate)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroPeriodeNotation))
QV_INTERFACE_SERVICE(IServicePeriodeNotation, "{ECA55ED4-9EEF-435C-838D-A09E88E6F328}")

#define QV_CONVERSIONS_IServicePeriodeNotation(D)          \
  D(Enregistrement, APeriodeNotation, TXiPeriodeNotation)  \
  D(Numero, ANumeroCree, TXiPeriodeNotation)               \
  D(Numero, ANumeroPeriodeNotation, TXiPeriodeNotation)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServicePeriodeNotation> GetServicePeriodeNotation(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
