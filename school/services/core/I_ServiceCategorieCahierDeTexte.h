// The remote service of the categories of lesson contents (six built in, the others the school's):
// IServiceCategorieCahierDeTexte, its operations in wire order (a client sends 3 + the position)
// and the parameters that carry an article. The table refuses a label another category has.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/TableDor_CategorieCahierDeTexte.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceCategorieCahierDeTexte(M)                                                       \
  M(void, CreerSurModele, (Const, TypeCategorieCahierDeTexte, ACategorieCahierDeTexte), (Out, Cardinal, ANumeroCree)) \
  M(void, Creer, (Const, String, ALibelle), (Out, Cardinal, ANumeroCree))                                   \
  M(void, Modifier, (Valeur, Cardinal, ANumeroCategorieCahierDeTexte),                                      \
    (Const, TypeCategorieCahierDeTexte, ACategorieCahierDeTexte))                                           \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroCategorieCahierDeTexte), (Const, String, ALibelle))    \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroCategorieCahierDeTexte))                                     \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauCategoriesCahierDeTexte),         \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceCategorieCahierDeTexte, "{910C0A09-8419-494C-8221-8D9FF0A58563}")

#define QV_CONVERSIONS_IServiceCategorieCahierDeTexte(D)                   \
  D(Enregistrement, ACategorieCahierDeTexte, TXiCategorieCahierDeTexte)    \
  D(Numero, ANumeroCree, TXiCategorieCahierDeTexte)                        \
  D(Numero, ANumeroCategorieCahierDeTexte, TXiCategorieCahierDeTexte)      \
  D(Numero, ATableauCategoriesCahierDeTexte.Elements, TXiCategorieCahierDeTexte)

TRef<IServiceCategorieCahierDeTexte> GetServiceCategorieCahierDeTexte(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
