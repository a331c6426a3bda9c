// The remote service of the dossiers' subjects (follow-up services): IServiceObjetDossier, its
// operations in wire order (a client sends 3 + the position) and the parameters that carry an
// article; the stored layouts' conversion creates subjects through it.
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_ObjetDossier.enregistrement.h"

namespace qv {

#define QV_METHODES_IServiceObjetDossier(M)                                                              \
  M(void, Creer, (Const, TypeObjetDossier, AObjetDossier), (Out, Cardinal, ANumeroCree))                 \
  M(void, Modifier, (Valeur, Cardinal, ANumeroObjetDossier), (Const, TypeObjetDossier, AObjetDossier))   \
  M(void, ModifierCouleur, (Valeur, Cardinal, ANumeroObjetDossier), (Valeur, TColor, AColor))            \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroObjetDossier))                                            \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauObjetsDossier),                \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceObjetDossier, "{050F5373-3098-415C-9F3D-7C7CD9092C4D}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceObjetDossier(D)                 \
  D(Enregistrement, AObjetDossier, TXiObjetDossier)            \
  D(Numero, ANumeroCree, TXiObjetDossier)                      \
  D(Numero, ANumeroObjetDossier, TXiObjetDossier)              \
  D(Numero, ATableauObjetsDossier.Elements, TXiObjetDossier)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceObjetDossier> GetServiceObjetDossier(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
