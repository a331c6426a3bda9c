// The students' exemptions' remote service, IServiceDispense (follow-up services): its operations
// in wire order (a client sends 3 + the position) and the parameters that carry an article. The
// students', subjects' and year's services delete exemptions through it.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/assessment/TableDor_Dispense.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceDispense(M)                                                                      \
  M(void, Creer, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroMatiere), (Valeur, TDateTime, ADateDebut), \
    (Valeur, TDateTime, ADateFin), (Const, String, ACommentaire), (Out, Cardinal, ANumeroCree))              \
  M(void, Modifier, (Valeur, Cardinal, ANumeroDispense), (Const, TypeDispense, ADispense))                   \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroDispense))                                                    \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauDispenses),                        \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceDispense, "{F4D155C6-3590-4A31-8CA8-BC0234170410}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceDispense(D)                  \
  D(Numero, ANumeroEleve, TXiEleve)                         \
  D(Numero, ANumeroMatiere, TXiMatiere)                     \
  D(Numero, ANumeroCree, TXiDispense)                       \
  D(Numero, ANumeroDispense, TXiDispense)                   \
  D(Enregistrement, ADispense, TXiDispense)                 \
  D(Numero, ATableauDispenses.Elements, TXiDispense)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceDispense> GetServiceDispense(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
