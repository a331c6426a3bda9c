// The daily transfer of yesterday's logs for the hosting statistics, published in the extension
// dictionary by the server application (admin/GestionStatistiquesHebergement.h implements it).
#pragma once

#include "core/base/Interface.h"
#include "core/base/Types.h"

namespace qv {

struct IGestionStatistiquesHebergement : virtual IInterface {
  static constexpr TGUID IID = GUID("{418CEDBB-A10E-43D3-9284-F66D5E60829D}");
  // AHeure: the time of day of the transfer (a fraction of a day). Saves the settings unless
  // ASansEnregistrer, and programs the transfer again. A destination the server refuses raises
  // and changes nothing.
  virtual void ModifierParametres(bool AActif, const String& ADestination, bool ASansEnregistrer, TDateTime AHeure) = 0;
};

}  // namespace qv
