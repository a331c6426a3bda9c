// The layouts of the marks statement: what a printed statement shows, its titles, signatories
// and print header. The built-in "Standard" layout is the one a new class takes; the table
// keeps its number. The record, TXiMaquetteReleve_Base, its indexes and its reference to the
// print headers come from TableDor_MaquetteReleve.schema.
#pragma once

#include <functional>

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.schema.h"
#include "school/tables/parameters/XiNumeroPropre.h"

namespace qv {

// The label trimmed is "Standard", ignoring case.
bool EstLibelleMaquetteStandard(StringView ALibelle);

// The built-in "Standard" layout's number follows the transaction levels; Vider sets it to 0.
// Only an existing layout of the user's origin is modifiable and deletable.
class TXiMaquetteReleve : public TXiAvecNumeroPropre<TXiMaquetteReleve_Base> {
  QV_CLASSE(TXiMaquetteReleve)
 public:
  using TXiAvecNumeroPropre<TXiMaquetteReleve_Base>::TXiAvecNumeroPropre;

  // The defaults of a new layout: the period's statement title, the school's header and the
  // main print header, the address block, identity, numbers and absences shown, portrait.
  void InitialiserContenu(TypeMaquetteReleve& AEnregistrement) override;

  // The built-in "Standard" layout, set by the built-in-articles manager (0: none).
  Cardinal GetNumeroMaquetteStandard() const noexcept { return NumeroPropre(); }
  void SetNumeroMaquetteStandard(Cardinal ANumero) { SetNumeroPropre(ANumero); }

  // Where a new layout reads the main header, in place of the headers table's own.
  void SetLectureEntetePrincipale(std::function<Cardinal()> ALecture) {
    FLectureEntetePrincipale = std::move(ALecture);
  }

 private:
  std::function<Cardinal()> FLectureEntetePrincipale;
};

}  // namespace qv
