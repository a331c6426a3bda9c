// The imports of the internship side of the school base from delimited text: the companies,
// the internship tutors with their company, and the trainees (a student's internship with its
// company, tutor, subject, session and periods). The three share TImportStage, which declares
// the company's and the tutor's fields and imports them from a row; everything is found by its
// key or created, then only what the row maps and fills is changed through the services, and
// counted for the report. Logins and passwords go to the services ciphered, as hexadecimal text.
#pragma once

#include "imports/engine/ImportExportChampsStd.h"
#include "imports/engine/ImportExportView.h"
#include "imports/product/UtilitaireDor_Import.h"
#include "imports/product/VltImportExportTable.h"

namespace qv {

class TImportStage : public TImportVLT {
 public:
  void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) override {}
  void InitialiserImport(TCorrespondanceImport& ACorresp) override;
  // The view the three tables share, before their coordinates entries.
  static TListeViewImportExportChamps ListeViewChampsStage();

 protected:
  // The company's fields, gathered into one required composite ENTREPRISE with AEnComposite;
  // the tutor's, into one composite MDS. Each returns the composite (nil without it).
  TChampImportExport* DeclarerChampsEntreprise(Boolean AEnComposite);
  TChampImportExport* DeclarerChampsMaitreDeStage(Boolean AEnComposite);
  // The row's company found or created, then changed where the row says: its number (0 on
  // failure, the row then refused by AAccepte false).
  Cardinal ImporterEntreprise(const TCorrespondanceImport& ACorresp, Boolean& AAccepte);
  // The row's tutor of the company found or created, then changed where the row says.
  Cardinal ImporterMaitreDeStage(const TCorrespondanceImport& ACorresp, Cardinal ANumeroEntreprise, Boolean& AAccepte);
  // The company of RaisonSoc and L-Coords found or created (AModifiee when its address took the
  // row's); the merge's created entities counted.
  Cardinal EntrepriseDeLaLigne(const TCorrespondanceImport& ACorresp, Boolean& ACree, Boolean& AModifiee);
  // A title, company function or insurer of that name found or created, its creation counted.
  Cardinal Civilite(const String& ANom);
  Cardinal FonctionEntreprise(const String& ANom);
  Cardinal CompagnieAssurance(const String& ANom);

  TChampImportString* FRaisonSoc = nullptr;
  TChampImportString* FActivite = nullptr;
  TChampImportString* FApe = nullptr;
  TChampImportString* FCommentaire = nullptr;
  TChampImportListe* FMetier = nullptr;
  TChampImportCoordonnees* FLieuCoord = nullptr;
  TChampImportBoolean* FHeberge = nullptr;
  TChampImportString* FLieuSiret = nullptr;
  TChampImportString* FLieuUrssaf = nullptr;
  TChampImportString* FLieuCieAss = nullptr;
  TChampImportString* FLieuNumAss = nullptr;
  TChampImportCoordonnees* FSiegeCoord = nullptr;
  TChampImportString* FSiegeNom = nullptr;
  TChampImportString* FSiegeSiret = nullptr;
  TChampImportString* FSiegeUrssaf = nullptr;
  TChampImportString* FSiegeCieAss = nullptr;
  TChampImportString* FSiegeNumAss = nullptr;
  TChampImportString* FRespCiv = nullptr;
  TChampImportString* FRespNom = nullptr;
  TChampImportString* FRespPrenom = nullptr;
  TChampImportString* FRespFonction = nullptr;
  TChampImportString* FRespEmail = nullptr;
  TChampImportTelephone* FRespTel = nullptr;
  // Never made: the contact's dialling code is not imported.
  TChampImportTelephone* FRespIndic = nullptr;
  TChampImportTelephone* FRespMobile = nullptr;
  TChampImportTelephone* FRespFax = nullptr;
  TChampImportString* FMdsCiv = nullptr;
  TChampImportString* FMdsNom = nullptr;
  TChampImportString* FMdsPrenom = nullptr;
  TChampImportString* FMdsLogin = nullptr;
  TChampImportString* FMdsMdp = nullptr;
  TChampImportString* FMdsCAS = nullptr;
  TChampImportString* FMdsFonction = nullptr;
  TChampImportCoordonnees* FMdsCoords = nullptr;
};

class TImportEntreprise : public TImportStage {
 public:
  void DeclarerChamps() override;
  Boolean ValiderTuple(Integer ANumeroLigne, TCorrespondanceImport& ACorresp,
                       const TypeHandlerImportExport& AHandlerErreur) override;
  static TListeViewImportExportChamps ConstruireListeViewChamps();
};

class TIMportMaitreDeStage : public TImportStage {
 public:
  void DeclarerChamps() override;
  Boolean ValiderTuple(Integer ANumeroLigne, TCorrespondanceImport& ACorresp,
                       const TypeHandlerImportExport& AHandlerErreur) override;
  static TListeViewImportExportChamps ConstruireListeViewChamps();
};

class TImportStagiaire : public TImportStage {
 public:
  void DeclarerChamps() override;
  // The run's default session and subject, named after the moment it started.
  void InitialiserImport(TCorrespondanceImport& ACorresp) override;
  Boolean ValiderTuple(Integer ANumeroLigne, TCorrespondanceImport& ACorresp,
                       const TypeHandlerImportExport& AHandlerErreur) override;
  static TListeViewImportExportChamps ConstruireListeViewChamps();
  // The periods of a text "du <date> au <date>;...", the pieces that read as two dates, become
  // the internship's dates: whether they were changed. A text of more periods than days in a
  // year changes nothing.
  static Boolean ImporterPeriodes(Cardinal ANumeroStage, StringView ATexte);

 protected:
  TChampImportString* FSession = nullptr;
  TChampImportString* FTypeStage = nullptr;
  TChampImportString* FNom = nullptr;
  TChampImportString* FPrenom = nullptr;
  TChampImportString* FSujet = nullptr;
  TChampImportString* FSujetDetail = nullptr;
  TChampImportDate* FDDN = nullptr;
  TChampImportString* Fperiode = nullptr;
  String FTimeImportation;
};

}  // namespace qv
