// The kinds of establishment (school, high school...): the built-in ones, among them the empty
// kind whose number the table keeps, can be neither modified nor deleted, and each built-in
// kind exists once. The record and TXiGenreEtablissement_Base with its indexes come from
// TableDor_GenreEtablissement.schema.
#pragma once

#include "school/tables/lists/TableDor_GenreEtablissement.schema.h"
#include "school/tables/parameters/XiNumeroPropre.h"

namespace qv {

class TXiGenreEtablissement : public TXiAvecNumeroPropre<TXiGenreEtablissement_Base> {
  QV_CLASSE(TXiGenreEtablissement)
 public:
  TXiGenreEtablissement() = default;

  // The kind exists and is built in.
  bool EstPredefini(Cardinal ANumero) const;
  // Every kind but the built-in ones.
  bool EstModifiable(Cardinal ANumero) override;
  bool EstSupprimable(Cardinal ANumero) override;

  // The built-in empty kind (0: none yet), which takes the establishments of a deleted kind.
  Cardinal NumeroGenreParDefaut() const noexcept { return NumeroPropre(); }
  void SetNumeroGenreParDefaut(Cardinal ANumero) { SetNumeroPropre(ANumero); }
};

}  // namespace qv
