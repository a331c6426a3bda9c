// The medical symptoms' remote service, IServiceSymptomeMedical: its operations in wire order (a
// client sends 3 + the position) and the parameters that carry an article. The service is
// declared in school/services/followup/ServiceSymptomeMedical.service, whose operations are these,
// in this order (its written class checks it).
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/TableDor_SymptomeMedical.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceSymptomeMedical(M) \
  M(void, CreerSurModele, (Const, TypeSymptomeMedical, ASymptomeMedical), (Out, Cardinal, ANumeroCree)) \
  M(void, Creer, (Const, String, ALibelle), (Out, Cardinal, ANumeroCree)) \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroSymptomeMedical), (Const, String, ALibelle)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroSymptomeMedical)) \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauSymptomesMedicals), \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceSymptomeMedical, "{6E72DC35-A7FD-40B7-BFE2-AE23A242A4DD}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceSymptomeMedical(D)                     \
  D(Enregistrement, ASymptomeMedical, TXiSymptomeMedical)            \
  D(Numero, ANumeroCree, TXiSymptomeMedical)                         \
  D(Numero, ANumeroSymptomeMedical, TXiSymptomeMedical)              \
  D(Numero, ATableauSymptomesMedicals.Elements, TXiSymptomeMedical)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceSymptomeMedical> GetServiceSymptomeMedical(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
