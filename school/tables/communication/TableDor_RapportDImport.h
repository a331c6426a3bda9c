// The import reports kept with the school base: each names the stored file of its report in the
// external-files table (0 when the file is gone), when and by whom it was made, and the products
// whose users may read it. The record and TXiRapportDImport_Base come from
// TableDor_RapportDImport.schema, with its indexes by label and date and by external file.
#pragma once

#include "core/base/Types.h"
#include "school/tables/communication/TableDor_RapportDImport.schema.h"
#include "school/tables/core/ClassesBaseXiVlt.h"

namespace qv {

// The external files' genre of the import reports.
inline constexpr Cardinal cGenreFichierRapportDImport = 8;

class TXiRapportDImport : public TXiRapportDImport_Base {
  QV_CLASSE(TXiRapportDImport)
 public:
  explicit TXiRapportDImport(TXiFichierExterne* AFichiersExternes);

  // NumeroFichierExterne towards the external files, 0 allowed.
  void DeclarerReferences() override;

  // The report's file name: the label followed by ".xml".
  static String NomFichierExterne(const String& ALibelle) { return ALibelle + u".xml"; }
  // The name of a new report's file: NomFichierExterne, or, when another report's file holds it
  // (two authors' reports under one label), the label followed by " (2).xml", " (3).xml" ...,
  // the first one free.
  String NomFichierExterneLibre(const String& ALibelle) const;
  // The first report of that label, whatever its case, so the earliest; 0 when none.
  Cardinal GetNumeroParLibelle(const String& ALibelle) const;
  // The earliest report of that label, whatever its case, made by that author; 0 when none.
  Cardinal GetNumeroParLibelleEtCreateur(const String& ALibelle, Cardinal ACreateur) const;
  // Whether the report exists and the external files hold, in the import reports' genre, the
  // file name of the report's file.
  bool FichierRapportExiste(Cardinal ANumero) const;

 private:
  TXiFichierExterne* FFichiersExternes;
};

}  // namespace qv
