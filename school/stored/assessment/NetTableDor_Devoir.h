// The tests' stored layouts (stored name "DEVOIR", table TXiDevoir, in a file ".DEV" of its own in
// this product's older bases) and their instantiator, written by the build from
// school/tables/assessment/TableDor_Devoir.schema (its generated NetTableDor_Devoir.schema.h lists
// the layouts with their sizes and offsets). The table appears at 20.0.0.0 in PQV_DORVAN and
// PQV_KRT bases, in every version otherwise.
//
// TNetDevoirDastrelVLTAvant11_0_0: ANSI texts. TNetDevoirVLTAvant11_0_0: ANSI texts.
//
// TypeNetDevoir: IdentService (required). The older layouts hold no GUID and keep their texts as
// short strings. A creation (every article read) extracts the test into the lists, not into the
// periods.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_Devoir.enregistrement.h"
#include "school/stored/assessment/NetTableDor_Devoir.schema.h"

namespace qv {

// In a teacher-edition base, marks the test ANumeroDevoir as changed by the teacher through the
// conversion services, unless it is marked already or, AControlerCompteur, it was created in the
// teacher-edition base after the copy (its ident above the origin base's last test ident). A
// refused marking is journalled under AOrigine; nothing is marked without the services.
void MarquerDevoirModifieParClient(TNetXiDor& ATable, Cardinal ANumeroDevoir, bool AControlerCompteur,
                                   const char16_t* AOrigine);

}  // namespace qv
