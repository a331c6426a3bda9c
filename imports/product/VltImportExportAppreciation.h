// The import of ready-made appraisal texts: each row names a generic family (genre, teacher,
// label) and a text of that family for a teacher; the family and the text are created when
// missing, through the generic families' and appraisals' guarded calls
// (school/services/assessment/AppelsGardesAppreciationsGeneriques.h); nothing existing is changed
// or deleted. In a preview nothing changes.
//
// The teacher of a family or a text: "*SPR*" as surname or first name, or an empty first name,
// give the texts shared by all (teacher 0); otherwise the teacher of that surname and first
// name. The identity logged in on the program stands only for a row that names nobody (both
// names empty); it never replaces a teacher that the row names.
#pragma once

#include "imports/engine/ImportExportChampsStd.h"
#include "imports/product/VltImportExportTable.h"

namespace qv {

// The owner of a family or a text under the rule above; 0 when shared or when the named teacher
// is not in the base.
Cardinal ProfesseurAppreciationImport(const String& ANom, const String& APrenom);

class TImportAppreciation : public TImportVLT {
 public:
  void DeclarerChamps() override;
  void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) override {}
  // True, but for a genre outside the families' kinds (which the field refuses already).
  Boolean ValiderTuple(Integer ANumeroLigne, TCorrespondanceImport& ACorresp,
                       const TypeHandlerImportExport& AHandlerErreur) override;

  TChampImportInteger* FGenre = nullptr;
  TChampImportString* FNomCat = nullptr;
  TChampImportString* FPrenomCat = nullptr;
  TChampImportString* FLibCat = nullptr;
  TChampImportString* FLibelle = nullptr;
  TChampImportString* FNom = nullptr;
  TChampImportString* FPrenom = nullptr;
};

}  // namespace qv
