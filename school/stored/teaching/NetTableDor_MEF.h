// The curricula's stored layouts (here) and those of the national curricula and statistical
// codes (NetTableDor_MEFGEP.h, NetTableDor_MEFStat4GEP.h) (stored names "MEF", file ".MEF" in this product's bases below 11, "MEFGEP" and "MEFSTAT4GEP"
// in the single base file), written by the build from their schemas in school/tables/core/ (the
// generated NetTableDor_MEF.schema.h lists the layouts with their sizes and offsets).
//
// TypeNetMEF: IdentNiveau and IdentMEFGEP (both 0 allowed). This product's bases below 12 could
// hold two curricula of the same two codes: the first is kept, a later one dropped without a
// report, and the translator "MEFVltAvant12_GestionClePrimaire" maps each stored ident to the ident
// of the curriculum kept (the class links and the students follow it). The national curricula of
// the timetabling product below 16 name their statistical code by its text: a code no statistical
// code has is an error of the record, loaded without one.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/teaching/TableDor_MEF.enregistrement.h"
#include "school/stored/teaching/NetTableDor_MEF.schema.h"

namespace qv {

// The translator of this product's older curricula, old ident -> ident of the curriculum kept.
inline constexpr const char16_t* cTranslateurMEFVltAvant12 = u"MEFVltAvant12_GestionClePrimaire";

class TInstanciateurMEF : public TInstanciateurMEF_Base {
 public:
  // The layout of the base, and for this product's bases below 12 the translator of the
  // curricula dropped as duplicates.
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

}  // namespace qv
