// The dossier elements' remote service, IServiceElementDossier (follow-up services): its
// operations in wire order (a client sends 3 + the position) and the parameters that carry an
// article. The services of the records an element may cite delete their elements through it
// (the communications' among them, below the follow-up folder: declared with the common services).
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/assessment/TableDor_ElementDossier.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceElementDossier(M)                                                              \
  M(void, CreerSurModele, (Const, TypeElementDossier, AElementDossier), (Out, Cardinal, ANumeroCree))      \
  M(void, ModifierPublicationWeb, (Valeur, Cardinal, ANumeroElementDossier), (Valeur, Boolean, AEstPublie)) \
  M(TRef<IResultat>, ModifierPublicationWebTableau, (Const, TCardinalDynArray, ATableauElementsDossier),   \
    (Valeur, Boolean, AEstPublie), (Valeur, TypeOptionOperationTableau, AOption))                          \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroElementDossier))                                            \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauElementsDossier),                \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceElementDossier, "{7102C89D-EEA8-4A78-8D7F-471ECD0D6EC7}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceElementDossier(D)                  \
  D(Enregistrement, AElementDossier, TXiElementDossier)           \
  D(Numero, ANumeroCree, TXiElementDossier)                       \
  D(Numero, ANumeroElementDossier, TXiElementDossier)             \
  D(Numero, ATableauElementsDossier.Elements, TXiElementDossier)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceElementDossier> GetServiceElementDossier(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
