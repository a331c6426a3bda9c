// The import of the competence framework from delimited text, one row per branch of its tree:
// a level, a competence of that level, a domain of the competence at that level, an item of the
// domain and a sub-item of the item. What a row names is found by its label (ignoring case and
// accents) or created through the framework's services; nothing that exists is changed, so that
// importing the same file again creates nothing.
#pragma once

#include "imports/engine/ImportExportChampsStd.h"
#include "imports/engine/ImportExportView.h"
#include "imports/product/VltImportExportTable.h"

namespace qv {

class TImportCompetenceBase : public TImportVLT {
 public:
  void DeclarerChamps() override;
  void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) override {}
  void InitialiserImport(TCorrespondanceImport& ACorresp) override;
  // Refused only when a level is known and the row gives no competence label.
  Boolean ValiderTuple(Integer ANumeroLigne, TCorrespondanceImport& ACorresp,
                       const TypeHandlerImportExport& AHandlerErreur) override;

 protected:
  TChampImportString* FPalier = nullptr;
  TChampImportString* FCode = nullptr;
  TChampImportString* FLibelle = nullptr;
  TChampImportString* FDomaine = nullptr;
  TChampImportString* FItems = nullptr;
  TChampImportString* FSousItems = nullptr;
  // A level and a competence fixed in advance: none in the text import, every row names its own.
  Cardinal FCompetenceEnSaisie = 0;
  Cardinal FPalierEnSaisie = 0;

 private:
  // Each gives the number found or created (0 when none, an empty label included) and whether
  // it created.
  Cardinal TrouverOuCreerPalier(const String& ALibelle, Boolean& ACree);
  Cardinal TrouverOuCreerPilier(const String& ALibelle, const String& ACode, Cardinal APalier, Boolean& ACree);
  Cardinal TrouverOuCreerDomaine(const String& ALibelle, Cardinal APalier, Cardinal APilier, Boolean& ACree);
  Cardinal TrouverOuCreerItem(const String& ALibelle, Cardinal ADomaine, Boolean& ACree);
  Cardinal TrouverOuCreerSousItem(const String& ALibelle, Cardinal APalier, Cardinal AItem, Cardinal APilier, Boolean& ACree);
};

class TImportCompetenceAscii : public TImportCompetenceBase {
 public:
  void DeclarerChamps() override;
  static TListeViewImportExportChamps ConstruireListeViewChamps();
};

}  // namespace qv
