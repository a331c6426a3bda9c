// The import of subjects: each row finds the subject by its label and code, or creates it, with
// the meta-subject it names (found or created) and its long label, through the subjects' service,
// counting for the report what it created and changed. In a preview nothing changes.
#pragma once

#include "imports/engine/ImportExportChampsStd.h"
#include "imports/product/VltImportExportTable.h"

namespace qv {

class TImportMatiere : public TImportVLT {
 public:
  void DeclarerChamps() override;
  void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) override {}
  // False when the subject can be neither found nor created.
  Boolean ValiderTuple(Integer ANumeroLigne, TCorrespondanceImport& ACorresp,
                       const TypeHandlerImportExport& AHandlerErreur) override;

  TChampImportString* FCode = nullptr;
  TChampImportString* FLibelle = nullptr;
  TChampImportString* FLibLong = nullptr;
  TChampImportString* FEquivalence = nullptr;
};

}  // namespace qv
