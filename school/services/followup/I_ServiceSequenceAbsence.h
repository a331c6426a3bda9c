// The sequences of the school day in which absences are entered, IServiceSequenceAbsence
// (follow-up services): its operations in wire order (a client sends 3 + the position). The
// service is declared in school/services/followup/ServiceSequenceAbsence.service, whose
// operations are these, in this order.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/assessment/TableDor_SequenceAbsence.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceSequenceAbsence(M)                                                            \
  M(void, CreerSurModele, (Const, TypeSequenceAbsence, ASequenceAbsence), (Out, Cardinal, ANumeroCree))    \
  M(void, Creer, (Const, String, ACodeSeq), (Const, String, AChaineHeureD), (Const, String, AChaineHeureF), \
    (Valeur, TypeGenreSequence, AGenre), (Out, Cardinal, ANumeroCree))                                     \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroSequenceAbsence))                                           \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauSequencesAbsence),               \
    (Valeur, TypeOptionOperationTableau, AOption))                                                         \
  M(TRef<IResultat>, SupprimerToutes, (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceSequenceAbsence, "{777D381F-2830-486A-9F86-B35087449C29}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceSequenceAbsence(D)                      \
  D(Enregistrement, ASequenceAbsence, TXiSequenceAbsence)              \
  D(Numero, ANumeroCree, TXiSequenceAbsence)                           \
  D(Numero, ANumeroSequenceAbsence, TXiSequenceAbsence)                \
  D(Numero, ATableauSequencesAbsence.Elements, TXiSequenceAbsence)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceSequenceAbsence> GetServiceSequenceAbsence(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
