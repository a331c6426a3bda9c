// The named sets of sequences shown by the grid, remote service IServiceSequenceGrille: its
// operations in wire order (a client sends 3 + the position) and the parameters that carry an
// article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/timetable/TableDor_SequenceGrille.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceSequenceGrille(M)                                                           \
  M(void, CreerSurModele, (Const, TypeSequenceGrille, ASequenceGrille), (Out, Cardinal, ANumeroCree))   \
  M(void, Creer, (Const, String, ANom), (Valeur, Boolean, AAffEcran), (Valeur, Boolean, AAffImpression), \
    (Out, Cardinal, ANumeroCree))                                                                       \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroSequenceGrille))                                         \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauSequenceGrille),              \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceSequenceGrille, "{6402234B-E533-445B-A3CD-41217ED46C98}")

#define QV_CONVERSIONS_IServiceSequenceGrille(D)              \
  D(Enregistrement, ASequenceGrille, TXiSequenceGrille)      \
  D(Numero, ANumeroCree, TXiSequenceGrille)                  \
  D(Numero, ANumeroSequenceGrille, TXiSequenceGrille)        \
  D(Numero, ATableauSequenceGrille.Elements, TXiSequenceGrille)

// The service of a proxy list, by its GUID (none when the list has none).
TRef<IServiceSequenceGrille> GetServiceSequenceGrille(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
