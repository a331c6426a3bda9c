// The resources' absence reasons' remote service, IServiceMotifAbsenceRessource (follow-up
// services): its operations in wire order (a client sends 3 + the position) and the parameters
// that carry an article. A colour travels as its 32 bits. The service is declared in
// school/services/followup/ServiceMotifAbsenceRessource.service, whose operations are these, in
// this order.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/timetable/TableDor_MotifAbsenceRessource.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceMotifAbsenceRessource(M)                                                     \
  M(void, CreerSurModele, (Const, TypeMotifAbsenceRessource, AMotifAbsence), (Out, Cardinal, ANumeroCree)) \
  M(void, Creer, (Valeur, Integer, ACouleurMotif), (Const, TypeTableauStatutsMotifs, AStatutMotif),       \
    (Const, String, ALibelle), (Out, Cardinal, ANumeroCree))                                              \
  M(void, ModifierCouleurMotif, (Valeur, Cardinal, ANumeroMotifAbsenceRessource), (Valeur, Integer, ACouleurMotif)) \
  M(void, ModifierStatutMotifDeGenre, (Valeur, Cardinal, ANumeroMotifAbsenceRessource),                  \
    (Valeur, TypeGenreRessource, AGenre), (Valeur, TypeStatutMotif, AStatutMotif))                        \
  M(void, ModifierStatutDEP, (Valeur, Cardinal, ANumeroMotifAbsenceRessource), (Valeur, TypeStatutDEP, AStatutDEP)) \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroMotifAbsenceRessource), (Const, String, ALibelle))   \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroMotifAbsenceRessource))                                    \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauMotifs),                        \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceMotifAbsenceRessource, "{FB84C0BE-F0C1-4C87-8F7A-7E27283A5F82}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceMotifAbsenceRessource(D)              \
  D(Enregistrement, AMotifAbsence, TXiMotifAbsenceRessource)         \
  D(Numero, ANumeroCree, TXiMotifAbsenceRessource)                   \
  D(Numero, ANumeroMotifAbsenceRessource, TXiMotifAbsenceRessource)  \
  D(Numero, ATableauMotifs.Elements, TXiMotifAbsenceRessource)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceMotifAbsenceRessource> GetServiceMotifAbsenceRessource(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
