// The right refinements' remote service, IServicePrecisionDroit: its operations in wire order (a
// client sends 3 + the position) and the parameters that carry an article. A refinement gives a
// user group, a user, a teachers' rights profile or a teacher a right (a weekly room booking, a
// course deletion) on one course or room. The two ends travel by their genre (the declarations
// are the service's own, school/services/people/ServicePrecisionDroit.cpp).
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/Type_PrecisionDroit.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServicePrecisionDroit(M)                                                          \
  M(void, Creer, (Valeur, TypeGenrePrecisionDroit, AGenre), (Const, TypePrecisionDroitPour, APour),   \
    (Const, TypePrecisionDroitSur, ASur), (Out, Cardinal, ANumeroCree))                                \
  M(void, ModifierPour, (Valeur, Cardinal, ANumeroPrecisionDroit), (Const, TypePrecisionDroitPour, APour)) \
  M(TRef<IResultat>, ModifierTableauPour, (Const, TCardinalDynArray, ATableauArticles),                \
    (Const, TypePrecisionDroitPour, APour), (Valeur, TypeOptionOperationTableau, AOption))             \
  M(TRef<IResultat>, Supprimer, (Valeur, Cardinal, ANumeroPrecisionDroit))                             \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauArticles),                   \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServicePrecisionDroit, "{6DF05687-ED38-4C2C-A9A2-C4500193D075}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServicePrecisionDroit(D)        \
  D(Numero, ANumeroCree, TXiPrecisionDroit)             \
  D(Numero, ANumeroPrecisionDroit, TXiPrecisionDroit)   \
  D(Numero, ATableauArticles.Elements, TXiPrecisionDroit)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServicePrecisionDroit> GetServicePrecisionDroit(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
