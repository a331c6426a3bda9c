/*
 * Holds the live option records beside their defaults, loads the option files at start-up, and
 * hands two of the options to other modules as callbacks.
 */
#include "admin/served/OptionsApplication.h"

#include "school/services/core/I_ServicesDossiersProgression.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"

namespace qv {

const TypeOptionsApplication OptionsApplicationParDefaut{};
// Copied from the constant above, which must stay first: objects of one file are initialised in
// their written order.
TypeOptionsApplication OptionsApplicationCourantes = OptionsApplicationParDefaut;
const TypeOptionsDorvan OptionsDorvanParDefaut{};
TypeOptionsDorvan OptionsDorvanCourantes = OptionsDorvanParDefaut;

void InitialiserOptionsApplication() {
  OptionsApplicationCourantes = OptionsApplicationParDefaut;
  OptionsDorvanCourantes = OptionsDorvanParDefaut;
  TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperVELTRAC>();
  TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperDorvan>();
  // The lambda reads the live record at each call, so a later change is seen.
  TParametresTachesAuto::DefinirChangementSauvegardeInterdit([] { return OptionsDorvanCourantes.sauvegardeserveur.changementinterdit; });
  DefinirGestionTAFsDansLesProgressions([] { return OptionsApplicationCourantes.ActiverLaGestionDesTAFsDansLesProgressions; });
}

}  // namespace qv
