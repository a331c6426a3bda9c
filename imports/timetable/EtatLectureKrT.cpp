#include "imports/timetable/EtatLectureKrT.h"

#include <cmath>

#include "core/base/ResourceString.h"

namespace qv {

TypeCalendrierImportKrT CalendrierImportKrT;
TContexteImportKrT* ContexteImportKrTEnCours = nullptr;

namespace {

QV_RESOURCESTRING(SEnregistrementKrT, u"Enregistrement %0:d")

}  // namespace

Cardinal NumeroEnregistrementDBase(const TFichierDBase& AFichier) { return AFichier.NumeroEnregistrement(); }

TypeActionDBase ActionDeLecteurKrT(TypeLecteurKrT ALecteur) {
  return [ALecteur](TFichierDBase& AFichier) -> bool {
    if (!ALecteur) return true;
    try {
      return ALecteur(AFichier) != 0;
    } catch (const EDBError& E) {
      throw EDBError(E.Message() + u"\r\n" +
                     Texte(SEnregistrementKrT, {static_cast<Int64>(NumeroEnregistrementDBase(AFichier))}));
    }
  };
}

bool DatesImportCompatiblesKrT() {
  return std::fabs(CalendrierImportKrT.DebutSemaineBase - CalendrierImportKrT.DebutSemaineKrT) <= 360.0;
}

}  // namespace qv
