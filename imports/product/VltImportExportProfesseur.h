// The import of the teachers from delimited text, one teacher a row: found by his names or
// created, then only what the file maps and fills is changed through the teachers' service (a
// first name only when he has none), his discipline found or created by its code, his families
// filed, and what changed counted for the report. Logins and passwords go to the service
// ciphered, as hexadecimal text.
#pragma once

#include "imports/engine/ImportExportChampsStd.h"
#include "imports/engine/ImportExportView.h"
#include "imports/product/UtilitaireDor_Import.h"
#include "imports/product/VltImportExportChamps.h"
#include "imports/product/VltImportExportTable.h"

namespace qv {

class TImportProfesseur : public TImportVLT {
 public:
  void DeclarerChamps() override;
  // The families and sub-families the run created, counted.
  void ValiderEtTransfererImport(const TypeHandlerImportExport& AHandlerErreur, TCorrespondanceImport& ACorresp) override;
  void InitialiserImport(TCorrespondanceImport& ACorresp) override;
  // Refused when the teacher can be neither found nor created.
  Boolean ValiderTuple(Integer ANumeroLigne, TCorrespondanceImport& ACorresp,
                       const TypeHandlerImportExport& AHandlerErreur) override;
  static TListeViewImportExportChamps ConstruireListeViewChamps();

 protected:
  TChampImportString* FCAS = nullptr;
  TChampImportString* FCivil = nullptr;
  TChampImportString* FNom = nullptr;
  TChampImportString* FPrenom = nullptr;
  TChampImportString* FNumEn = nullptr;
  TChampImportString* FLogin = nullptr;
  TChampImportString* FLogEnt = nullptr;
  TChampImportString* FMdp = nullptr;
  TChampImportString* FDiscCode = nullptr;
  TChampImportString* FDiscLib = nullptr;
  TChampImportDisciplineVLT* FDiscCetL = nullptr;
  TChampImportFamillesVLT* FFamille = nullptr;
  TChampImportCoordonnees* FCoord = nullptr;
};

}  // namespace qv
