// The staging table with indexes (TTable): uniqueness rules, ordered search and walks, and
// deletion through the declared cascades.
//
// Index 0 ("Index0", no key) orders the articles by number; the article class adds its own
// indexes when the table is built, and indexes added later are additional ones, which alone may
// be removed (their number is then left empty). An index orders the external indices of its
// table by key (field, direction, comparison mode triples), equal keys by index. A unique index
// refuses a second equal key (ruiCleUniqueSiNonNulle accepts any number of null keys); an index
// without rule sorts lazily, when its order is first asked. While the table is EI_EnChargement,
// writes skip the duplicate check and every index defers its sorting: going back to EI_Valide
// then sorts, and fails with code -5 when a unique index meets a duplicate.
//
// Writing an article computes the fields that change; nothing is written when none does. The
// references to other bases are refused before anything is written (EReferencementExterne).
// Deleting an article first handles the articles whose reference fields point at it, by their
// fields' rules: RSR_Suppression deletes them (the first failure refuses the deletion, what
// was done before it staying done), RSR_ValeurParDefaut points them at the class's default
// article (null when none), RSR_SuppressionInterdite leaves them.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "imports/national/kernel/Referentiel.h"
#include "imports/national/kernel/Table.h"

namespace qv {

class TTable;

struct TPartieCle {
  Integer Champ;
  TypeDirectionTri Direction;
  Integer Mode;
};

class TIndex {
 public:
  // AChamps read as (field number, direction, mode) triples; an incomplete last triple is
  // ignored; a field number outside the table raises ERangeError. The table's articles are
  // taken at once (sorted at once under a uniqueness rule).
  TIndex(const String& ANom, TypeRegleUniciteIndex ARegle, const std::vector<Integer>& AChamps, TTable* ATable);

  const String& Nom() const { return FNom; }
  TypeRegleUniciteIndex Regle() const { return FRegleUnicite; }
  const std::vector<TPartieCle>& Cle() const { return FCle; }
  TypeEtatInstance Etat() const { return FEtat; }

  // Whether the index left the state: a unique index leaving EI_EnChargement must sort.
  void SetEtat(TypeEtatInstance AEtat);
  Boolean Trier();
  Boolean Inserer(Integer AIndice, const TypeNumerosChamp& AChamps, Boolean AForcer, Boolean ANouveau);
  void Retirer(Integer AIndice, const TypeNumerosChamp& AChamps, Boolean ASuppression);
  // The key of AArticle (usually of another table of the class) searched: its position (from 1)
  // and rrExact, the first greater key and rrSuivant, or rrPasTrouve and 2147483647.
  TypeResultatRecherche ChercherArticle(const TypeReferenceArticle& AArticle, Integer& APosition, Boolean& ACleEgale);
  Boolean EstDoublon(const TypeReferenceArticle& AArticle, const TypeNumerosChamp& AChamps);
  Integer Nombre();
  // The external index at a position from 1; 2147483647 outside.
  Integer IndiceParPosition(Integer APosition);
  std::vector<Integer> Indices();
  // The order and the waiting articles of an index of a table of the same class.
  void CopierOrdre(const TIndex& AIndex) {
    FArticlesTries = AIndex.FArticlesTries;
    FArticlesATrier = AIndex.FArticlesATrier;
  }
  void SaveToXMLNode(TNoeudXml& ANoeud, TypeSetGenreContenuExportXML AGenreContenu, TNoeudXml& ANoeudCree);

 private:
  TypeResultatComparaison ComparerArticle(const TypeReferenceArticle& AArticle, Integer AIndice);
  Boolean CleNulle(const TypeReferenceArticle& AArticle);
  void Localiser(Integer AIndice, Integer& APosition, Boolean& ACleEgale, Boolean& ATrouve);
  Boolean Concerne(const TypeNumerosChamp& AChamps) const { return (AChamps & FChampsConcernes).any(); }

  String FNom;
  TTable* FTable;
  TypeRegleUniciteIndex FRegleUnicite;
  std::vector<TPartieCle> FCle;
  TypeNumerosChamp FChampsConcernes;
  std::vector<Integer> FArticlesTries;  // external indices in key order
  std::set<Integer> FArticlesATrier;    // waiting to be placed
  TypeEtatInstance FEtat = EI_Valide;
};

// The visitor of a list walk: the position and the article; True stops the walk.
using TTraiterArticle = std::function<Boolean(Integer APosition, const TypeReferenceArticle& AArticle)>;

// Walks the list from its start, the entries appended meanwhile too: an entry whose article is
// gone is dropped before or after its visit. The result is the last visit's (False on an empty
// list).
Boolean ParcourirListe(TListeArticles& AListe, const TTraiterArticle& ATraiter);

class TTable : public TCustomTable {
  QV_CLASSE(TTable)
 public:
  TTable(TypeClasseArticle AClasseArticle, Boolean ADeclarerIndex, TBase* ABase);
  ~TTable() override;

  String GetMessageErreur() const override;
  TypeEtatInstance Etat() const { return FEtat; }
  Integer NombreIndex() const { return static_cast<Integer>(FIndex.size()); }
  Integer NombreIndexDeclares() const { return FNombreIndexDeclares; }
  // Nil for a removed index; ERangeError outside the list.
  TIndex* GetIndex(Integer ANumero) const;

  // The new index's number; 2147483647 when it could not be built.
  Integer AjouterIndex(const String& ANom, const std::vector<Integer>& AChamps, TypeRegleUniciteIndex ARegle);
  void SupprimerIndex(Integer ANumero);
  void SetEtat(TypeEtatInstance AEtat);

  Boolean AssignerArticle(const TypeReferenceArticle& AArticle, Integer& AIndice) override;
  // A new article with AArticle's values: its number, 2147483647 when refused.
  Integer AjouterArticle(const TypeReferenceArticle& AArticle);
  // A transient article is first unbound from its original, then bound to the new article.
  Integer AjouterArticle(TArticle* AArticle);
  Boolean SupprimerArticle(Integer AIndiceExterne) override;
  // AMode 1: a new transient article bound to article ANumero, with a copy of its values;
  // otherwise the table's own article object. Nil for a number that is not allocated.
  TRef<TArticle> GetArticle(Integer ANumero, Integer AMode);
  // The article at a position (from 1) of an index; nil with code -1 past the end, -4 for a
  // removed index.
  TRef<TArticle> GetArticleParPosition(Integer AIndex, Integer APosition, Integer AMode);

  Integer Chercher(const TypeReferenceArticle& AArticle, Integer AIndex, TypeResultatRecherche& AResultat);
  Integer ChercherPosition(const TypeReferenceArticle& AArticle, Integer AIndex);
  Integer NumeroParPosition(Integer APosition, Integer AIndex);
  void ListeArticles(Integer AIndex, TListeArticles& AListe);
  Boolean Parcourir(Integer AIndex, const TTraiterArticle& ATraiter);
  // The reference rules of every article, in number order: AErreur nil when all hold, else
  // "Erreur Verification Articles" over each article's error.
  void Verifier(TRef<IErreur>& AErreur);
  // The "table" element (attribute "classe"); with gceSchema the declared indexes but index 0.
  void SaveToXMLNode(TNoeudXml& ANoeud, TypeSetGenreContenuExportXML AGenreContenu, TNoeudXml& ANoeudCree) override;
  // The inherited copy, then each declared index takes the order of ATable's.
  void Assign(TCustomTable* ATable) override;

 protected:
  Boolean TesterReferencants(Integer AIndiceExterne);

 private:
  void DeclarerIndex();
  // The index of that number, or nil with code -4 (ERangeError outside the list).
  TIndex* IndexExistant(Integer ANumero);

  std::vector<std::unique_ptr<TIndex>> FIndex;
  TypeEtatInstance FEtat = EI_Valide;
  Integer FNombreIndexDeclares = 0;
};

}  // namespace qv
