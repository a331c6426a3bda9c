// The calendar periods: named sets of weeks such as the whole year, the terms, the semesters or
// single weeks. The built-in full-year period, given by the base's built-in articles, is neither
// modified nor deleted. The record and TXiPeriodeCalendrier_Base come from
// TableDor_PeriodeCalendrier.schema.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "school/tables/parameters/XiNumeroPropre.h"
#include "school/tables/timetable/TableDor_PeriodeCalendrier.schema.h"

namespace qv {

// The colour of a new period (dark grey), until the display sets its own.
inline constexpr Integer cCouleurPeriodeParDefaut = 0x00404040;

class TXiPeriodeCalendrier : public TXiAvecArticlePropreProtege<TXiPeriodeCalendrier_Base> {
  QV_CLASSE(TXiPeriodeCalendrier)
 public:
  TXiPeriodeCalendrier() = default;

  // The user's origin, the default colour, open.
  void InitialiserContenu(TypePeriodeCalendrier& APeriode) override;
  // The full-year period once; the explicit terms, semesters and weeks among equals; the users'
  // periods left out.
  TypeModeIndexation ModeIndexationOrigineCreation(const TypePeriodeCalendrier& APeriode) const override;

  // Set by the built-in-articles manager; 0 while absent. A rollback puts it back.
  Cardinal NumeroPeriodeAnneeComplete() const noexcept { return NumeroPropre(); }
  void SetNumeroPeriodeAnneeComplete(Cardinal ANumero) { SetNumeroPropre(ANumero); }

  // The period of those weeks and that label, 0 when none.
  Cardinal ChercherParDomaineEtLibelle(const TypeDomaine& ADomaine, const String& ALibelle) const;
  // The weeks of all those periods; EExceptionArticleInexistant for a number of no period.
  TypeDomaine DomaineDePeriodes(const TCardinalDynArray& APeriodes) const;
};

}  // namespace qv
