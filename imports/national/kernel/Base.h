// The staging base of one import: a name, whether its tables may reference only articles of
// tables of the same base, and a state its tables follow. It owns no table directly: its
// tables are those the referential records for it, and they are freed with it.
#pragma once

#include <vector>

#include "core/config/Xml.h"
#include "imports/national/kernel/Article.h"
#include "imports/national/kernel/TraitementInstance.h"

namespace qv {

class TCustomTable;
class TTable;

class TBase {
 public:
  TBase(const String& ANom, Boolean AReferencementInterne) : FNom(ANom), FReferencementInterne(AReferencementInterne) {}
  // State EI_Detruite, then every table freed.
  virtual ~TBase();
  TBase(const TBase&) = delete;
  TBase& operator=(const TBase&) = delete;

  const String& Nom() const { return FNom; }
  Boolean ReferencementInterne() const { return FReferencementInterne; }
  TypeEtatInstance Etat() const { return FEtat; }
  // Gives a changed state to every table.
  void SetEtat(TypeEtatInstance AEtat);

  // A new table of the class in this base (it declares itself to the referential). A base of
  // another kind creates tables of its own class.
  virtual TTable* CreerTable(TypeClasseArticle AClasseArticle);
  TCustomTable* AssurerTable(TypeClasseArticle AClasseArticle);
  // The table when exactly one table of the class and its descendants is in the base.
  TCustomTable* GetTable(TypeClasseArticle AClasseArticle) const;
  std::vector<TCustomTable*> ChercherTables(TypeClasseArticle AClasseArticle) const;
  Boolean ParcourirTables(ITraitementInstance& ATraiterInstance);
  // The class name its XML form gives.
  virtual String NomClasse() const { return u"TBase"; }
  // Nom and ReferencementInterne from ASrc; unless AParametresSeulement, this base's tables are
  // freed, then its table of the root class takes the content of ASrc's.
  void Assigner(const TBase& ASrc, Boolean AParametresSeulement);
  // With gceSchema or gceData: an element "base" (attribute "classe") holding every table's
  // element; with gceReferentiel: the referential restricted to this base, under ANoeud.
  void SaveToXMLNode(TNoeudXml& ANoeud, TypeGenreContenuExportXML AGenre, TNoeudXml& ANoeudCree);

 protected:
  String FNom;
  Boolean FReferencementInterne;
  TypeEtatInstance FEtat = EI_Valide;
};

}  // namespace qv
