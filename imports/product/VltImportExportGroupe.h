// The import of groups: each row finds or creates the group by its name, sets the grading rhythm
// it gives and links it to the classes it names (created when missing), through the groups'
// services, counting for the report what it created and changed. In a preview nothing changes.
#pragma once

#include "imports/engine/ImportExportChampsStd.h"
#include "imports/product/VltImportExportClasse.h"
#include "imports/product/VltImportExportTable.h"

namespace qv {

class TImportGroupe : public TImportVLT {
 public:
  void DeclarerChamps() override;
  void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) override {}
  // Always True.
  Boolean ValiderTuple(Integer ANumeroLigne, TCorrespondanceImport& ACorresp,
                       const TypeHandlerImportExport& AHandlerErreur) override;

  TChampImportString* FNom = nullptr;
  TChampImportListe* FClasse = nullptr;
  TChampImportGenreNotationVLT* FNotation = nullptr;
};

}  // namespace qv
