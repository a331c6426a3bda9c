// The curricula's stored layouts (here) and those of the national curricula and statistical
// codes (NetTableDor_MEFGEP.h, NetTableDor_MEFStat4GEP.h) (stored names "MEF", file ".MEF" in this product's bases below 11, "MEFGEP" and "MEFSTAT4GEP"
// in the single base file), written by the build from their schemas in school/tables/core/:
//
//   MEF          PQV_KRT V < 20               TNetMEFKRTAvant2000          167 bytes  read only
//                PQV_VELTRAC V < 10.0.1       TNetMEFVLTAvant10_0_1         60 bytes  read only
//                PQV_VELTRAC 10.0.1 <= V < 11 TNetMEFVLTAvant11_0_0         72 bytes  read only
//                PQV_VELTRAC 11 <= V < 12     TNetMEFVLTAvant12_0_0        138 bytes  read only
//                PQV_VELTRAC 12 <= V < 20     TNetMEFVLTAvant2000           41 bytes  read only
//                otherwise                    TNetMEF                       41 bytes
//   MEFGEP       PQV_KRT V < 16               TNetMEFGEPKRTAvant1600       164 bytes  read only
//                any other V < 20             TNetMEFGEPDorAvant2000       158 bytes  read only
//                otherwise                    TNetMEFGEP                    32 bytes
//   MEFSTAT4GEP  V < 20                       TNetMEFStat4GEPDorAvant2000   15 bytes  read only
//                otherwise                    TNetMEFStat4GEP                9 bytes
//
// TypeNetMEF (packed, a string counting 4): 0 Ident  4 Matricule  8 Code  12 Code2  16 Libelle
//   20 LibelleLong  24 IdentNiveau  28 IdentMEFGEP (both 0 allowed)  32 EffectifParClasse
//   36 EffectifMEF  40 CreationManuelle.
// This product's bases below 12 could hold two curricula of the same two codes: the first is
// kept, a later one dropped without a report, and the translator "MEFVltAvant12_GestionClePrimaire"
// maps each stored ident to the ident of the curriculum kept (the class links and the students
// follow it). The national curricula of the timetabling product below 16 name their statistical
// code by its text: a code no statistical code has is an error of the record, loaded without one.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/TableDor_MEF.enregistrement.h"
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
