// The tables the product offers to import, declared once in a fixed order: each one's reference
// name, label, import object, the fields the column-mapping grid offers and the options the import
// dialog shows for it; and the product's preview view, whose format options are the product's, so
// that a saved format carries both.
//
// The meals ("Menu") are offered only to an operator holding the meals right (DroitGestionRepas:
// the supervisor, as whom the administration window's operator and the import command act).
#pragma once

#include <map>
#include <memory>

#include "imports/engine/ImportExportSimulation.h"
#include "imports/engine/ImportExportView.h"
#include "imports/engine/VltImportExportOptions.h"

namespace qv {

// The context in which the import dialog is opened.
enum TypeModeImportation : Byte {
  miMenuGeneral,
  miProfProgression,
  miProfCahierDeTexte,
  miSaisieProgression,
  miEleves,
  miSaisieCompetence,
  miAppreciations,
};

class TViewImportBaseVLT : public TViewImportBase {
 public:
  // Made through TViewImportExportBase::Creer, which declares the tables; no table current.
  TViewImportBaseVLT(TypeSourceImport ATypeSource, TypeModeImportation AMode) : FModeImportation(AMode), FTypeSource(ATypeSource) {}

  // In mode miEleves the students alone; otherwise the sixteen tables in the product's order,
  // the meals only with the meals right.
  void DeclarerTables() override;
  // The position of the subjects, the first table when they are not declared.
  Integer ChoisirTableSelonContexte() const;
  // The current table's options; none without a current table.
  TSetOptionsImport GetOptionsActivesTableCourante() const;

  // The reference name of the table at that position (empty outside).
  String GetNomRefTableParPosition(Integer APosition) const;
  // The position of the table of that reference name, without regard to case; -1 when none.
  Integer ChercherTable(StringView ANomRef) const;
  // A new import of the table at that position, its fields declared over the current base; nil
  // outside.
  std::unique_ptr<TImportExport> CreerImportTable(Integer APosition) const;

  TypeModeImportation ModeImportation() const { return FModeImportation; }
  TypeSourceImport TypeSource() const { return FTypeSource; }

 private:
  TypeModeImportation FModeImportation;
  std::map<String, TSetOptionsImport> FViewOptions;
  TypeSourceImport FTypeSource;
};

// The product's preview view: its format options are always the product's.
class TViewImportSimulationVLT : public TViewImportSimulation {
 public:
  explicit TViewImportSimulationVLT(TypeSourceImport ATypeSource);

  TOptionsFormatImportVLT* GetOptionsFormatVLT() const { return static_cast<TOptionsFormatImportVLT*>(FOptionsFormat.get()); }
  // The source's settings, then the product's format options.
  void LireOptions(const TProprietes& AProprietes) override;
  void EcrireOptions(TProprietes& AProprietes) const override;
};

}  // namespace qv
