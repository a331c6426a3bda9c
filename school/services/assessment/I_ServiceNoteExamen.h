// The remote service of the students' exam marks (assessment services): IServiceNoteExamen, its
// operations in wire order (a client sends 3 + the position) and the parameters that carry an
// article. No getter: only clients call it.
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_NoteExamen.enregistrement.h"

namespace qv {

#define QV_METHODES_IServiceNoteExamen(M)                                                                 \
  M(void, Creer, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroMetaMatiere),                \
    (Valeur, Cardinal, ANumeroPeriodeNotation), (Valeur, Word, ANote), (Out, Cardinal, ANumeroCree))      \
  M(void, CreerSurModele, (Const, TypeNoteExamen, ANoteExamen), (Out, Cardinal, ANumeroCree))             \
  M(void, ModifierValeur, (Valeur, Cardinal, ANumeroNoteExamen), (Valeur, Word, ANote))                   \
  M(void, ModifierValeurSurModele, (Valeur, Cardinal, ANumeroNoteExamen), (Const, TypeNoteExamen, ANoteExamen)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroNoteExamen))                                               \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauNoteExamen),                    \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceNoteExamen, "{FA8A525F-CD6B-43D5-B55D-0B2917D7C9F8}")

#define QV_CONVERSIONS_IServiceNoteExamen(D)                  \
  D(Enregistrement, ANoteExamen, TXiNoteExamen)               \
  D(Numero, ANumeroCree, TXiNoteExamen)                       \
  D(Numero, ANumeroNoteExamen, TXiNoteExamen)                 \
  D(Numero, ATableauNoteExamen.Elements, TXiNoteExamen)       \
  D(Numero, ANumeroEleve, TXiEleve)                           \
  D(Numero, ANumeroMetaMatiere, TXiMetaMatiere)               \
  D(Numero, ANumeroPeriodeNotation, TXiPeriodeNotation)

}  // namespace qv
