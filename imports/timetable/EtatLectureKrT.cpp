#include "imports/timetable/EtatLectureKrT.h"

#include <cmath>

#include "core/base/ResourceString.h"
#include "imports/timetable/ContexteImportKrT.h"

namespace qv {

TypeCalendrierImportKrT CalendrierImportKrT;
TContexteImportKrT* ContexteImportKrTEnCours = nullptr;

namespace {

QV_RESOURCESTRING(SEnregistrementKrT, u"Enregistrement %0:d")

}  // namespace

TTablesKrT* TablesKrTEnCours() { return ContexteImportKrTEnCours ? &ContexteImportKrTEnCours->Tables() : nullptr; }

Cardinal EntierKrT(TFichierDBase& AFichier, const String& AChamp, Cardinal AHorsBornes) {
  const Double V = std::trunc(AFichier.LireNombre(AChamp));
  return V >= 0 && V <= 4294967295.0 ? static_cast<Cardinal>(V) : AHorsBornes;
}

Integer EntierSigneKrT(TFichierDBase& AFichier, const String& AChamp) {
  const Double V = std::trunc(AFichier.LireNombre(AChamp));
  return V >= -2147483648.0 && V <= 2147483647.0 ? static_cast<Integer>(V) : 0;
}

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
