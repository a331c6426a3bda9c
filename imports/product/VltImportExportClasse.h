// The import of classes: each row finds or creates the class by its name, then changes only what
// the row maps and fills (level, grading rhythm, report-card and mark-sheet templates, council
// date, principal teachers, families), through the classes' and the grading periods' services,
// counting for the report what it created and changed. In a preview nothing changes.
#pragma once

#include <memory>

#include "imports/engine/ImportExportChampsStd.h"
#include "imports/product/VltImportExportTable.h"
#include "school/tables/parameters/Type_GenreNotation.h"

namespace qv {

class TChampImportFamillesVLT;

// A grading rhythm chosen by its label ("Indéterminée", "Trimestrielle", "Semestrielle",
// "Continue", "Multiple"); an empty value is accepted and gives none (the record keeps its own),
// a label outside the list is corrected to "Indéterminée" or reported.
class TChampImportGenreNotationVLT : public TChampImportEnumere {
 public:
  TChampImportGenreNotationVLT(String ANom, Boolean AObligatoire);
  using TChampImport::StrValeur;
  void SetFrom(String& AVal, const TOptionsFormatImportExport& AFormat, Boolean AAutoCorrection) override;
  void InitialiserValeur() override;
  Boolean ValeurEstRenseignee() const override;
  // The rhythm of the value (Aucun when none).
  TypeGenreNotation GenreNotation() const;

 private:
  Boolean FDonnee = false;
};

class TImportClasse : public TImportVLT {
 public:
  void DeclarerChamps() override;
  // The families and sub-families the families field created, counted for the report.
  void ValiderEtTransfererImport(const TypeHandlerImportExport& AHandlerErreur, TCorrespondanceImport& ACorresp) override;
  void InitialiserImport(TCorrespondanceImport& ACorresp) override;
  // Always True.
  Boolean ValiderTuple(Integer ANumeroLigne, TCorrespondanceImport& ACorresp,
                       const TypeHandlerImportExport& AHandlerErreur) override;

  TChampImportString* FNom = nullptr;
  TChampImportString* FNiveau = nullptr;
  TChampImportListe* FPrincipal1 = nullptr;
  TChampImportListe* FPrincipal2 = nullptr;
  TChampImportFamillesVLT* FFamille = nullptr;
  TChampImportGenreNotationVLT* FNotation = nullptr;
  TChampImportString* FBulletin = nullptr;
  TChampImportString* FReleve = nullptr;
  TChampImportDate* FConseil = nullptr;
};

}  // namespace qv
