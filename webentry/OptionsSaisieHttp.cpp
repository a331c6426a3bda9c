/*
 * Holds the live limits for web entries and hands them out, replacing one that is not positive by
 * its default.
 */
#include "webentry/OptionsSaisieHttp.h"

namespace qv {

const TypeOptionsSaisieHttp OptionsSaisieHttpParDefaut{};
// Defined after the defaults because it copies them during initialization, which runs in order of
// definition within a file.
TypeOptionsSaisieHttp OptionsSaisieHttpCourantes = OptionsSaisieHttpParDefaut;

void InitialiserOptionsSaisieHttp() {
  OptionsSaisieHttpCourantes = OptionsSaisieHttpParDefaut;
  TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperSaisieHttp>();
}

TypeLimitesXmlSaisie LimitesXmlSaisieCourantes() {
  const auto& O = OptionsSaisieHttpCourantes;
  const auto& D = OptionsSaisieHttpParDefaut;
  // The sign is tested before the cast: -1 would become a huge size_t, but here yields the default
  // 4194304.
  return {static_cast<size_t>(O.TailleMaxXml > 0 ? O.TailleMaxXml : D.TailleMaxXml),
          O.ProfondeurMaxXml > 0 ? O.ProfondeurMaxXml : D.ProfondeurMaxXml};
}

Int64 TailleMaxFluxSaisieCourante() {
  const auto& O = OptionsSaisieHttpCourantes;
  return O.TailleMaxFlux > 0 ? O.TailleMaxFlux : OptionsSaisieHttpParDefaut.TailleMaxFlux;
}

Cardinal NombreMaxElementsSaisieCourant() {
  const auto& O = OptionsSaisieHttpCourantes;
  return static_cast<Cardinal>(O.NombreMaxElements > 0 ? O.NombreMaxElements : OptionsSaisieHttpParDefaut.NombreMaxElements);
}

}  // namespace qv
