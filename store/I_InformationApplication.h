// The application-information extension, as far as the store reads it: the running program's
// version. Published by the application under its GUID in the dictionary of extensions.
#pragma once

#include "core/Version.h"

namespace qv {

struct IInformationApplication : virtual IInterface {
  static constexpr TGUID IID = GUID("{BA438C2C-D1FB-4457-82B3-52BF1C57E4E1}");
  // The integer kind of the application.
  virtual Integer GetGenre() = 0;
  // The program's version.
  virtual TypeVersion GetVersion() = 0;
};

}  // namespace qv
