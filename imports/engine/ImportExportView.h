// The views of imports and exports: which tables a product offers to import or export, under
// which name and label, by which import or export object, and which of their fields the screens
// offer with their display names, widths and categories; the per-table options kept in a saved
// format (the last file, the column mapping, the export choices); the export target settings;
// and the views of a text source (separator, header, lines to skip, lines to preview).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/base/ResourceString.h"
#include "imports/engine/ImportExportGenerique.h"

namespace qv {

class TProprietes;
class TStream;

// ---- Declarations ----------------------------------------------------------------------------

// A field offered by a table; one with width 0 or no display name is not offered.
struct TypeViewImportExportChamp {
  String NomRef;
  String NomAffichage;
  Integer TailleFixe = 0;
};

// The same with a translatable display name (none: empty).
struct TypeViewImportExportPRS {
  String NomRef;
  const TResourceString* NomAffichage = nullptr;
  Integer TailleFixe = 0;
};

// The view entries a product import declares for its table, in display order.
using TListeViewImportExportChamps = std::vector<TypeViewImportExportPRS>;

struct TypeViewImportExportChampCategorie {
  String NomRef;
  const TResourceString* Categorie = nullptr;
};

struct TypeViewImportExportChampComplet {
  String NomRef;  // the field's path
  TypeListeString Categories;
  String NomAffichage;
  Integer TailleFixe = 0;
};

// The import or export object a table's view creates (its fields declared).
using TClasseImportExport = std::function<std::unique_ptr<TImportExport>()>;

struct TypeDescriptionTable {
  String NomRef;
  String Libelle;
  TClasseImportExport IETable;
  std::vector<TypeViewImportExportChamp> Champs;
  std::vector<TypeViewImportExportChampCategorie> Categories;
  String NomFic;
};

// ---- The view of one table -------------------------------------------------------------------

class TViewImportExportTable {
 public:
  TViewImportExportTable(String ALibelle, const TClasseImportExport& AIETable, const std::vector<TypeViewImportExportChamp>& AChamps,
                         const std::vector<TypeViewImportExportChampCategorie>& ACategories);
  virtual ~TViewImportExportTable() = default;

  void AjouterChamps(const std::vector<TypeViewImportExportChamp>& AChamps);
  void AjouterChamps(const std::vector<TypeViewImportExportPRS>& AChamps);
  void SupprimerLesDerniersChamps(Integer ANbChamps);

  Integer GetNombreChamps() const { return FChampsDisponibles.Count(); }
  String GetNomChampParPosition(Integer APosition) const;
  // 0 when the path is not offered.
  Integer GetPositionChampParNom(StringView ANomChamp) const;
  String GetLibelleChampParPosition(Integer APosition, Boolean AAvecCategorie) const;
  String GetLibelleChampParNom(StringView ANomChamp, Boolean AAvecCategorie) const;
  TypeListeString GetCategoriesChampParPosition(Integer APosition) const;
  void Exchange(Integer AOrig, Integer ADestin);

  void SetExportChampParPosition(Integer APosition);
  void SetExportChampParNom(StringView ANom);
  void SetChoixTous(Boolean AEstAExporter);
  void SetChoixTousSauf(const TypeListeString& ASauf);
  Integer GetNombreChampsAExporter() const { return FChampsAExporter.Count(); }
  Integer GetPositionExportParNom(StringView ANom) const;
  String GetNomChampParPositionExport(Integer APosition) const;
  void ExchangeExport(Integer AOrig, Integer ADestin);
  void SetNotExportChampParPositionExport(Integer APosition);

  virtual std::unique_ptr<TCorrespondanceExport> CreerCorrespondanceExport();
  Boolean MemoriserOrdreDesChamps() const { return FTable ? FTable->FAvecOrdreDesChampsIndifferent : true; }

  TImportExport* Table() const { return FTable.get(); }
  const String& Libelle() const { return FLibelle; }

  String FNomFichier;

 private:
  const TypeViewImportExportChampComplet* ChampOffert(StringView APath) const;
  TypeViewImportExportChampComplet* ChampOffert(StringView APath);
  void AjouterCategoriesSousChamps(const TChampImportExport& AChamp, std::vector<String>& AListe,
                                   const std::vector<TypeViewImportExportChamp>& AChamps);

  std::unique_ptr<TImportExport> FTable;
  String FLibelle;
  std::vector<TypeViewImportExportChampComplet> FListeViewChamps;
  TypeListeString FChampsDisponibles;
  TypeListeString FChampsAExporter;
};

// ---- The tables of a product ------------------------------------------------------------------

class TViewImportExportBase {
 public:
  virtual ~TViewImportExportBase() = default;

  // A view with its tables declared (DeclarerTables is not reached from a constructor).
  template <class T, class... A>
  static std::unique_ptr<T> Creer(A&&... AArguments) {
    auto Vue = std::make_unique<T>(std::forward<A>(AArguments)...);
    Vue->DeclarerTables();
    return Vue;
  }

  virtual void DeclarerTables() = 0;
  virtual void SetTableActive(Integer APosition);

  void DeclarerTable(String ANomRef, String ALibelle, TClasseImportExport AIETable, const std::vector<TypeViewImportExportPRS>& AChamps,
                     String ANomFic);
  void DeclarerTable(String ANomRef, String ALibelle, TClasseImportExport AIETable,
                     const std::vector<TypeViewImportExportChamp>& AChamps, String ANomFic);
  void DeclarerTable(String ANomRef, String ALibelle, TClasseImportExport AIETable,
                     const std::vector<TypeViewImportExportChamp>& AChamps,
                     const std::vector<TypeViewImportExportChampCategorie>& ACategories, String ANomFic);

  Integer GetNombreTables() const { return static_cast<Integer>(FListeDescTable.size()); }
  String GetLibelleTableParPosition(Integer APosition) const;
  // 0 (also the first position) when no table bears the name.
  Integer GetPositionParNomRefTable(StringView ANomRef) const;
  String GetNomFichierTableCourante() const { return FViewTable ? FViewTable->FNomFichier : String(); }
  String GetNomRefTableCourante() const;
  TImportExport* GetTable() const { return FViewTable ? FViewTable->Table() : nullptr; }
  TViewImportExportTable* ViewTable() const { return FViewTable.get(); }
  Integer PositionCourante() const { return FPositionCourante; }

 protected:
  Integer FPositionCourante = -1;
  std::vector<TypeDescriptionTable> FListeDescTable;
  std::unique_ptr<TViewImportExportTable> FViewTable;
};

class TViewImportBase : public TViewImportExportBase {
 public:
  virtual void LireOptions(const TProprietes& AProprietes, TCorrespondanceImport* ACorresp);
  // An active table is required.
  virtual void EcrireOptions(TProprietes& AProprietes, const TCorrespondanceImport* ACorresp);
};

class TViewExportBase : public TViewImportExportBase {
 public:
  void SetNombreDeLignes(Boolean AToutes);
  std::unique_ptr<TCorrespondanceExport> CreerCorrespondanceExport();
  // Both need an active table.
  virtual void LireOptions(const TProprietes& AProprietes);
  virtual void EcrireOptions(TProprietes& AProprietes);

  Boolean FFormatTableVide = false;
};

// ---- Export target settings ------------------------------------------------------------------

enum TypeCibleExport : Byte { tceTexteLongueurFixe, tceTexteAvecSeparateur, tceDBASE, tceXML, tceClipboard, tceSimulation };
enum TypeEncodageExport : Byte { teeUtf8, teeUnicode, teeANSI };

class TViewExportCible {
 public:
  virtual ~TViewExportCible() = default;
  virtual std::unique_ptr<TCibleExport> InitCibleExport(TStream& AStream, TViewImportExportTable& AViewTable, Boolean APreview) = 0;
  virtual String GetExtensionCible() const { return {}; }
  virtual String GetFiltreCible() const { return {}; }
  virtual void LireOptions(const TProprietes& AProprietes);
  virtual void EcrireOptions(TProprietes& AProprietes) const;

  WideChar FSeparateur = u';';
  Boolean FAvecEntete = true;
  TypeCibleExport FTypeCible = tceTexteAvecSeparateur;
  TypeEncodageExport FEncodage = teeUnicode;
};

// ---- Views of a source -----------------------------------------------------------------------

class TViewImportSource {
 public:
  virtual ~TViewImportSource() = default;
  virtual Integer GetNbChampsSources() const { return FSource ? FSource->GetNbChampsSources() : 0; }
  virtual String GetChampSource(Integer APosition) const { return FSource ? FSource->GetChampSource(APosition) : String(); }
  // The position of the name among the source's columns, -1 when absent.
  virtual Integer IndexDuChamp(StringView AChampSource) const;

  Integer FNombreLignesASimuler = 10;  // -1: every line
  TSourceImport* FSource = nullptr;    // not owned
};

class TSourceImportTxt;

class TViewSourceImportTxt : public TViewImportSource {
 public:
  TSourceImportTxt* SourceTxt() const;

  WideChar FSeparateurChamps = u',';
  Boolean FAvecEntete = true;
  Integer FNePasImporterXPremieresLignes = 1;
};

}  // namespace qv
