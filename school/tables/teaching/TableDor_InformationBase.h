// The journal of the school base: one entry per operation on the base as a whole (creation,
// conversions, imports, merges), with when, what, its result and the application that did it.
// A new entry (InitialiserContenu) carries the running application, the distribution country,
// the clock's date and a success. The record, TXiInformationBase_Base and its date index come
// from TableDor_InformationBase.schema.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Version.h"
#include "school/tables/teaching/TableDor_InformationBase.schema.h"

namespace qv {

// The version of the four numbers (each kept in one byte) and the application name.
TypeVersion VersionDeInfoBaseVersion(const TypeInfoBaseVersion& AVersion);
// The version cut to its first four numbers (missing ones 0).
TypeInfoBaseVersion InfoBaseVersionDeVersion(const TypeVersion& AVersion);
// Codes 1 to 7 give the country of that ordinal, anything else IBP_FRANCE.
TypeInfoBasePaysDistribution PaysDistributionDeCodePays(Integer ACodePays);
// Codes 0 to 8 give the kind of that ordinal, anything else IBTA_NonDefini.
TypeInfoBaseTypeApplication TypeApplicationDeGenre(Integer AGenre);

class TXiInformationBase : public TXiInformationBase_Base {
  QV_CLASSE(TXiInformationBase)
 public:
  using TXiInformationBase_Base::TXiInformationBase_Base;

  // The empty entry pre-filled: IBR_Ok; the running application's version, product name, kind
  // and title (an empty version and IBTA_NonDefini when it has published no information); the
  // distribution country of the program's country code; the clock's date.
  void InitialiserContenu(TypeInformationBase& AEnregistrement) override;
  // The oldest entry's date (the last in the date-descending key); 0 when the journal is empty.
  TDateTime DatePremiereOperation() const;
  static bool EstImportAutomatique(const TypeInformationBase& AEnregistrement) {
    return AEnregistrement.Operation == IBO_ImportKRTAuto || AEnregistrement.Operation == IBO_ImportZQAuto;
  }
};

}  // namespace qv
