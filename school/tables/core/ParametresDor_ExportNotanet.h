// The settings of the export to the national diploma system (block "EXP").
#pragma once

#include "core/base/Classe.h"
#include "core/objets/InfoType.h"
#include "tables/ParametresBase.h"

namespace qv {

// The three choices exclude one another; the field that holds them starts at PasDExport, the
// first.
QV_ENUMERATION(TypeOptionExportMMNonCalculees, PasDExport, ExportObligatoire, ExportSouple)

class TParametresExportNotanet : public TParametresBase {
  QV_PARAMETRES(TParametresExportNotanet)

  TypeOptionExportMMNonCalculees GetOptionExportMMNonCalculees() const { return FOptionExportMMNonCalculees; }
  // Stored apart from the three-way option, so reading one says nothing about the other.
  Boolean GetOptionExportMMFacultative() const { return FOptionExportMMFacultative; }
  void SetOptionExportMMNonCalculees(TypeOptionExportMMNonCalculees AValeur);
  void SetOptionExportMMFacultative(Boolean AValeur);

 private:
  TypeOptionExportMMNonCalculees FOptionExportMMNonCalculees = PasDExport;
  // False from construction, so the object has a defined value before any setter runs.
  Boolean FOptionExportMMFacultative = false;
};

}  // namespace qv
