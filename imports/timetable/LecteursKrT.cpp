#include "imports/timetable/LecteursKrT.h"

#include <cmath>
#include <limits>

#include "core/base/Chaines.h"
#include "core/base/ResourceString.h"
#include "imports/timetable/ContexteImportKrT.h"
#include "imports/timetable/LecteursCalendrierKrT.h"

namespace qv {

QV_RESOURCESTRING(SLectureKrTEnregistrement, u"Enregistrement %0:d")
QV_RESOURCESTRING(SLectureKrTFichierChampEnregistrement, u"Fichier : %0:s; Champ = \"%1:s\"; Enregistrement %2:d")

QV_DEFINIR_EXCEPTION(ELectureKrT)

TContexteImportKrT* ContexteLectureKrT = nullptr;

TTablesKrT* TablesLectureKrT() { return ContexteLectureKrT ? &ContexteLectureKrT->Tables() : nullptr; }

TLectureKrTEnCours::TLectureKrTEnCours(TContexteImportKrT& AContexte) : FPrecedent(ContexteLectureKrT) {
  ContexteLectureKrT = &AContexte;
  // A run starts from the defaults: nothing of an earlier run's calendar is read again.
  EtatCalendrierKrT.RAZ();
}

TLectureKrTEnCours::~TLectureKrTEnCours() { ContexteLectureKrT = FPrecedent; }

bool AppelerLecteurKrT(TypeLecteurKrT ALecteur, TFichierDBase& AFichier) {
  try {
    return ALecteur(AFichier) != 0;
  } catch (const EDBError& E) {
    // The dBASE layer names the file and the field; the record is added for whoever corrects it.
    throw ELectureKrT(E.Message() + u"\r\n" +
                      Texte(SLectureKrTEnregistrement, {static_cast<Int64>(AFichier.NumeroEnregistrement())}));
  }
}

void RefuserChampKrT(TFichierDBase& AFichier, const String& AChamp, const String& ATexte) {
  throw ELectureKrT(ATexte + u"\r\n" +
                    Texte(SLectureKrTFichierChampEnregistrement,
                          {AFichier.NomFichier(), AChamp, static_cast<Int64>(AFichier.NumeroEnregistrement())}));
}

TypeActionLecteurKrT ActionDeFichierKrT(const TypeLecteurDeFichierKrT* ATable, size_t ANombre, const String& ANomFichier) {
  for (size_t I = 0; I < ANombre; ++I)
    if (ComparerChainesSansCasse(ATable[I].NomFichier, ANomFichier) == 0) return ATable[I].Action;
  return nullptr;
}

Integer LireEntierKrT(TFichierDBase& AFichier, const String& AChamp) {
  const Double V = std::trunc(AFichier.LireNombre(AChamp));
  // A value beyond 32 bits (or no number) is no identifier, place or count the readers keep.
  if (!(V >= static_cast<Double>(std::numeric_limits<Integer>::min()) &&
        V <= static_cast<Double>(std::numeric_limits<Integer>::max())))
    return 0;
  return static_cast<Integer>(V);
}

Cardinal LireIdentKrT(TFichierDBase& AFichier, const String& AChamp) {
  const Integer V = LireEntierKrT(AFichier, AChamp);
  return V > 0 ? static_cast<Cardinal>(V) : 0;
}

String LireTexteKrT(TFichierDBase& AFichier, const String& AChamp) {
  return String(Trim(AFichier.LireChaine(AChamp)));
}

}  // namespace qv
