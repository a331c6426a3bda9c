// The product's format options: the engine's format options with the product's defaults and
// their keys in the "GENERAL" sub-tree of a saved format; and the options a declared table
// offers on screen.
//
//   key                     kind      field               absent    accepted
//   "FORMATCIBLE"           Integer   FTypeFormat         0         0 to 2
//   "DUREEENDECIMAL"        Boolean   FDureeEnDecimal     false
//   "MODEDEPLOIEMENTLISTE"  Integer   FOptionListe        0         0 to 3
//   "SEPARATEURLISTE"       Integer   FSeparateurListe    44 (",")  a UTF-16 unit
//   "FERMERAPRESACTION"     Boolean   FFermerApresAction  false
//
// A value out of its range, or of another kind than its key's, reads as the default.
#pragma once

#include "core/objets/InfoType.h"
#include "imports/engine/ImportExportGenerique.h"

namespace qv {

QV_ENUMERATION(TypeOptionsImport, toiAvecListe, toiDureeEnDecimal)
using TSetOptionsImport = TEnsemble<TypeOptionsImport>;

class TOptionsFormatImportVLT : public TOptionsFormatImportExport {
 public:
  TOptionsFormatImportVLT();
  // Each field set to its default, then read from its key.
  void LireOptions(TProprietes& AProps) override;
  void LireOptions(const TProprietes& AProps);
  // The five keys, each replaced when present.
  void EcrireOptions(TProprietes& AProps) override;
};

}  // namespace qv
