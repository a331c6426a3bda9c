// The two shapes of the tables that hold the timetable product's data for one import, the
// families their schemas name:
//
//   TXiClientServeurKrT<T>: the record begins with Ident, the product's identifier of the row,
//   under a unique index (NumeroDeIdent, IdentDeNumero);
//   TXiSimpleKrT<T>: no identifier management, the indexes of the table alone.
//
// In both, a row keeps the identifiers it is given: the creation (Creer, and the current
// article's CreerEtAcceder) neither renumbers Ident nor checks references (these tables declare
// none); a row that would duplicate a unique key is refused, its creation answering 0 (a change,
// false) and the table unchanged. Nothing is raised.
#pragma once

#include "tables/Xi.h"

namespace qv {

template <class T, Integer AModeIdent>
class TXiTableKrT_ : public TXiClientServeur<T> {
 public:
  TXiTableKrT_() : TXiClientServeur<T>(AModeIdent) {}

  using TXiClientServeur<T>::Creer;
  // The row as given; 0 when an index refuses it.
  Cardinal Creer(const void* AEnregistrement) override { return this->CreerEnMemoire(AEnregistrement); }
  Cardinal Creer(const T& AEnregistrement) { return this->CreerEnMemoire(&AEnregistrement); }
  Cardinal Creer(T& AEnregistrement) { return this->CreerEnMemoire(&AEnregistrement); }
  using TXiClientServeur<T>::Modifier;
  // The same for a change: false when an index refuses it, the row unchanged.
  bool Modifier(Cardinal ANumero, const void* AEnregistrement) override {
    return this->ModifierEnMemoire(ANumero, AEnregistrement);
  }
  bool Modifier(Cardinal ANumero, const T& AEnregistrement) { return this->ModifierEnMemoire(ANumero, &AEnregistrement); }
  bool Modifier(Cardinal ANumero, T& AEnregistrement) { return this->ModifierEnMemoire(ANumero, &AEnregistrement); }
};

template <class T>
class TXiClientServeurKrT : public TXiTableKrT_<T, 1> {
 public:
  TXiClientServeurKrT() = default;

  static const TClasse& Classe() {
    static const TClasse LClasse(("TXiClientServeurKrT<" + TXiClientServeurKrT::NomType() + ">").c_str(),
                                 &TXiClientServeur<T>::Classe(), nullptr, nullptr);
    return LClasse;
  }
  const TClasse& ClasseObjet() const override { return Classe(); }
};

template <class T>
class TXiSimpleKrT : public TXiTableKrT_<T, 0> {
 public:
  TXiSimpleKrT() = default;

  static const TClasse& Classe() {
    static const TClasse LClasse(("TXiSimpleKrT<" + TXiSimpleKrT::NomType() + ">").c_str(), &TXiClientServeur<T>::Classe(),
                                 nullptr, nullptr);
    return LClasse;
  }
  const TClasse& ClasseObjet() const override { return Classe(); }
};

}  // namespace qv
