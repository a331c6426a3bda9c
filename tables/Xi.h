// The typed tables. TXi<T> is a plain table of T records with a current article; the tables of
// the school base and of the users base are client/server tables, TXiClientServeur<T>
// (tables/XiCS.h). T is declared with QV_CHAMPS_T and QV_ENREGISTREMENT (core/objets/Enregistrement.h)
// or is any value-initialisable, copyable record type.
//
//   #define QV_CHAMPS_TypeLieu(C) C(Cardinal, Ident) C(String, Libelle)
//   QV_ENREGISTREMENT(TypeLieu)
//
//   class TXiLieux : public TXiClientServeur<TypeLieu> {
//     QV_CLASSE(TXiLieux)
//    public:
//     TXiLieux() { FIndexLibelle = CreerIndex(true, {u"Libelle"}); }
//     TIndexComparaison<TypeLieu>* FIndexLibelle;
//   };
//
// The record descriptor of the table is what C++ gives for T: copy assignment, move,
// value-initialisation and destructor. Indexes are declared in the table's constructor, before
// any article exists (tables/IndexXi.h).
//
// Operations that the design makes virtual and calls from a constructor (the factory of the
// current-article manager, the ident mode) are, in C++, the typed table's constructor's own
// steps: the manager is always a TGestionCourant<T>, and the ident mode is a constructor
// argument of TXiClientServeur<T>.
#pragma once

#include <string>

#include "core/base/Unicode.h"
#include "tables/IndexXi.h"
#include "tables/XiCS.h"
#include "tables/XiCourant.h"
#include "tables/XiObj.h"

namespace qv {

// What the typed tables share, over a table class TBase (TXiCourant or TXiClientServeur_).
template <class T, class TBase>
class TXiTypee : public TBase {
 public:
  using TEnregistrement = T;
  using TArticleXi = TArticle<T>;

  template <class... TArguments>
  explicit TXiTypee(TArguments&&... AArguments) : TBase(TArticle<T>::Descripteur(), std::forward<TArguments>(AArguments)...) {
    this->DefinirGestionCourant(std::make_unique<TGestionCourant<T>>(this));
  }

  using TBase::Creer;
  using TBase::Modifier;

  bool Modifier(Cardinal ANumero, const T& AEnregistrement) {
    return this->Modifier(ANumero, static_cast<const void*>(&AEnregistrement));
  }
  // Reads article ANumero; raises EExceptionArticleInexistant when it does not exist.
  void Lire(Cardinal ANumero, T& AEnregistrement) const {
    if (!this->ArticleExiste(ANumero)) throw EExceptionArticleInexistant(this, ANumero);
    this->LireArticle(ANumero, &AEnregistrement);
  }
  T Lire(Cardinal ANumero) const {
    T L;
    Lire(ANumero, L);
    return L;
  }
  // Reads article ANumero when it exists (the record is reset otherwise).
  bool LireSiExiste(Cardinal ANumero, T& AEnregistrement) const { return this->LireArticle(ANumero, &AEnregistrement); }

  const TArticle<T>* GetArticle(Cardinal ANumero, TypeModeGetArticle AMode) const {
    return static_cast<const TArticle<T>*>(TXi_::GetArticle(ANumero, AMode));
  }

  // Resets a record to the table's default values: finalised and zeroed here; tables override
  // it to set their defaults.
  virtual void InitialiserContenu(T& AEnregistrement) { AEnregistrement = T{}; }
  void ReinitialiserContenu(void* AEnregistrement) override { InitialiserContenu(*static_cast<T*>(AEnregistrement)); }

  T* AllouerBufferTemporaire() { return static_cast<T*>(TXi_::AllouerBufferTemporaire()); }

  // The current article.
  TGestionCourant<T>& Courant() const { return static_cast<TGestionCourant<T>&>(*this->GetGestionCourant()); }

  // The first article of the index whose AN leading key fields equal the key's; 0 when none.
  Cardinal NumeroDeCle(TIndexComparaison_* AIndex, const T& ACle, Integer AN = 0) const {
    return AIndex->NumeroDeCle(&ACle, AN);
  }

  // Index declarations (tables/IndexXi.h), made in the table's constructor; the table owns its
  // indexes. A comparison index over the named fields (a leading '!' sorts that field
  // descending); an unknown field or a field without comparer raises
  // EExceptionErreurCreationIndex and no index is made.
  TIndexComparaison<T>* CreerIndex(bool AUnique, TTableauOuvert<String> AChamps) {
    return new TIndexComparaison<T>(this, nullptr, ModeDeclare(AUnique), nullptr,
                                    TComparateurChamps::CreerDepuisChamps(AChamps, *this->GetInfosChamps()));
  }
  // An index ordered by a comparison of the table's own (any callable (const T& A, const T& B,
  // Integer ALevel) -> Integer), without key fields.
  template <class TComparaison>
  TIndexComparaison<T>* CreerIndexAvecComparaison(bool AUnique, TComparaison AComparaison) {
    TFonctionComparaison LFonction = [C = std::move(AComparaison)](const void* A, const void* B, Integer N) {
      return static_cast<Integer>(C(*static_cast<const T*>(A), *static_cast<const T*>(B), N));
    };
    return new TIndexComparaison<T>(this, nullptr, ModeDeclare(AUnique), nullptr, std::move(LFonction),
                                    std::vector<const TInfoChamp*>{});
  }

 protected:
  static TFonctionModeIndexation ModeDeclare(bool AUnique) {
    return AUnique ? &TAuxDeclIndex::DeclIndexUnique : &TAuxDeclIndex::DeclIndexNonUnique;
  }
  static std::string NomType() {
    const TInfoType* LInfo = TArticle<T>::Descripteur().FInfoType;
    return LInfo ? StringVersUtf8(LInfo->FNom) : std::string("?");
  }
};

template <class T>
class TXi : public TXiTypee<T, TXiCourant> {
 public:
  TXi() = default;

  using TXiTypee<T, TXiCourant>::Creer;
  Cardinal Creer(const T& AEnregistrement) { return this->Creer(static_cast<const void*>(&AEnregistrement)); }

  // A comparison index restricted by a Boolean field: the articles whose field is true (false
  // with a leading '!') are indexed, the others are not; an empty name gives the unfiltered
  // index.
  TIndexComparaison<T>* CreerIndexFiltre(bool AUnique, TTableauOuvert<String> AChamps, StringView AChampFiltre) {
    if (AChampFiltre.empty()) return this->CreerIndex(AUnique, AChamps);
    const bool LSurFaux = AChampFiltre.front() == u'!';
    if (LSurFaux) AChampFiltre.remove_prefix(1);
    auto LFiltre = detail::CreerFiltreChampBool(*this->GetInfosChamps(), AChampFiltre,
                                                AUnique ? modeUnique : modeNonUnique, LSurFaux);
    auto LComparateur = TComparateurChamps::CreerDepuisChamps(AChamps, *this->GetInfosChamps());
    void* LDonnees = LFiltre.get();
    return new TIndexComparaison<T>(this, std::move(LFiltre), &TFiltreChampBool::Mode, LDonnees, std::move(LComparateur));
  }

  static const TClasse& Classe() {
    static const TClasse LClasse(("TXi<" + TXi::NomType() + ">").c_str(), &TXiCourant::Classe(), nullptr, nullptr);
    return LClasse;
  }
  const TClasse& ClasseObjet() const override { return Classe(); }
};

template <class T>
class TXiClientServeur : public TXiTypee<T, TXiClientServeur_> {
 public:
  // AModeIdent: 0 no ident index, 1 a unique one (the default), 2 a non-unique one.
  explicit TXiClientServeur(Integer AModeIdent = 1) : TXiTypee<T, TXiClientServeur_>(AModeIdent) { this->InitialiserIdent(); }

  using TXiTypee<T, TXiClientServeur_>::Creer;
  // The checked creation: the ident given is written into the caller's record.
  Cardinal Creer(T& AEnregistrement) { return this->CreerVerifie(&AEnregistrement); }
  Cardinal Creer(const T& AEnregistrement) {
    T L = AEnregistrement;
    return this->CreerVerifie(&L);
  }
  using TXiTypee<T, TXiClientServeur_>::Modifier;
  // The checked change: a stored table copies the stored article back into the caller's record
  // (a temporary is changed on a copy).
  bool Modifier(Cardinal ANumero, T& AEnregistrement) { return this->ModifierVerifie(ANumero, &AEnregistrement); }

  static const TClasse& Classe() {
    static const TClasse LClasse(("TXiClientServeur<" + TXiClientServeur::NomType() + ">").c_str(),
                                 &TXiClientServeur_::Classe(), FabriqueVirtuelle<TXiClientServeur>(), nullptr);
    return LClasse;
  }
  const TClasse& ClasseObjet() const override { return Classe(); }

 protected:
  void CreerIndexIdent(bool AUnique) override {
    this->DefinirIndexIdent(this->CreerIndex(AUnique, {this->ChampIdent()->FNomChamp}));
  }
};

}  // namespace qv
