/*
 * Offers two routes to a school base: numbered slots that the updater fills and empties, and the
 * process-wide list of bases. The slot getters cast statically, so the slots must hold only school
 * bases, while the list may hold others and is checked with a dynamic cast.
 */
#include "school/stored/core/BasesXiVlt.h"

#include <array>

#include "core/base/Exception.h"
#include "core/serial/CustomParametre.h"
#include "store/ListeNetBases.h"

namespace qv {

namespace {

// Written by the updater only; a slot holds a school base or nil.
std::array<TBaseXi*, CNombreBasesXiVlt> GBasesXiVlt{};
TBaseXi* GBaseXiVlt0 = nullptr;

}  // namespace

void TMajGlobalesTablesXiVeltrac::DeclarerGlobales() {
  TMajGlobalesTablesXi::DeclarerGlobales();
  AjouterTableauBases(GBasesXiVlt);
  AjouterGlobale(0, &GBaseXiVlt0);
}

TBaseXiVlt* GetBaseXiVlt(Integer ANumero) {
  if (ANumero < 0 || ANumero >= CNombreBasesXiVlt) LeverErreurEtendue();
  return static_cast<TBaseXiVlt*>(GBasesXiVlt[static_cast<std::size_t>(ANumero)]);
}

TBaseXiVlt* GetBaseXiVlt0() noexcept { return static_cast<TBaseXiVlt*>(GBaseXiVlt0); }

TBaseXiVlt* GetBaseXiVltCourante() { return GetBaseXiVlt(GetNumeroBaseCourante()); }

TBaseXiDor* GetBaseXiDor(Integer ANumero) {
  TBaseXi* LBase = GetListeBases().GetBaseXi(ANumero);
  if (!LBase) return nullptr;
  auto* R = dynamic_cast<TBaseXiDor*>(LBase);
  // The empty case has already returned nil, so a failed cast here means a base of another class.
  if (!R) LeverTranstypageIncorrect();
  return R;
}

}  // namespace qv
