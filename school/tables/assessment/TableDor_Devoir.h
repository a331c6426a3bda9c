// The tests of the teaching services. The record and its indexes come from TableDor_Devoir.schema;
// here: a new test's defaults (its GUID), the lookups by service and by creation date.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_Devoir.schema.h"

namespace qv {

class TXiDevoir : public TXiDevoir_Base {
  QV_CLASSE(TXiDevoir)
 public:
  using TXiDevoir_Base::TXiDevoir_Base;

  // A fresh GUID, no average yet (-2), no deviation, both extraction flags set.
  void InitialiserContenu(TypeDevoir& AEnregistrement) override;

  // The tests of a service by date, then by number.
  TCardinalDynArray GetListeDevoirsDeService(Cardinal ANumeroService) const { return NumerosDevoirsDeService(ANumeroService); }
  Integer GetNombreDevoirsDeService(Cardinal ANumeroService) const {
    return static_cast<Integer>(GetListeDevoirsDeService(ANumeroService).size());
  }
  // The service has a test, or, a subject service, one of its sub-services has; false for a
  // missing service.
  bool ServiceADesDevoirs(Cardinal ANumeroService) const;
  // The service's test created exactly then; 0 when none.
  Cardinal GetNumeroDevoirDeCreation(Cardinal ANumeroService, TDateTime ADateCreation) const;
  // 0 for a missing test.
  TDateTime GetDateDevoir(Cardinal ANumero) const;
  // While another test of the same service (not ANumero) has the record's creation date, the date
  // moves to the later of now and that date plus 1 ms; after cEssaisDateCreation tries the test
  // is refused (EExceptionCreationImpossible), the record's date left as it was given.
  void RendreDateCreationUnique(TypeDevoir& ADevoir, Cardinal ANumero) const;
  static constexpr Integer cEssaisDateCreation = 100000;
};

}  // namespace qv
