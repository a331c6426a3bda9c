/*
 * Holds the live printing options beside their constant defaults; initialising copies the defaults
 * first, so values missing from the file keep them.
 */
#include "print/VltOptionsApplicationImpression.h"

namespace qv {

const TypeOptionsApplicationImpression OptionsApplicationImpressionParDefaut{};
TypeOptionsApplicationImpression OptionsApplicationImpression = OptionsApplicationImpressionParDefaut;

void InitialiserOptionsApplicationImpression() {
  OptionsApplicationImpression = OptionsApplicationImpressionParDefaut;
  TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperImpressionVELTRAC>();
}

}  // namespace qv
