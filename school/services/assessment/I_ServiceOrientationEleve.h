// The remote service of the students' orientation entries (assessment services):
// IServiceOrientationEleve, its operations in wire order (a client sends 3 + the position) and the
// parameters that carry an article. The service is declared by ServiceOrientationEleve.service,
// whose operations are these, in this order.
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_OrientationEleve.enregistrement.h"

namespace qv {

#define QV_METHODES_IServiceOrientationEleve(M)                                                              \
  M(void, CreerSurModele, (Const, TypeOrientationEleve, AOrientationEleve), (Out, Cardinal, ANumeroCree))    \
  M(void, Creer, (Valeur, Cardinal, ANumeroEleve), (Valeur, TypeGenreOrientation, AGenreOrientation),        \
    (Valeur, Cardinal, AOrdre), (Valeur, TypeOrigineSaisieOrientation, AOrigineSaisie),                      \
    (Out, Cardinal, ANumeroCree))                                                                            \
  M(void, Modifier, (Valeur, Cardinal, ANumeroOrientationEleve), (Const, TypeOrientationEleve, AOrientationEleve)) \
  M(void, ModifierZone, (Valeur, Cardinal, ANumeroOrientationEleve), (Valeur, Cardinal, ANumeroZone))        \
  M(TRef<IResultat>, ReporterOrientationTableauElevesDeType1VersType2, (Const, TCardinalDynArray, ATableauEleves), \
    (Valeur, TypeGenreOrientation, AType1), (Valeur, TypeGenreOrientation, AType2),                          \
    (Valeur, TypeOptionOperationTableau, AOption))                                                           \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroOrientationEleve))
QV_INTERFACE_SERVICE(IServiceOrientationEleve, "{1B3CA107-00A6-4DFA-9ABE-EB024AA486B5}")

#define QV_CONVERSIONS_IServiceOrientationEleve(D)            \
  D(Enregistrement, AOrientationEleve, TXiOrientationEleve)   \
  D(Numero, ANumeroCree, TXiOrientationEleve)                 \
  D(Numero, ANumeroEleve, TXiEleve)                           \
  D(Numero, ANumeroOrientationEleve, TXiOrientationEleve)     \
  D(Numero, ANumeroZone, TXiZone)                             \
  D(Numero, ATableauEleves.Elements, TXiEleve)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceOrientationEleve> GetServiceOrientationEleve(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
