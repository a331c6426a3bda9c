/*
 * Reads dBase numbers as bounded integers and adapts product readers to the file-walking callback.
 */
#include "imports/timetable/EtatLectureKrT.h"

#include <cmath>

#include "core/base/ResourceString.h"
#include "imports/timetable/ContexteImportKrT.h"

namespace qv {

Cardinal EntierKrT(TFichierDBase& AFichier, const String& AChamp, Cardinal AHorsBornes) {
  const Double V = std::trunc(AFichier.LireNombre(AChamp));
  // Checked before the cast, which is undefined out of range; NaN fails too.
  return V >= 0 && V <= 4294967295.0 ? static_cast<Cardinal>(V) : AHorsBornes;
}

Integer EntierSigneKrT(TFichierDBase& AFichier, const String& AChamp) {
  const Double V = std::trunc(AFichier.LireNombre(AChamp));
  // Out of range gives 0, indistinguishable from a real 0.
  return V >= -2147483648.0 && V <= 2147483647.0 ? static_cast<Integer>(V) : 0;
}

Cardinal NumeroEnregistrementDBase(const TFichierDBase& AFichier) { return AFichier.NumeroEnregistrement(); }

TypeActionDBase ActionDeLecteurKrT(TypeLecteurKrT ALecteur) {
  // Captured by value to outlive this call; a null reader answers true.
  return [ALecteur](TFichierDBase& AFichier) -> bool { return !ALecteur || AppelerLecteurKrT(ALecteur, AFichier); };
}

bool DatesImportCompatiblesKrT() {
  return !SemainesTropEloigneesKrT(EtatCalendrierKrT);
}

}  // namespace qv
