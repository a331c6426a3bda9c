// The daily export of the HTTP logs' statistics, published in the extension dictionary by the
// hosting part of the program.
#pragma once

#include "core/base/Interface.h"
#include "core/base/Types.h"

namespace qv {

struct IGestionStatistiquesHebergement : virtual IInterface {
  static constexpr TGUID IID = GUID("{8E2D4B71-3C5A-4F09-A6E2-5B7C1D90F3A4}");
  // AHeure: the time of day of the export (a fraction of a day). Saves the settings unless
  // ASansEnregistrer, and schedules the export again.
  virtual void DefinirParametresExportLogJournaliers(bool AActif, const String& ADestination, bool ASansEnregistrer,
                                                     TDateTime AHeure) = 0;
};

}  // namespace qv
