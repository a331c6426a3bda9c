// The levels' stored layout (stored name "NIVEAU", table TXiNiveau, file ".NIV" in this
// product's bases below 11) and its instantiator, written by the build from
// school/tables/core/TableDor_Niveau.schema:
//
//   TypeNetNiveau (20 bytes, packed; a string counts 4 bytes): 0 Ident  4 OrigineCreation
//   5 Libelle  9 TexteInformatif  13 PublierTexteInformatif  14 OptionsDemandeFamille (one byte,
//   bit i for value i)  15 OptionsDecisionOrientation (idem)  16 NombreMaxDemandeFamille
//
// Only bases of 21 on store it; an origin or option byte outside its type is an error of the
// record, which is still loaded with the first value or with no option.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/TableDor_Niveau.enregistrement.h"
#include "school/stored/people/NetTableDor_Niveau.schema.h"

namespace qv {

class TInstanciateurNiveau : public TInstanciateurNiveau_Base {
 public:
  // Registers "NIVEAU" in its current layout from 21; below, what a table without layouts gets
  // (the levels stay in memory).
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

}  // namespace qv
