// The comparators of two whole bases: one table comparator per table class, with the names of
// the fields that take part in no comparison and of those that describe an article, declared per
// table class by each level of base comparator (each level adds to what its parent declares).
// TComparateurBasesImportDastrel, over a teacher-edition base and the served base, owns the
// reference translator its table comparators share.
#pragma once

#include <map>
#include <memory>

#include "core/base/EnsembleString.h"
#include "imports/bases/dastrel/ComparateurTableXi.h"
#include "tables/BaseXi.h"

namespace qv {

// Field-name sets per table class, and one that applies to every table. Names are compared
// exactly (case matters).
class TDictionnaireChampsTables {
 public:
  // A second set for one class raises.
  void SetListeChamps(const TClasse& AClasse, TTableauOuvert<String> AChamps);
  // Replaces the all-tables set.
  void SetChampsToutesTables(TTableauOuvert<String> AChamps);
  // The class's set (empty when none) joined to the all-tables set.
  TypeEnsembleString GetChamps(const TClasse& AClasse) const;

 private:
  std::map<const TClasse*, TypeEnsembleString> FDictionnaire;
  TypeEnsembleString FChampsToutesTables;
};

class TComparateurBases {
 public:
  // Creates the comparator and runs its declarations, then its comparators' creation.
  template <class T>
  static std::unique_ptr<T> Creer(TBaseXi* ABaseXiSrc, TBaseXi* ABaseXiDest) {
    std::unique_ptr<T> R(new T(ABaseXiSrc, ABaseXiDest));
    R->Construire();
    return R;
  }
  virtual ~TComparateurBases();
  TComparateurBases(const TComparateurBases&) = delete;
  TComparateurBases& operator=(const TComparateurBases&) = delete;

  TypeEnsembleString GetChampsNonCompares(const TClasse& AClass) const { return FDictionnaireChampsNonCompares.GetChamps(AClass); }
  TypeEnsembleString GetChampsAAfficher(const TClasse& AClass) const { return FDictionnaireChampsAAfficher.GetChamps(AClass); }
  // The comparator of a table class; none when none.
  TComparateurTableXi* GetComparateur(const TClasse& AClass) const { return FAssociationClasseComparateur.Trouver(AClass); }
  TAssociationClasseComparateur& Association() noexcept { return FAssociationClasseComparateur; }
  // The translator the table comparators share (two-way checking: a destination number is
  // paired with one source number only).
  TTranslateurReference& TranslateurReferences() noexcept { return *FTranslateurReferences; }

 protected:
  TComparateurBases(TBaseXi* ABaseXiSrc, TBaseXi* ABaseXiDest) : FBaseXiSrc(ABaseXiSrc), FBaseXiDest(ABaseXiDest) {}
  void Construire();

  virtual void DeclarerChampsAAfficher();
  virtual void DeclarerChampsNonCompares();
  // The source base's table of each position with the destination base's table of that
  // position, under the source table's class.
  virtual void CreerComparateursTables();

  TBaseXi* FBaseXiSrc;
  TBaseXi* FBaseXiDest;
  TAssociationClasseComparateur FAssociationClasseComparateur;
  TDictionnaireChampsTables FDictionnaireChampsNonCompares;
  TDictionnaireChampsTables FDictionnaireChampsAAfficher;
  std::unique_ptr<TTranslateurReference> FTranslateurReferences;
};

class TComparateurBasesDor : public TComparateurBases {
 protected:
  using TComparateurBases::TComparateurBases;
  void DeclarerChampsAAfficher() override;
  void DeclarerChampsNonCompares() override;
  friend class TComparateurBases;
};

class TComparateurBasesVLT : public TComparateurBasesDor {
 protected:
  using TComparateurBasesDor::TComparateurBasesDor;
  void DeclarerChampsAAfficher() override;
  void DeclarerChampsNonCompares() override;
  friend class TComparateurBases;
};

class TComparateurBasesImportDastrel : public TComparateurBasesVLT {
 public:
  TComparateurTableXiImportDastrel* GetComparateur(const TClasse& AClass) const {
    return static_cast<TComparateurTableXiImportDastrel*>(TComparateurBases::GetComparateur(AClass));
  }
 protected:
  using TComparateurBasesVLT::TComparateurBasesVLT;
  // One comparator for every table of the source base whose class has a table in both bases,
  // over the shared translator.
  void CreerComparateursTables() override;
  friend class TComparateurBases;
};

}  // namespace qv
