/*
 * Defines the library options' defaults and live record, and loads the option file over them.
 */
#include "core/config/OptionsLibrairies.h"

namespace qv {

const TypeOptionsLibrairies OptionsLibrairiesParDefaut{};
// Must follow the defaults, which it copies during initialisation.
TypeOptionsLibrairies OptionsLibrairiesCourantes = OptionsLibrairiesParDefaut;

void InitialiserOptionsLibrairies() {
  OptionsLibrairiesCourantes = OptionsLibrairiesParDefaut;
  TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperLibrairies>();
}

}  // namespace qv
