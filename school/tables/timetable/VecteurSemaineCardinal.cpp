#include "school/tables/timetable/VecteurSemaineCardinal.h"

#include <algorithm>

namespace qv {

Cardinal TVecteurSemaineCardinal::Valeur(Integer ASemaine) const {
  return ASemaine >= cPremiereSemaine && ASemaine <= cDerniereSemaine ? FTab[static_cast<size_t>(ASemaine)] : 0;
}

Cardinal TVecteurSemaineCardinal::Operer(TypeOperation AOperation, Cardinal A, Cardinal B) {
  switch (AOperation) {
    case opAjouter: return A + B;
    case opSoustraire: return A - B;
    case opMultiplier: return A * B;
    case opMin: return std::min(A, B);
    case opMax: return std::max(A, B);
  }
  return A;
}

void TVecteurSemaineCardinal::OpererVecteur(TypeOperation AOperation, const Cardinal* AValeurs,
                                            Integer APremiereSemaine, const TypeDomaine& AIndices, Integer ANombre) {
  Integer S = APremiereSemaine;
  for (Integer I = 0; I <= ANombre && S <= cDerniereSemaine; ++I, ++S)
    if (AIndices.Contient(S)) FTab[static_cast<size_t>(S)] = Operer(AOperation, FTab[static_cast<size_t>(S)], AValeurs[I]);
}

void TVecteurSemaineCardinal::OpererScalaire(TypeOperation AOperation, Cardinal AValeur,
                                             const TypeDomaine& AFiltreIndices, Integer APremiereSemaine) {
  if (AFiltreIndices.EstVide()) return;
  for (Integer S = std::max(APremiereSemaine, cPremiereSemaine); S <= cDerniereSemaine; ++S)
    if (AFiltreIndices.Contient(S)) FTab[static_cast<size_t>(S)] = Operer(AOperation, FTab[static_cast<size_t>(S)], AValeur);
}

void TVecteurSemaineCardinal::Ajouter(const TVecteurSemaineCardinal& ASource, const TypeDomaine& AIndices) {
  OpererVecteur(opAjouter, &ASource.FTab[1], cPremiereSemaine, AIndices, cDerniereSemaine - 1);
}
void TVecteurSemaineCardinal::Soustraire(const TVecteurSemaineCardinal& ASource, const TypeDomaine& AIndices) {
  OpererVecteur(opSoustraire, &ASource.FTab[1], cPremiereSemaine, AIndices, cDerniereSemaine - 1);
}
void TVecteurSemaineCardinal::GarderMin(const TVecteurSemaineCardinal& ASource, const TypeDomaine& AIndices) {
  OpererVecteur(opMin, &ASource.FTab[1], cPremiereSemaine, AIndices, cDerniereSemaine - 1);
}
void TVecteurSemaineCardinal::GarderMax(const TVecteurSemaineCardinal& ASource, const TypeDomaine& AIndices) {
  OpererVecteur(opMax, &ASource.FTab[1], cPremiereSemaine, AIndices, cDerniereSemaine - 1);
}

void TVecteurSemaineCardinal::Incrementer(Integer AIndice, Cardinal AValeur) {
  if (AIndice >= cPremiereSemaine && AIndice <= cDerniereSemaine) FTab[static_cast<size_t>(AIndice)] += AValeur;
}
void TVecteurSemaineCardinal::Decrementer(Integer AIndice, Cardinal AValeur) {
  if (AIndice >= cPremiereSemaine && AIndice <= cDerniereSemaine) FTab[static_cast<size_t>(AIndice)] -= AValeur;
}

bool TVecteurSemaineCardinal::ValeurHomogene(const TypeDomaine& AIndices, Cardinal& AVal) const {
  AVal = 0;
  if (AIndices.EstVide()) return true;
  bool Visite = false;
  for (Integer S = cPremiereSemaine; S <= cDerniereSemaine; ++S) {
    if (!AIndices.Contient(S)) continue;
    if (!Visite) {
      AVal = FTab[static_cast<size_t>(S)];
      Visite = true;
    } else if (FTab[static_cast<size_t>(S)] != AVal) {
      return false;
    }
  }
  return Visite;
}

template <class TTest>
TypeDomaine TVecteurSemaineCardinal::Ou(TTest&& ATest) const {
  TypeDomaine R;
  for (Integer S = cPremiereSemaine; S <= cDerniereSemaine; ++S)
    if (ATest(S, FTab[static_cast<size_t>(S)])) R.Inclure(S);
  return R;
}

TypeDomaine TVecteurSemaineCardinal::OuEstPlusGrand(Cardinal ASeuil) const {
  return Ou([&](Integer, Cardinal V) { return V > ASeuil; });
}
TypeDomaine TVecteurSemaineCardinal::OuEstPlusPetit(Cardinal ASeuil) const {
  return Ou([&](Integer, Cardinal V) { return V < ASeuil; });
}
TypeDomaine TVecteurSemaineCardinal::OuEstEgal(Cardinal AVal) const {
  return Ou([&](Integer, Cardinal V) { return V == AVal; });
}
TypeDomaine TVecteurSemaineCardinal::OuEstPlusGrand(const TVecteurSemaineCardinal& ASeuils) const {
  return Ou([&](Integer S, Cardinal V) { return V > ASeuils.Valeur(S); });
}
TypeDomaine TVecteurSemaineCardinal::OuEstPlusPetit(const TVecteurSemaineCardinal& ASeuils) const {
  return Ou([&](Integer S, Cardinal V) { return V < ASeuils.Valeur(S); });
}

}  // namespace qv
