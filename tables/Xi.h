// The typed tables: TXi<T> is a table of T records, T declared with QV_CHAMPS_T and
// QV_ENREGISTREMENT (core/Enregistrement.h) or any value-initialisable, copyable record type.
//
//   #define QV_CHAMPS_TypeLieu(C) C(Cardinal, Ident) C(String, Libelle)
//   QV_ENREGISTREMENT(TypeLieu)
//   TXi<TypeLieu> LLieux;
//   const Cardinal N = LLieux.Creer(TypeLieu{0, u"Lyon"});
//
// The record descriptor of the table is what C++ gives for T: copy assignment, move,
// value-initialisation and destructor.
#pragma once

#include <string>

#include "core/Unicode.h"
#include "tables/XiObj.h"

namespace qv {

template <class T>
class TXi : public TXi_ {
 public:
  using TEnregistrement = T;
  using TArticleXi = TArticle<T>;

  TXi() : TXi_(TArticle<T>::Descripteur()) {}

  using TXi_::Creer;
  using TXi_::Modifier;

  Cardinal Creer(const T& AEnregistrement) { return Creer(static_cast<const void*>(&AEnregistrement)); }
  bool Modifier(Cardinal ANumero, const T& AEnregistrement) {
    return Modifier(ANumero, static_cast<const void*>(&AEnregistrement));
  }
  // Reads article ANumero; raises EExceptionArticleInexistant when it does not exist.
  void Lire(Cardinal ANumero, T& AEnregistrement) const {
    if (!ArticleExiste(ANumero)) throw EExceptionArticleInexistant(this, ANumero);
    LireArticle(ANumero, &AEnregistrement);
  }
  T Lire(Cardinal ANumero) const {
    T L;
    Lire(ANumero, L);
    return L;
  }
  // Reads article ANumero when it exists (the record is reset otherwise).
  bool LireSiExiste(Cardinal ANumero, T& AEnregistrement) const { return LireArticle(ANumero, &AEnregistrement); }

  const TArticle<T>* GetArticle(Cardinal ANumero, TypeModeGetArticle AMode) const {
    return static_cast<const TArticle<T>*>(TXi_::GetArticle(ANumero, AMode));
  }

  // Resets a record to the table's default values: finalised and zeroed here; tables override
  // it to set their defaults.
  virtual void InitialiserContenu(T& AEnregistrement) { AEnregistrement = T{}; }
  void ReinitialiserContenu(void* AEnregistrement) override { InitialiserContenu(*static_cast<T*>(AEnregistrement)); }

  T* AllouerBufferTemporaire() { return static_cast<T*>(TXi_::AllouerBufferTemporaire()); }

  static const TClasse& Classe() {
    static const TClasse LClasse(NomClasseTypee().c_str(), &TXi_::Classe(), nullptr, nullptr);
    return LClasse;
  }
  const TClasse& ClasseObjet() const override { return Classe(); }

 private:
  static std::string NomClasseTypee() {
    const TInfoType* LInfo = TArticle<T>::Descripteur().FInfoType;
    return "TXi<" + (LInfo ? StringVersUtf8(LInfo->FNom) : std::string("?")) + ">";
  }
};

}  // namespace qv
