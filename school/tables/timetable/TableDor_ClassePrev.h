// Next year's forecast classes. The record, TXiClassePrev_Base, its indexes and stored layouts
// come from TableDor_ClassePrev.schema. The built-in forecast class (empty name), which the
// stored base's initial-articles manager finds or creates, can be neither changed nor deleted.
#pragma once

#include "core/base/Types.h"
#include "school/tables/parameters/XiNumeroPropre.h"
#include "school/tables/timetable/TableDor_ClassePrev.schema.h"

namespace qv {

class TXiClassePrev : public TXiAvecArticlePropreProtege<TXiClassePrev_Base> {
  QV_CLASSE(TXiClassePrev)
 public:
  using TXiAvecArticlePropreProtege<TXiClassePrev_Base>::TXiAvecArticlePropreProtege;

  // 0 until the base's initial articles are made, and after Vider.
  Cardinal NumeroClassePrevParDefaut() const noexcept { return NumeroPropre(); }
  void SetNumeroClassePrevParDefaut(Cardinal ANumero) { SetNumeroPropre(ANumero); }
  // Raises EExceptionArticleInexistant for a missing class.
  Cardinal NiveauDe(Cardinal ANumero) const { return Lire(ANumero).NumeroNiveau; }
};

}  // namespace qv
