// The levels' remote service, IServiceNiveau: its operations in wire order and the parameters that
// carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/TableDor_Niveau.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// Sets out the operations on levels as a macro list, followed by the parameters that carry a level
// or its number. A whole record can be sent to create or modify a level, while narrower calls
// change one field by number. Deletion is the only operation with an array form, and it returns an
// IResultat.
class TListeProxiesServicesInvocables;

// The order is the wire contract, so inserting an entry renumbers those after it. Modifier takes
// the number apart from the record, so the target is ANumeroNiveau.
#define QV_METHODES_IServiceNiveau(M)                                                                      \
  M(void, CreerSurModele, (Const, TypeNiveau, ANiveau), (Out, Cardinal, ANumeroCree))                     \
  M(void, Creer, (Const, String, ALibelle), (Out, Cardinal, ANumeroCree))                                 \
  M(void, Modifier, (Valeur, Cardinal, ANumeroNiveau), (Const, TypeNiveau, ANiveau))                      \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroNiveau), (Const, String, ALibelle))                  \
  M(void, ModifierTexteInformatif, (Valeur, Cardinal, ANumeroNiveau), (Const, String, ATexteInformatif))  \
  M(void, ModifierPublierTexteInformatif, (Valeur, Cardinal, ANumeroNiveau),                              \
    (Valeur, Boolean, APublierTexteInformatif))                                                           \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroNiveau))                                                   \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauNiveaux),                       \
    (Valeur, TypeOptionOperationTableau, AOption))
// Changing this identifier breaks the match with peers that still use the former value.
QV_INTERFACE_SERVICE(IServiceNiveau, "{D3C6C929-6D19-4034-831A-D74E16907927}")

#define QV_CONVERSIONS_IServiceNiveau(D)         \
  D(Enregistrement, ANiveau, TXiNiveau)          \
  D(Numero, ANumeroCree, TXiNiveau)              \
  D(Numero, ANumeroNiveau, TXiNiveau)            \
  D(Numero, ATableauNiveaux.Elements, TXiNiveau)

TRef<IServiceNiveau> GetServiceNiveau(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
