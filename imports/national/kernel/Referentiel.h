// The referential of the staging tables: the process-wide tree of the article classes declared
// (TArticle at its root), each node knowing the fields its class adds to its parent's, the
// base classes whose bases held a table of it, its table in each base ((base, nil) when a table
// of a descendant class is there), and the reference fields that point at its class.
//
// Tables declare themselves at construction and forget themselves at destruction; the tree
// itself only grows. A node that has a table in a base has no descendant with a table in that
// base, so that a base's tables are found by one walk, parent before children. Every operation
// runs under the referential's lock; one import at a time uses it.
#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "core/base/ResourceString.h"
#include "core/config/Xml.h"
#include "core/serial/Erreur.h"
#include "imports/national/kernel/Article.h"
#include "imports/national/kernel/TraitementInstance.h"

namespace qv {

class TChampReference;

QV_RESOURCESTRING(SClasseNoeudParent, u"La classe du noeud parent (%s) n'est pas un ancêtre de la classe du noeud (%s)")
QV_RESOURCESTRING(SPereMemeBase, u"Le père du noeud devrait avoir la même base : %s")
QV_RESOURCESTRING(SFilsMemeBase, u"Un fils du noeud ne doit pas avoir la même base : %s")
QV_RESOURCESTRING(STableEtBaseNil, u"Table et Base à NIL pour le noeud : %s")
QV_RESOURCESTRING(SOrdreTables, u"Erreur d'ordonnancement des tables dans le référentiel : %s --> %s")

struct TNoeudReferentiel {
  TNoeudReferentiel* FParent = nullptr;
  std::vector<std::unique_ptr<TNoeudReferentiel>> FFils;  // in order of attachment
  TypeClasseArticle FClasse = nullptr;
  TListeChampsPublies FChampsAjoutes;
  std::vector<std::type_index> FClassesBases;  // never TBase itself
  std::vector<TypeBaseEtTable> FBasesEtTables;  // sorted by base, one entry per base
  std::vector<TChampReference*> FReferencants;
  Integer FNiveau = 0;
  Integer FRang = 0;

  // The entry of the base, or nil.
  TypeBaseEtTable* Entree(TBase* ABase);
};

// The articles that a reference field holds: (external index, table) pairs.
using TListeArticles = std::vector<TypeReferenceArticle>;
// Which referencing articles a search keeps: the field and the referencing article's index.
using TFiltreArticle = std::function<Boolean(TChampReference* AChamp, Integer AIndiceExterne)>;

class TReferentiel {
 public:
  static Boolean DeclarerClasseArticle(TypeClasseArticle AClasse);
  static Boolean ClasseArticleDeclaree(TypeClasseArticle AClasse);
  static Boolean DeclarerTable(TCustomTable* ATable);
  // Forgets the table, and nulls every reference to its articles that other tables hold, so
  // that none names a freed table.
  static Boolean EnleverTable(TCustomTable* ATable);
  static void DeclarerReferencant(TChampReference* AReference, TypeClasseArticle AClasse);
  static void EnleverReferencant(TChampReference* AReference, TypeClasseArticle AClasse);

  // The tables of the base, parent before children; True when the visitor stopped the walk.
  static Boolean ParcourirTables(ITraitementInstance& ATraiterInstance, TBase* ABase);
  static Integer NombreTables(TBase* ABase);
  // The tables of the class and its descendants in the base.
  static std::vector<TCustomTable*> ChercherTables(TypeClasseArticle AClasse, TBase* ABase);
  static TypeListeClassesArticle ClassesFilles(TypeClasseArticle AClasse, TBase* ABase);
  // Creates in the base the tables that earlier bases of its class had; nothing for a plain
  // TBase. Answers False.
  static Boolean CreerTables(TBase* ABase);
  static Boolean SupprimerTables(TBase* ABase);
  // The articles whose reference fields hold AReference, over every base (or ABase's only),
  // through the fields declared with its class or an ancestor as target (those of the transient
  // tables left out unless asked).
  static TListeArticles ChercherReferencants(const TypeReferenceArticle& AReference, const TFiltreArticle& AFiltre,
                                             TBase* ABase = nullptr, Boolean AIgnorerTransitoires = true);
  static TListeChampsPublies ConstruireListeChampsAjoutes(TypeClasseArticle AClasse);

  // The tree's checks; nil when it holds.
  static TRef<IErreur> Verifier();
  // The "referentiel" element: the nodes (restricted to those with an entry for ABase when
  // given), each with its own fields.
  static void SaveToXMLNode(TNoeudXml& AXMLNode, TypeSetGenreContenuExportXML AGenresContenu, TBase* ABase);

  // The node of the class, nil when undeclared (for the checks and their tests).
  static TNoeudReferentiel* TrouverNoeud(TypeClasseArticle AClasse);
  // 1 when A comes before B in the tree's order, -1 when after, 0 on one branch.
  static Integer ComparerOrdre(const TNoeudReferentiel* A, const TNoeudReferentiel* B);
};

}  // namespace qv
