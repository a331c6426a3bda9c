// The stored layouts of next year's forecast courses (stored name "COURSPREVISIONNEL", table
// TXiCoursPrevisionnel, always in the single file), written by the build from
// school/tables/teaching/TableDor_CoursPrevisionnel.schema (its generated
// NetTableDor_CoursPrevisionnel.schema.h lists the layouts with their sizes and offsets), and the
// timetabling product's layout of its bases from 16 to 20, written here.
//
// TNetCoursPrevisionnel: 20 bytes, then the compositions; IdentNiveau, IdentServicePrev and
// IdentAlignementPrev may each be 0; ListeCompositions is a dynamic array of
// TypeNetCompositionCoursPrev (14 bytes each). TNetCoursPrevisionnelKRTAvant2000 (PQV_KRT from 16
// below 20): the same record, read in its own order (the count of compositions, the four idents,
// then the compositions). TNetCoursPrevisionnelKRTAvant1600 (PQV_KRT below 16, 256 bytes): twelve
// slots of lessons.
//
// The table appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version of the
// others.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/teaching/TableDor_CoursPrevisionnel.enregistrement.h"
#include "school/stored/teaching/NetTableDor_CoursPrevisionnel.schema.h"

namespace qv {

// The current record as the timetabling product's bases from 16 to 20 hold it, read field by
// field in their order; the count of compositions is bounded by the bytes left before anything
// is allocated.
class TNetCoursPrevisionnelKRTAvant2000 : public TNetXiDorLecture<TypeCoursPrevisionnel, TypeNetCoursPrevisionnel> {
  QV_CLASSE(TNetCoursPrevisionnelKRTAvant2000)
 public:
  using TNetXiDorLecture::TNetXiDorLecture;
  void GetFormatEnregistrement(TypeFormatNetXi& AFormat) override;
  void LireEnregistrementSpecifique(IFormatter* AFormatter, void* ANet) override;
  void ConvertirNetEnXi(const TypeNetCoursPrevisionnel& ANet, TypeCoursPrevisionnel& AXi, TRef<IErreur>& AErreur,
                        Integer AFlag) override;
};

// The written choice, but the timetabling product's bases from 16 to 20, which get
// TNetCoursPrevisionnelKRTAvant2000.
class TInstanciateurCoursPrevisionnel : public TInstanciateurCoursPrevisionnel_Base {
 public:
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

}  // namespace qv
