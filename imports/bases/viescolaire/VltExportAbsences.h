// The dBASE export of the school-life records of the current base: twelve "VLT_*.DBF" files
// that another base of the product reads back with its absence import. Each file is declared
// field by field, filled record by record and saved through the dBASE writer
// (core/systeme/DBase.h), which keeps a file of the same name as ".BAK" and puts the new one in
// place whole. A file that cannot be saved stops the export there (those written stay); a
// follow-up whose absence, lateness or meal or boarding absence no longer exists is left out and
// counted, the export going on. Students are named in every file by name, first name, birth date
// and national number, follow-ups included.
#pragma once

#include <functional>
#include <vector>

#include "core/base/ResourceString.h"
#include "core/base/Types.h"

namespace qv {

QV_RESOURCESTRING(SExportAbsencesTermine, u"Export terminé")
QV_RESOURCESTRING(SExportAbsencesFichierNonEcrit, u"Export interrompu : le fichier %s n'a pu être écrit (%s).")
QV_RESOURCESTRING(SExportAbsencesSuivisIgnores, u"%d suivis dont l'absence ou le retard n'existe plus ont été ignorés.")

// The files in the order they are written.
const std::vector<String>& FichiersExportAbsences();

struct TResultatExportAbsences {
  std::vector<String> Ecrits;   // the files written, in order
  String NonEcrit;              // the file that could not be, empty when all were
  String Raison;                // why
  Integer SuivisIgnores = 0;    // follow-ups whose element is gone
  bool Complet() const { return NonEcrit.empty() && Ecrits.size() == 12; }
};

// The category text of a letter template as the files name it.
String TexteCategorieLettreExport(Integer ACategorie, Integer AGenreDestinataire);

// Writes the twelve files of the current base into the folder. Raises only on a fault of another
// kind than a file that cannot be saved.
// AProgression, when given, is called with each file's rank from 1 and name before it is written.
TResultatExportAbsences EcrireFichiersAbsencesDBF(const String& ARepertoire,
                                                  const std::function<void(Integer, const String&)>& AProgression = {});

// The messages of the export's end: the follow-ups left out, then "Export terminé" when all twelve
// were written, else the file that was not.
std::vector<String> MessagesExportAbsences(const TResultatExportAbsences& AResultat);

}  // namespace qv
