/*
 * Finds calendars by their position in rank order or by their model. A position counts from 1
 * along the index and may differ from the stored Rang.
 */
#include "school/tables/timetable/TableDor_Calendrier.h"

namespace qv {

Cardinal TXiCalendrier::PremierCalendrierAutreQue(Cardinal ANumero) const {
  const Cardinal LPremier = CalendrierDeRang(1);
  // When ANumero is itself the first, the answer is position 2, which gives 0 if there is no
  // second calendar.
  return LPremier != ANumero ? LPremier : CalendrierDeRang(2);
}

Cardinal TXiCalendrier::RangDeCalendrier(Cardinal ANumero) const {
  TypeCalendrier L{};
  return LireArticle(ANumero, L) ? L.Rang : 0;
}

Cardinal TXiCalendrier::CalendrierDeRang(Cardinal APosition) const {
  if (APosition == 0 || APosition > NombreArticles()) return 0;
  return FIndexRang->NumeroDeRang(static_cast<Integer>(APosition));
}

Cardinal TXiCalendrier::CalendrierUniqueDeModele(TypeModeleCalendrier AModele) const {
  TypeCalendrier LCle{};
  LCle.ModeleCalendrier = AModele;
  // The key is compared on its first field alone, the model, so calendars with different labels
  // all count.
  const TCardinalDynArray L = ListeNumerosDeCle(FIndexModeleLibelle, LCle, 1);
  return L.size() == 1 ? L[0] : 0;
}

}  // namespace qv
