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
// Every typed table carries, for its record type, the generic members that the table units of
// the school and users bases call (TXiTypee below): reads of articles, searches by key, lookups
// by a filtered key or ignoring case and accents (tables/TableDor.h), traversals, and the index
// declarations; the client/server tables add the unchecked creation and change through which
// the stored tables load.
//
// Operations that the design makes virtual and calls from a constructor (the factory of the
// current-article manager, the ident mode) are, in C++, the typed table's constructor's own
// steps: the manager is always a TGestionCourant<T>, and the ident mode is a constructor
// argument of TXiClientServeur<T>.
#pragma once

#include <string>
#include <type_traits>

#include "core/base/Unicode.h"
#include "tables/IndexXi.h"
#include "tables/TableDor.h"
#include "tables/XiCS.h"
#include "tables/XiCourant.h"
#include "tables/XiObj.h"

namespace qv {

// What the typed tables share, over a table class TBase (TXiCourant or TXiClientServeur_): the
// generic members of every table unit, for the record type T.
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
  using TBase::LireArticle;

  bool Modifier(Cardinal ANumero, const T& AEnregistrement) {
    return this->Modifier(ANumero, static_cast<const void*>(&AEnregistrement));
  }

  // Reads.
  const TArticle<T>* GetArticle(Cardinal ANumero, TypeModeGetArticle AMode) const {
    return static_cast<const TArticle<T>*>(TXi_::GetArticle(ANumero, AMode));
  }
  // The article object (none when the number does not exist), and whether it exists.
  bool ChercherArticle(Cardinal ANumero, const TArticle<T>*& AArticle) const {
    AArticle = GetArticle(ANumero, gaNil);
    return AArticle != nullptr;
  }
  // The record receives the article's content, or the table's empty article's (every field zero
  // or empty) when the number does not exist; true when it exists.
  bool LireArticle(Cardinal ANumero, T& AEnregistrement) const {
    return TBase::LireArticle(ANumero, static_cast<void*>(&AEnregistrement));
  }
  // The same, raising EExceptionArticleInexistant (the record unchanged) when it does not exist.
  void LireArticleExistant(Cardinal ANumero, T& AEnregistrement) const {
    if (!this->ArticleExiste(ANumero)) throw EExceptionArticleInexistant(this, ANumero);
    LireArticle(ANumero, AEnregistrement);
  }
  // The same reads under their short names.
  void Lire(Cardinal ANumero, T& AEnregistrement) const { LireArticleExistant(ANumero, AEnregistrement); }
  T Lire(Cardinal ANumero) const {
    T L;
    LireArticleExistant(ANumero, L);
    return L;
  }
  bool LireSiExiste(Cardinal ANumero, T& AEnregistrement) const { return LireArticle(ANumero, AEnregistrement); }

  // Resets a record to the table's default values: finalised and zeroed here; tables override
  // it to set their defaults (the design's InitialiserArticle).
  virtual void InitialiserContenu(T& AEnregistrement) { AEnregistrement = T{}; }
  void ReinitialiserContenu(void* AEnregistrement) override { InitialiserContenu(*static_cast<T*>(AEnregistrement)); }
  // The defaults of a record about to be filled from a stored one: InitialiserContenu's.
  virtual void InitialiserContenuLu(T& AEnregistrement) { InitialiserContenu(AEnregistrement); }
  void ReinitialiserContenuLu(void* AEnregistrement) override { InitialiserContenuLu(*static_cast<T*>(AEnregistrement)); }

  T* AllouerBufferTemporaire() { return static_cast<T*>(TXi_::AllouerBufferTemporaire()); }

  // The current article.
  TGestionCourant<T>& Courant() const { return static_cast<TGestionCourant<T>&>(*this->GetGestionCourant()); }

  // Searches by key: the key is a record of the table whose leading key fields of the index are
  // filled; AN is how many of them are compared (0: all).
  // The first article with an equal key; 0 when none.
  Cardinal NumeroDeCle(TIndexComparaison_* AIndex, const T& ACle, Integer AN = 0) const {
    return AIndex->NumeroDeCle(&ACle, AN);
  }
  // Every article with an equal key, in index order.
  TCardinalDynArray ListeNumerosDeCle(TIndexComparaison_* AIndex, const T& ACle, Integer AN = 0) const {
    return AIndex->ListeNumerosDeCle(&ACle, AN);
  }
  // The first article whose field, the first key field of the index, equals AValeur; 0 when none.
  template <class V>
  Cardinal NumeroDeChamp(TIndexComparaison_* AIndex, V T::*AChamp, const V& AValeur) const {
    T LCle{};
    LCle.*AChamp = AValeur;
    return NumeroDeCle(AIndex, LCle, 1);
  }
  // The articles whose field, the first key field of the index, equals AValeur, in index order.
  template <class V>
  TCardinalDynArray ListeNumerosDeChamp(TIndexComparaison_* AIndex, V T::*AChamp, const V& AValeur) const {
    T LCle{};
    LCle.*AChamp = AValeur;
    return ListeNumerosDeCle(AIndex, LCle, 1);
  }
  // NumeroDeCle, and the article found read into the key record (unchanged when none).
  Cardinal ChercherEtLireDeCle(TIndexComparaison_* AIndex, T& ACle, Integer AN = 0) const {
    const Cardinal LNumero = NumeroDeCle(AIndex, ACle, AN);
    if (LNumero != 0) LireArticle(LNumero, ACle);
    return LNumero;
  }
  // A lookup by the key of a filtered index: 0 at once when the index's filter leaves the key
  // record out (no indexed article can then be the one searched), else NumeroDeCle.
  Cardinal NumeroDeCleFiltree(TIndexComparaison_* AIndex, const T& ACle, Integer AN = 0) const {
    if (AIndex->ModeIndexation(&ACle) == modeNonIndexe) return 0;
    return NumeroDeCle(AIndex, ACle, AN);
  }
  // A lookup ignoring case and accents (tables/TableDor.h): the key holds the searched texts
  // reduced by NomReduit; the first article at or after it on AN key fields is the answer when
  // AEgal(its record) holds, else 0 (no further article is looked at).
  template <class TEgal>
  Cardinal ChercherSansCasseNiAccents(TIndexComparaison_* AIndex, const T& ACle, Integer AN, TEgal&& AEgal) const {
    TypeParcoursXi LParcours;
    InitialiserParcoursSurCle(AIndex, ACle, AN, LParcours);
    if (!Suivant(LParcours)) return 0;
    return AEgal(ArticleParcours(LParcours)->FContenu) ? LParcours.FNumero : 0;
  }
  // The same on one text field, the first key field of the index: the article whose trimmed text
  // equals the trimmed ATexte ignoring case and accents.
  Cardinal ChercherTexteSansCasseNiAccents(TIndexComparaison_* AIndex, String T::*AChamp, StringView ATexte) const {
    T LCle{};
    LCle.*AChamp = NomReduit(ATexte);
    return ChercherSansCasseNiAccents(AIndex, LCle, 1, [&](const T& A) {
      return !ChainesDifferentesSansCasseNiAccents(A.*AChamp, ATexte);
    });
  }

  // Traversals: a first Suivant yields the starting article; each step makes the article reached
  // the traversal's current one.
  // The whole table in number order.
  void InitialiserParcours(TypeParcoursXi& AParcours) const { AParcours.Initialiser(this->IndexCreation()); }
  // The index from its first rank.
  void InitialiserParcoursIndex(TIndexXi* AIndex, TypeParcoursXi& AParcours) const { AParcours.Initialiser(AIndex); }
  // The index from the first key not lower than the key's on AN key fields; whether an equal key
  // exists.
  bool InitialiserParcoursSurCle(TIndexComparaison_* AIndex, const T& ACle, Integer AN, TypeParcoursXi& AParcours) const {
    return AParcours.InitialiserSurCle(AIndex, &ACle, AN);
  }
  // False at the end.
  bool Suivant(TypeParcoursXi& AParcours) const { return AParcours.Suivant(); }
  // The same, copying the article's content into the record.
  bool SuivantEtLire(TypeParcoursXi& AParcours, T& AEnregistrement) const {
    return AParcours.SuivantEtLire(&AEnregistrement);
  }
  // The traversal's current article object (none before the first step and after the last).
  static const TArticle<T>* ArticleParcours(const TypeParcoursXi& AParcours) noexcept {
    return static_cast<const TArticle<T>*>(AParcours.FArticle);
  }

  // Index declarations (tables/IndexXi.h), made in the table's constructor; the table owns its
  // indexes. A comparison index over the named fields (a dotted path names a field of a nested
  // record; a leading '!' sorts that field descending); an unknown field or a field without
  // comparer raises EExceptionErreurCreationIndex and no index is made.
  TIndexComparaison<T>* CreerIndex(bool AUnique, TTableauOuvert<String> AChamps) {
    return new TIndexComparaison<T>(this, nullptr, ModeDeclare(AUnique), nullptr,
                                    TComparateurChamps::CreerDepuisChamps(AChamps, *this->GetInfosChamps()));
  }
  // An index whose mode the table's filter answers for each record: modeUnique to index it,
  // modeNonIndexe to leave it out, so the index is unique among the records the filter keeps.
  // The filter is any callable (const T&) -> TypeModeIndexation, or an operation of the table
  // (TypeModeIndexation (TXiNom::*)(const T&) [const], usually virtual: it is called on the
  // complete table, never while the constructor runs).
  template <class TFiltre>
    requires std::is_invocable_r_v<TypeModeIndexation, const TFiltre&, const T&>
  TIndexComparaison<T>* CreerIndexFiltre(TTableauOuvert<String> AChamps, TFiltre AFiltre) {
    auto LComparateur = TComparateurChamps::CreerDepuisChamps(AChamps, *this->GetInfosChamps());
    auto LFiltre = std::make_unique<TFiltreOperation<T, TFiltre>>(std::move(AFiltre));
    void* LDonnees = LFiltre.get();
    return new TIndexComparaison<T>(this, std::move(LFiltre), &TFiltreOperation<T, TFiltre>::Mode, LDonnees,
                                    std::move(LComparateur));
  }
  template <class TTable>
  TIndexComparaison<T>* CreerIndexFiltre(TTableauOuvert<String> AChamps, TypeModeIndexation (TTable::*AFiltre)(const T&) const) {
    return CreerIndexFiltre(AChamps, [this, AFiltre](const T& A) { return (static_cast<const TTable*>(this)->*AFiltre)(A); });
  }
  template <class TTable>
  TIndexComparaison<T>* CreerIndexFiltre(TTableauOuvert<String> AChamps, TypeModeIndexation (TTable::*AFiltre)(const T&)) {
    return CreerIndexFiltre(AChamps, [this, AFiltre](const T& A) { return (static_cast<TTable*>(this)->*AFiltre)(A); });
  }
  // An index restricted by a Boolean field: the articles whose field is true (false with a
  // leading '!') are indexed, the others are not; an empty name gives the unfiltered index.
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
  // The table's own creation and change, without reference checks, ident or persistence (the
  // stored tables load their articles through them). A creation that a hook refuses raises
  // EExceptionCreationImpossible naming the table and the hook (an index: its fields); a change
  // answers false.
  Cardinal CreerArticleSansControle(const T& AEnregistrement) { return this->CreerEnMemoireOuLever(&AEnregistrement); }
  bool ModifierArticleSansControle(Cardinal ANumero, const T& AEnregistrement) {
    return this->ModifierEnMemoire(ANumero, &AEnregistrement);
  }

  static const TClasse& Classe() {
    static const TClasse LClasse(("TXiClientServeur<" + TXiClientServeur::NomType() + ">").c_str(),
                                 &TXiClientServeur_::Classe(), FabriqueVirtuelle<TXiClientServeur>(), nullptr);
    return LClasse;
  }
  const TClasse& ClasseObjet() const override { return Classe(); }
  std::unique_ptr<TXiClientServeur_> CreerTableDuMemeEnregistrement() const override {
    return std::make_unique<TXiClientServeur<T>>();
  }

 protected:
  void CreerIndexIdent(bool AUnique) override {
    this->DefinirIndexIdent(this->CreerIndex(AUnique, {this->ChampIdent()->FNomChamp}));
  }
};

}  // namespace qv
