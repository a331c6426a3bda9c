/*
 * Describes a test as one line of text, from its own record and from the service text supplied by
 * another query object. Both the test table and the service object may be null: the first gives
 * the "n'existe plus" message, the second an empty service text.
 */
#include "school/tables/assessment/RequetesVisu_Devoir.h"

#include <cmath>

#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "core/base/Format.h"
#include "school/tables/teaching/RequetesVisu_Service.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/core/BaseXiVlt.h"

namespace qv {

String TRequetesVisuDevoir::StrDevoir(Cardinal ANumero) const {
  TypeDevoir D;
  if (!FDevoirs || ANumero == 0 || !FDevoirs->LireSiExiste(ANumero, D))
    return Format(u"Le devoir numéro %d n'existe plus", {ANumero});
  return Format(u"Ident = %d > Service = %s > Créé le = %s",
                {D.Ident, FServices ? FServices->StrServiceNumero(D.NumeroService) : String(),
                 StrDateCreationDevoir(D)});
}

String TRequetesVisuDevoir::StrDateCreationDevoir(const TypeDevoir& ADevoir) {
  // Only the day part counts, so 0.75, a time without a day, gives an empty text. Written as a
  // negation, the test also turns away a NaN.
  if (!(std::trunc(ADevoir.DateCreation) > 0)) return {};
  Word Annee = 0, Mois = 0, Jour = 0, Heure = 0, Minute = 0, Seconde = 0, Milli = 0;
  try {
    DecodeDateTime(ADevoir.DateCreation, Annee, Mois, Jour, Heure, Minute, Seconde, Milli);
  } catch (const EConvertError&) {
    return {};  // a stored value beyond the dates
  }
  // The year keeps its last two digits and each part is padded to two: 7 March 2005 at 9:05 gives
  // "07/03/05 à 09:05".
  return Format(u"%.2d/%.2d/%.2d à %.2d:%.2d",
                {Integer(Jour), Integer(Mois), Integer(Annee % 100), Integer(Heure), Integer(Minute)});
}

// The school base's display texts of the tests.
template <>
TRequetesVisuDevoir* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuDevoir>() {
  // The service texts come from the base's own query object, which this one only points to.
  return EnregistrerRequetes(
      std::make_unique<TRequetesVisuDevoir>(Table<TXiDevoir>(), Requetes<TRequetesVisuService>()));
}

}  // namespace qv
