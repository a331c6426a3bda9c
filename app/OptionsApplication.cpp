/*
 * Resets both sets of current options to their defaults, then loads each through its wrapper.
 */
#include "app/OptionsApplication.h"

namespace qv {

const TypeOptionsApplication OptionsApplicationParDefaut{};
TypeOptionsApplication OptionsApplicationCourantes = OptionsApplicationParDefaut;
const TypeOptionsDorvan OptionsDorvanParDefaut{};
TypeOptionsDorvan OptionsDorvanCourantes = OptionsDorvanParDefaut;

void InitialiserOptionsApplication() {
  // Reset before loading, so that no value from an earlier call is carried over.
  OptionsApplicationCourantes = OptionsApplicationParDefaut;
  OptionsDorvanCourantes = OptionsDorvanParDefaut;
  TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperVELTRAC>();
  TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperDorvan>();
}

}  // namespace qv
