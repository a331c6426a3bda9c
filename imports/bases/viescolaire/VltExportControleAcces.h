// The export files that the gate and canteen systems read to name the school's students,
// teachers, places of the day, classes, groups, subjects and teaching services by the Ident of
// their records: "EXP_*.txt", comma-separated, one record a line ended by CR LF, in Windows-1252
// (a character it lacks by its best fit, else "?"), no byte-order mark. A field holding ",", a
// double quote, CR or LF is written between double quotes with its own quotes doubled; every
// other field as it is. Birth dates are "dd/mm/yyyy", the courses' dates "dd/mm/yy". Each file is written beside its name under
// a temporary one and renamed over it whole.
#pragma once

#include <functional>
#include <vector>

#include "core/base/ResourceString.h"
#include "core/base/Types.h"

namespace qv {

QV_RESOURCESTRING(SExportControleAccesReussi, u"Les données ont été exportées avec succès")
QV_RESOURCESTRING(SExportControleAccesExistant, u"Les fichiers de données existent déjà. Voulez-vous les écrasez ?")
QV_RESOURCESTRING(SExportControleAccesAnnule, u"L'export est annulé !")
QV_RESOURCESTRING(SExportControleAccesCreation, u"Erreur lors de la création du fichier d'export")
QV_RESOURCESTRING(SExportControleAccesEcriture, u"Erreur lors de l'écriture du fichier d'export")

// One field as the export writes it.
String ChampExportControleAcces(const String& AValeur);
// The fields joined by ",", without the line's end.
String LigneExportControleAcces(const std::vector<String>& AChamps);

// The files written, in this order.
const std::vector<String>& FichiersExportControleAcces();

struct TResultatExportControleAcces {
  bool Ecrit = false;              // false when the files existed and were not to be replaced
  std::vector<String> Messages;    // each file that failed, then the final message
};

// The export of the current base into the folder. When one of the six files the systems read
// first (EXP_ELEV, EXP_PROF, EXP_HEU, EXP_CLA, EXP_GRP, EXP_SRV) exists, AEcraser answers the
// question: false cancels ("L'export est annulé !"). A file that cannot be written is named and
// the next one is still written; the success message ends the export. AProgression, when given,
// is called with each file's rank from 1 and name before it is written.
TResultatExportControleAcces ExporterFichiersControleAcces(
    const String& ADossier, bool AEcraser, TDateTime AAujourdhui,
    const std::function<void(Integer, const String&)>& AProgression = {});

}  // namespace qv
