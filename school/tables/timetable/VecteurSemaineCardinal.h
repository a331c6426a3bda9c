// One 32-bit unsigned value per week of the school year (weeks 1 to 52): per-week counts and
// per-week substitutions. The arithmetic wraps as unsigned values do and is limited to a set of
// weeks; the queries turn the vector back into week sets.
#pragma once

#include <array>

#include "core/base/Types.h"
#include "core/objets/Domaine.h"

namespace qv {

class TVecteurSemaineCardinal {
 public:
  enum TypeOperation : Byte { opAjouter, opSoustraire, opMultiplier, opMin, opMax };
  static constexpr Integer cPremiereSemaine = 1;
  static constexpr Integer cDerniereSemaine = 52;

  // Every week 0.
  TVecteurSemaineCardinal() = default;
  void Vider() { FTab.fill(0); }

  // Week ASemaine's value; 0 outside weeks 1 to 52.
  Cardinal Valeur(Integer ASemaine) const;
  Cardinal operator[](Integer ASemaine) const { return Valeur(ASemaine); }

  // Week by week with the other vector, over every week or the weeks of AIndices.
  void Ajouter(const TVecteurSemaineCardinal& ASource, const TypeDomaine& AIndices = DomaineAnneeComplete);
  void Soustraire(const TVecteurSemaineCardinal& ASource, const TypeDomaine& AIndices = DomaineAnneeComplete);
  void GarderMin(const TVecteurSemaineCardinal& ASource, const TypeDomaine& AIndices = DomaineAnneeComplete);
  void GarderMax(const TVecteurSemaineCardinal& ASource, const TypeDomaine& AIndices = DomaineAnneeComplete);
  // With one value, over every week or the weeks of AIndices.
  void Multiplier(Cardinal AVal) { OpererScalaire(opMultiplier, AVal, DomaineAnneeComplete); }
  void GarderMin(Cardinal AVal, const TypeDomaine& AIndices = DomaineAnneeComplete) { OpererScalaire(opMin, AVal, AIndices); }
  void GarderMax(Cardinal AVal, const TypeDomaine& AIndices = DomaineAnneeComplete) { OpererScalaire(opMax, AVal, AIndices); }

  // Applies AOperation with AValeurs[i] to week APremiereSemaine + i for i from 0 to ANombre
  // (both included) while the week is at most 52, each week only when AIndices holds it.
  // AValeurs holds at least ANombre + 1 values.
  void OpererVecteur(TypeOperation AOperation, const Cardinal* AValeurs, Integer APremiereSemaine,
                     const TypeDomaine& AIndices, Integer ANombre);
  // Applies AOperation with AValeur to every week of AFiltreIndices from APremiereSemaine on;
  // nothing for an empty filter.
  void OpererScalaire(TypeOperation AOperation, Cardinal AValeur, const TypeDomaine& AFiltreIndices,
                      Integer APremiereSemaine = cPremiereSemaine);

  void Incrementer(Integer AIndice, Cardinal AValeur);
  void Incrementer(const TypeDomaine& AIndices, Cardinal AValeur) { OpererScalaire(opAjouter, AValeur, AIndices); }
  void Decrementer(Integer AIndice, Cardinal AValeur);
  void Decrementer(const TypeDomaine& AIndices, Cardinal AValeur) { OpererScalaire(opSoustraire, AValeur, AIndices); }

  // Whether every week of AIndices holds the same value, given in AVal. An empty filter: true
  // and 0; a filter without any week 1 to 52 visited: false.
  bool ValeurHomogene(const TypeDomaine& AIndices, Cardinal& AVal) const;

  // The weeks whose value is strictly above / strictly below / equal to the value.
  TypeDomaine OuEstPlusGrand(Cardinal ASeuil) const;
  TypeDomaine OuEstPlusPetit(Cardinal ASeuil) const;
  TypeDomaine OuEstEgal(Cardinal AVal) const;
  // Week by week against the other vector's value.
  TypeDomaine OuEstPlusGrand(const TVecteurSemaineCardinal& ASeuils) const;
  TypeDomaine OuEstPlusPetit(const TVecteurSemaineCardinal& ASeuils) const;

  friend bool operator==(const TVecteurSemaineCardinal&, const TVecteurSemaineCardinal&) = default;

 private:
  static Cardinal Operer(TypeOperation AOperation, Cardinal A, Cardinal B);
  template <class TTest>
  TypeDomaine Ou(TTest&& ATest) const;

  // Index 0 unused: FTab[s] is week s.
  std::array<Cardinal, cDerniereSemaine + 1> FTab{};
};

}  // namespace qv
