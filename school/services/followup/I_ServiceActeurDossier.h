// The dossier actors' remote service, IServiceActeurDossier (follow-up services): its operations
// in wire order (a client sends 3 + the position) and the parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/assessment/TableDor_ActeurDossier.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceActeurDossier(M)                                                                  \
  M(void, Creer, (Const, TypeActeurDossier, AActeurDossier), (Out, Cardinal, ANumeroCree))                    \
  M(void, Modifier, (Valeur, Cardinal, ANumeroActeurDossier), (Const, TypeActeurDossier, AActeurDossier))     \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroActeurDossier))                                                \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauActeursDossier),                    \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceActeurDossier, "{A3202AF9-B3A2-46DE-B27C-C99654522E27}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceActeurDossier(D)                \
  D(Enregistrement, AActeurDossier, TXiActeurDossier)          \
  D(Numero, ANumeroCree, TXiActeurDossier)                     \
  D(Numero, ANumeroActeurDossier, TXiActeurDossier)            \
  D(Numero, ATableauActeursDossier.Elements, TXiActeurDossier)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceActeurDossier> GetServiceActeurDossier(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
