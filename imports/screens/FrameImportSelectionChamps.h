// The column-mapping grid of the import dialog, without its window: one column per source field,
// each cell's preview under the current mapping, the column titles naming the field each column
// feeds, the popup menu that maps a column, and the missing-fields message; every change runs the
// preview again (the import in preview mode: the base is never written). Beside it, the
// field-selection screen's lines and check boxes, and the source whose fields are chosen there
// (a structured source: a directory or a query, never a text file).
//
// The window half (ui/screens/FrameImportSelectionChamps.h) draws what this half answers.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/base/ResourceString.h"
#include "imports/engine/ChampsSecretsImport.h"
#include "imports/engine/ImportExportSimulation.h"
#include "ui/admin/QVPatience.h"

namespace qv {

QV_RESOURCESTRING(SSelChampsObligatoires, u"* Champs obligatoires")
QV_RESOURCESTRING(SSelChampsManquants, u"%d champ(s) manquant(s).")
QV_RESOURCESTRING(SSelChampIgnore, u"Champ ignoré")
QV_RESOURCESTRING(SSelValeurVide, u"<vide>")
QV_RESOURCESTRING(SSelBulleModification, u"Ce champ sera modifié !")
QV_RESOURCESTRING(SSelBulleIgnore, u"Ce champ ne sera pas importé !")
QV_RESOURCESTRING(SSelBulleLigne, u"Cette ligne ne sera pas importée !")
QV_RESOURCESTRING(SSelBulleImpossible, u"Import impossible")
QV_RESOURCESTRING(SSelTitreFiche, u"Sélection des champs à importer")
QV_RESOURCESTRING(SSelAnnuler, u"Annuler")
QV_RESOURCESTRING(SSelValider, u"Valider")
QV_RESOURCESTRING(SSelTitreChamps, u"Champs à importer")

// ---- The source whose fields are chosen ------------------------------------------------------

// A field a structured source offers, with the table it belongs to.
struct TypeChampSelection {
  String Table;
  String Champs;
};
using TTableChampSelection = std::vector<TypeChampSelection>;

// A structured source: the fields it offers (FTousChampsSource, grouped by table, in order) and
// those chosen (the source's fields, in order). Its reading is its subclass's.
class TSourceImportAvecSelection : public TSourceImport {
 public:
  explicit TSourceImportAvecSelection(TOptionsFormatImportExport* AOptionsFormat) : TSourceImport(AOptionsFormat) {}

  const TypeListeString& GetListeChamps() const { return FChampSource; }
  // A copy of AListe becomes the chosen fields.
  void SetListeChamps(const TypeListeString& AListe);
  // Empties the given correspondence (or makes one with auto-correction), then adds every chosen
  // field, associated with no import field.
  void InitialiserCorrespondance(std::unique_ptr<TCorrespondanceImport>& ACorresp) override;

  TTableChampSelection FTousChampsSource;
};

// ---- The field-selection screen ----------------------------------------------------------------

struct TypeChampAffiche {
  Boolean Selectionne = false;
  Boolean EstGroupe = false;
  String Nom;
  String Groupe;
};

// The pictures of the check column's title.
inline constexpr char16_t CImageToutesCochees[] = u"CocheVerteAvecCadre";
inline constexpr char16_t CImageAucuneCochee[] = u"CocheVideAvecCadre";
inline constexpr char16_t CImageCertainesCochees[] = u"CocheGriseAvecCadre";
inline constexpr char16_t CImageLigneCochee[] = u"CocheVerte";

class TEtatSelectionChampsSource {
 public:
  // The lines of the offered fields: grouped by table for a directory (tsiLDAP), flat for a query
  // (tsiSQL); a line is selected when the source has chosen its field. Not owned.
  void InitialiserSelection(TypeSourceImport ATypeSource, TSourceImportAvecSelection* ASource);
  // Every line the opposite of all-selected.
  void BasculerTout();
  // One line (from 0); a group line carries its lines along.
  void BasculerLigne(Integer ALigne);
  // The left click on the check column (ALigne -1: its title); another column selects nothing.
  void CliquerCoche(Integer ALigne);
  // OK: the selected field lines become the source's chosen fields (directory and query only).
  // Whether the screen closes with OK.
  Boolean Valider();

  // The check column title's picture.
  String ImageTitre() const;
  const std::vector<TypeChampAffiche>& Lignes() const { return FLignes; }
  Boolean ToutSelectionne() const { return FToutSelectionne; }
  Boolean AucunSelectionne() const { return FAucunSelectionne; }

 private:
  TypeSourceImport FTypeSource = tsiTexteAvecSeparateur;
  TSourceImportAvecSelection* FSource = nullptr;
  std::vector<TypeChampAffiche> FLignes;
  Boolean FToutSelectionne = false;
  Boolean FAucunSelectionne = true;
};

// ---- The column-mapping grid -------------------------------------------------------------------

// A cell as the grid draws it.
struct TypeCelluleApercu {
  String Texte;  // "<vide>" for an empty value
  TypeSolutionErreurImportation Solution = SEI_OK;
  String Message;
  Boolean SansChamp = false;  // the column feeds no field: light background
  Boolean Rouge = false;
  Boolean Gras = false;
  Boolean Italique = false;
  String Bulle;  // empty for a cell without fault
};

// An item of the column menu: a field (its path; empty for "Champ ignoré"), a separator, or a
// sub-menu of one category.
struct TypeElementMenuColonne {
  String Libelle;
  String Chemin;
  Boolean Separateur = false;
  Boolean Rouge = false;    // required and missing (a sub-menu: any of its items)
  Boolean Associe = false;  // mapped (a sub-menu: any of its items)
  Boolean EstSousMenu = false;
  std::vector<TypeElementMenuColonne> SousMenu;
};

class TEtatFrameImportSelectionChamps {
 public:
  // The change callback: the dialog marks itself modified.
  using TSurModification = std::function<void()>;
  // The width of a text as the grid draws it (bold or not).
  using TLargeurTexte = std::function<Integer(const String& ATexte, Boolean AGras)>;

  TEtatFrameImportSelectionChamps() = default;
  TEtatFrameImportSelectionChamps(const TEtatFrameImportSelectionChamps&) = delete;
  TEtatFrameImportSelectionChamps& operator=(const TEtatFrameImportSelectionChamps&) = delete;

  // Not owned: the preview view, its table, the dialog's correspondence, the import. With
  // AReinitialiser the view makes a new preview source (owned) and the frame's correspondence is
  // built from it. Then Reafficher. May raise as the source's reading does (the grid then empty).
  void Initialiser(TViewImportSimulation* AView, TViewImportExportTable* ATable, Boolean AReinitialiser,
                   TCorrespondanceImport* ACorrespFiche, TImport* AImport);
  // The same over a source the caller keeps (a structured source).
  void InitialiserAvecSource(TViewImportSimulation* AView, TViewImportExportTable* ATable, TSourceImport* ASource,
                             TCorrespondanceImport* ACorrespFiche, TImport* AImport);
  // No grid, no columns, no message; the source and the frame's correspondence let go.
  void Vider();
  void SetSurModification(TSurModification ASurModification) { FSurModification = std::move(ASurModification); }
  TCorrespondanceImport* GetCorrespondance() const { return FCorrespondance.get(); }
  void SetLargeurTexte(TLargeurTexte ALargeur, Integer ALargeurGrille) {
    FLargeurTexte = std::move(ALargeur);
    FLargeurGrille = ALargeurGrille;
  }

  // With AReinitialiser the widths forgotten and the dialog's associations copied; the menu
  // rebuilt, one column per source field, the preview run.
  void Reafficher(Boolean AReinitialiser);
  // The preview over the frame's correspondence (an empty one without) under a wait window, then
  // the message.
  void Simuler();

  // The grid's columns (source fields) and rows (preview lines).
  const std::vector<String>& Colonnes() const { return FColonnes; }
  Integer NbLignes() const { return FView ? FView->GetNbLignes() : 0; }
  Boolean GrilleVisible() const { return FGrilleVisible; }
  Boolean MessageVisible() const { return FGrilleVisible; }
  // "%d champ(s) manquant(s)." or empty.
  const String& MessageErreur() const { return FMessageErreur; }

  // The title of a column on title row ARang of ANbRangs.
  String TitreColonne(StringView AChampSource, Integer ARang, Integer ANbRangs) const;
  // The cell of a column in data row ARow (from 1); a login's or a password's value masked, and
  // the values of the line's logins and passwords masked in every message.
  TypeCelluleApercu Cellule(StringView AChampSource, Integer ARow) const;
  // The hint of a solution and its message (empty for SEI_OK).
  static String Bulle(TypeSolutionErreurImportation ASolution, StringView AMessage);

  // The menu as ConstruireMenu last built it.
  const std::vector<TypeElementMenuColonne>& Menu() const { return FMenu; }
  void ConstruireMenu();
  // The column of AChampSource maps to the field of path AChemin (empty: to none), in both
  // correspondences; the callback, the preview run again.
  void ChoisirChampColonne(StringView AChampSource, StringView AChemin);

  // The current column (-1: none) and the keys.
  Integer ColonneCourante() const { return FColonneCourante; }
  void SetColonneCourante(Integer AColonne);
  void ColonneSuivante();
  void ColonnePrecedente();
  // Whether a column may be removed (a structured source: its fields are the operator's choice).
  Boolean PeutSupprimer() const;
  // Delete on the current column: its field removed from the source's fields, the current column
  // kept among the remaining ones, the grid rebuilt, the callback.
  void SupprimerColonne();
  // After the field-selection screen closed with OK: the correspondence rebuilt from the source,
  // the grid redrawn, the callback.
  void ApresSelectionChamps();
  TSourceImportAvecSelection* SourceAvecSelection() const;

  // The widths of the columns: remembered, or computed from the titles (ANbRangs title rows) and
  // the cells; a width the operator set is remembered.
  Integer LargeurColonne(StringView AChampSource, Integer ANbRangs);
  void CalculerLargeursColonnes(Integer ANbRangs);
  void SetLargeurColonne(StringView AChampSource, Integer ALargeur);

 private:
  TChampImport* ChampDeChemin(StringView AChemin) const;
  std::vector<String> SecretsLigne(Integer ARow) const;
  void ReconstruireCorrespondance();
  void Modifie() {
    if (FSurModification) FSurModification();
  }

  TViewImportSimulation* FView = nullptr;
  TViewImportExportTable* FViewTable = nullptr;
  TSourceImport* FSource = nullptr;
  std::unique_ptr<TSourceImport> FSourcePropre;
  std::unique_ptr<TCorrespondanceImport> FCorrespondance;
  TCorrespondanceImport* FCorrespondanceFiche = nullptr;
  TImport* FImport = nullptr;
  std::map<String, Integer> FLargeurs;
  std::vector<String> FColonnes;
  std::vector<TypeElementMenuColonne> FMenu;
  Integer FColonneCourante = -1;
  Boolean FGrilleVisible = false;
  String FMessageErreur;
  TSurModification FSurModification;
  TLargeurTexte FLargeurTexte;
  Integer FLargeurGrille = 600;
};

}  // namespace qv
