// The imports of the students' guardians, the staff and the inspectors from delimited text, one
// person a row: the person is found (a guardian by his names, title and first address line;
// staff and inspectors by their names) or created, then only what the file maps and fills is
// changed, through the services of the person's table, and counted for the report. Logins and
// passwords go to the services ciphered, as hexadecimal text; they are never written anywhere
// else.
#pragma once

#include "imports/engine/ImportExportChampsStd.h"
#include "imports/engine/ImportExportView.h"
#include "imports/product/UtilitaireDor_Import.h"
#include "imports/product/VltImportExportTable.h"
#include "school/tables/lists/TableDor_Coordonnees.h"

namespace qv {

// The hexadecimal texts of a login (trimmed, upper-cased, ciphered) and of a password
// (upper-cased, ciphered) as the services take them.
String LoginImportEnHexa(StringView ALogin);
String MotDePasseImportEnHexa(StringView AMotDePasse);
// The workspace logins are in use: the connected user's profile allows them and the school
// manages a digital workspace.
Boolean LoginsENTImportActifs();

class TImportPersonne : public TImportVLT {
 public:
  void DeclarerChamps() override;
  void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) override {}
  void InitialiserImport(TCorrespondanceImport& ACorresp) override;
  // The view shared by the guardians, the staff and the inspectors.
  static TListeViewImportExportChamps ConstruireListeViewChamps();

 protected:
  // The field is mapped by the row's correspondence and its value given.
  // The title the row names, found or created (counted); 0 when the row names none.
  Cardinal CiviliteDeLaLigne(const TCorrespondanceImport& ACorresp);

  TChampImportString* FCivil = nullptr;
  TChampImportString* FNom = nullptr;
  TChampImportString* FPrenom = nullptr;
  TChampImportString* FLogin = nullptr;
  TChampImportString* FMdp = nullptr;
  TChampImportString* FCAS = nullptr;
  TChampImportCoordonnees* FCoordonnees = nullptr;
};

class TImportResponsable : public TImportPersonne {
 public:
  void DeclarerChamps() override;
  // Always accepted.
  Boolean ValiderTuple(Integer ANumeroLigne, TCorrespondanceImport& ACorresp,
                       const TypeHandlerImportExport& AHandlerErreur) override;

 protected:
  TChampImportString* FSituation = nullptr;
  TChampImportString* FProfession = nullptr;
  TChampImportString* FLoginENT = nullptr;
};

class TImportPersonnel : public TImportPersonne {
 public:
  void DeclarerChamps() override;
  // Refused when the member of staff can be neither found nor created.
  Boolean ValiderTuple(Integer ANumeroLigne, TCorrespondanceImport& ACorresp,
                       const TypeHandlerImportExport& AHandlerErreur) override;

 protected:
  TChampImportString* FFonction = nullptr;
  TChampImportBoolean* FSanction = nullptr;
};

class TImportInspecteur : public TImportPersonne {
 public:
  void DeclarerChamps() override;
  // Refused when the inspector can be neither found nor created.
  Boolean ValiderTuple(Integer ANumeroLigne, TCorrespondanceImport& ACorresp,
                       const TypeHandlerImportExport& AHandlerErreur) override;
};

}  // namespace qv
