// The import preview: the first lines of a source shown cell by cell with what the import would do
// with each value (accepted, modified, ignored, replaced by the default, refused, or the whole line
// refused) and the message that says why, without any change to the base.
//
// A run reads the source through a shadow import (TImportSimulation) whose fields are plain
// strings, one per source column; for each line it converts every value with the real import's
// field (without auto-correction, so that a fault raises its status exception), checks the real
// fields' dependencies and runs the real import's ValiderTuple while the real import is marked as
// simulating (FEnSimulation), which the product's imports read to skip every write. The real
// import's final transfer is never called. The view (TViewImportSimulation) holds the source's
// settings, the preview lines and the two error handlers that turn the engine's faults into cell
// statuses.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "imports/engine/ImportExportChampsStd.h"
#include "imports/engine/ImportExportTxt.h"
#include "imports/engine/ImportExportView.h"

namespace qv {

class TProprietes;
class TStream;

// The kinds of import source; the first two have text settings, the others give no source here.
enum TypeSourceImport : Byte { tsiTexteAvecSeparateur, tsiClipboard, tsiLDAP, tsiSQL, tsiBaseQuorvale };

// One cell of a preview line: the raw text, what the import would do with it, and why.
struct TypeInfosVisualisationCellule {
  String Valeur;
  TypeSolutionErreurImportation Solution = SEI_OK;
  String StrMessage;
};

// One preview line: cell 0 is the status of the line as a whole (its text is not shown), cells 1
// to NbCol the source columns in the order of the shadow import's fields. A position outside the
// line reads as an empty SEI_OK cell and is not written.
class TInfosVisualisationLigne {
 public:
  explicit TInfosVisualisationLigne(Integer ANbCol);

  void SetInfosAt(Integer APosition, const TypeInfosVisualisationCellule& AInfos);
  // The solution and the message; the text stays.
  void UpdateInfosAt(Integer APosition, TypeSolutionErreurImportation ASolution, StringView AMessage);
  TypeSolutionErreurImportation GetSolutionAt(Integer APosition) const;
  String GetMessageAt(Integer APosition) const;
  String GetValeurAt(Integer APosition) const;
  Integer GetNbColonnes() const { return static_cast<Integer>(FTableau.size()) - 1; }

 private:
  Boolean Dedans(Integer APosition) const { return APosition >= 0 && APosition < static_cast<Integer>(FTableau.size()); }

  std::vector<TypeInfosVisualisationCellule> FTableau;
};

// The preview's view: lives as long as the import dialog; each run starts with InitSimulation.
class TViewImportSimulation {
 public:
  explicit TViewImportSimulation(TypeSourceImport ATypeSource);
  TViewImportSimulation(const TViewImportSimulation&) = delete;
  TViewImportSimulation& operator=(const TViewImportSimulation&) = delete;
  virtual ~TViewImportSimulation() = default;

  // Nil for a kind without text settings.
  TViewSourceImportTxt* GetViewSourceTxt() const { return FViewSource.get(); }
  TypeSourceImport TypeSource() const { return FTypeSource; }
  // "txt" for a text file, empty otherwise.
  String GetExtensionSource() const;
  // The file dialog's filter for a text file, empty otherwise.
  String GetFiltreSource() const;
  // The text file's stream (not owned, kept open by the caller while sources read it) and name.
  void SetFichier(TStream* AStream, String ANomFichier);
  // The clipboard's text (handed over by the screen that read it).
  void SetTexte(String ATexte) { FTexte = std::move(ATexte); }
  const String& NomFichier() const { return FNomFichier; }

  // A new source on the stream or the text with the view's settings, made the source of the
  // source view (which does not own it: the caller keeps it while the view may read it); nil
  // without stream (a text file) or for a kind without text settings. It reads the lines to
  // preview when AEnSimulation, every line otherwise. May raise as the text source's reading
  // does (a text over its bounds).
  virtual std::unique_ptr<TSourceImport> InitSourceImport(Boolean AEnSimulation);
  // "AVECENTETE", "LIGNESENTETE", "SEPARATEUR", "TOUTVOIR" of the tree (defaults when absent or out
  // of range: a header of one line, a tab, ten lines).
  virtual void LireOptions(const TProprietes& AProprietes);
  virtual void EcrireOptions(TProprietes& AProprietes) const;
  virtual void LireOptionsTable(const TProprietes& /*AProprietes*/, StringView /*ANomTable*/) {}
  virtual void EcrireOptionsTable(TProprietes& /*AProprietes*/, StringView /*ANomTable*/) const {}

  // A new run over the real import's correspondence (not owned): the lines, the column map and
  // the correspondence errors discarded.
  void InitSimulation(TCorrespondanceImport* ACorres);
  Integer GetNbLignes() const { return static_cast<Integer>(FListInfosVisualisation.size()); }
  // The columns of the first line; 0 without lines.
  Integer GetNbColonnes() const;
  // Line ARow (from 0), nil outside.
  const TInfosVisualisationLigne* GetLigne(Integer ARow) const;
  // The cell of source column AChampSource in line ARow (from 1). Before any run: SEI_OK, no
  // message. A line-level problem covers every cell of its line. APtrMessage may be nil.
  void GetInfosChamp(StringView AChampSource, Integer ARow, String& AValeur, TypeSolutionErreurImportation& ASolution,
                     String* APtrMessage) const;
  // The solution and message of the cell of AChampSource (the line's own cell for an empty name)
  // in line ARow (from 0); nothing outside the lines or for a column not in the map.
  void SetInfosChamp(StringView AChampSource, Integer ARow, TypeSolutionErreurImportation ASolution, StringView AMessage);

  // The correspondence check's errors: the missing mandatory fields counted and named.
  virtual void HandlerErreurImportCorrespondance(TypeCodeValidationImportExport ACode, TObjetImportExport* ASender,
                                                 const EExceptionImportExport* AExcept, Integer ANumeroTuple,
                                                 const TStringDynArray& AListeChamps);
  // The run's errors turned into cell statuses (ANumeroTuple: the line from 0).
  virtual void HandlerErreurImportSimulation(TypeCodeValidationImportExport ACode, TObjetImportExport* ASender,
                                             const EExceptionImportExport* AExcept, Integer ANumeroTuple,
                                             const TStringDynArray& AListeChamps);
  // The two handlers as the engine takes them.
  TypeHandlerImportExport HandlerCorrespondance();
  TypeHandlerImportExport HandlerSimulation();

  TOptionsFormatImportExport* OptionsFormat() const { return FOptionsFormat.get(); }
  const TCorrespondanceImport* Correspondance() const { return FCorrespondance; }
  // The text file's encoding without byte-order mark (Windows-1252 when nil).
  const TEncoding* FEncodage = nullptr;
  // The view of the imported table (the fields' labels); not owned, may be nil (the fields' paths
  // then stand for their labels).
  TViewImportExportTable* FViewTable = nullptr;

  Integer FNbChampsObligatoiresManquants = 0;
  Boolean FErreursCorrespondance = false;
  // The labels of the missing mandatory fields, each in double quotes, joined by ", ".
  String FMsgErreurCorrespondance;

 protected:
  // The label with category of the field's path in the table view.
  String LibelleChamp(const TObjetImportExport* AChamp) const;
  String LibelleChemin(StringView APath) const;

  TypeSourceImport FTypeSource;
  std::unique_ptr<TViewSourceImportTxt> FViewSource;
  // Made by the derived view (a plain one here).
  std::unique_ptr<TOptionsFormatImportExport> FOptionsFormat;

 private:
  friend class TImportSimulation;
  // A line of NbCol + 1 cells appended; its index.
  Integer AjouterLigne(Integer ANbCol);
  TInfosVisualisationLigne* Ligne(Integer ARow);
  // The position of the source column in the map (-1 when absent).
  Integer PositionColonne(StringView AChampSource) const;

  TStream* FStream = nullptr;
  String FTexte;
  TCorrespondanceImport* FCorrespondance = nullptr;
  std::vector<std::unique_ptr<TInfosVisualisationLigne>> FListInfosVisualisation;
  // Source column (upper-cased) -> position from 0, built on the first line of a run.
  std::optional<std::map<String, Integer>> FOrdreInfos;
  String FNomFichier;
};

// The shadow import of one preview run: one string field per source field of the real
// correspondence, read without change; its ValiderTuple builds the preview line.
class TImportSimulation : public TImport {
 public:
  // Both not owned; made through TImport::Creer, which declares the fields.
  TImportSimulation(TImport* AImportASimuler, TCorrespondanceImport* ACorrespondance);

  void DeclarerChamps() override;
  // The number of lines the engine counted.
  Integer LancerImportSimulation(TSourceImport& ASource, TViewImportSimulation& AViewSource,
                                 const TypeHandlerImportExport& AHandlerErreur);
  void InitialiserImport(TCorrespondanceImport& ACorrespondance) override;
  Boolean ValiderTuple(Integer ANumeroLigne, TCorrespondanceImport& ACorresp, const TypeHandlerImportExport& AHandlerErreur) override;
  // Transfers nothing; every line refused when the correspondence is incomplete.
  void ValiderEtTransfererImport(const TypeHandlerImportExport& AHandlerErreur, TCorrespondanceImport& ACorresp) override;

 private:
  // The map made on the first line, then a new line of raw texts; its index.
  Integer NouvelleLigne();

  TImport* FImportASimuler;
  TCorrespondanceImport* FCorrespondance;
  std::unique_ptr<TCorrespondanceImport> FCorrespondanceSimu;
  TViewImportSimulation* FViewSimulation = nullptr;
  const TOptionsFormatImportExport* FOptions = nullptr;
  TOptionsFormatImportExport FOptionsParDefaut;
};

// One preview run as the field-selection screen drives it: AImport marked as simulating, the
// view's run started over ACorresp, the correspondence checked with the view's handler, the source
// read (the lines the source allows) with the other handler; the mark cleared and the shadow
// import freed, also when the run raises. The number of lines read.
Integer LancerApercuImport(TImport& AImport, TCorrespondanceImport& ACorresp, TSourceImport& ASource, TViewImportSimulation& AView);

}  // namespace qv
