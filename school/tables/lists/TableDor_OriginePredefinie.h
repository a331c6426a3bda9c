// What the tables with built-in articles share: an article made by the product carries an
// OrigineCreation other than the user's (0), each built-in origin 1 .. the enumeration's last
// value belongs to at most one article (a filtered index that leaves the user articles out),
// and the table finds the article of a built-in origin and tells built-in articles from the
// others.
//
//   class TXiStatut : public TXiOriginePredefinie<TypeStatut> { ... };
//   FIndexOrigine = CreerIndexOrigine();        // in the table's constructor, in its place
//   Cardinal N = NumeroDOrigine(OCST_Pre_Definitif);
#pragma once

#include <initializer_list>

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "core/base/Types.h"
#include "core/objets/InfoType.h"
#include "tables/Xi.h"

namespace qv {

// The built-in origin (1, 2 ... in the order of the labels) whose French label equals the text
// trimmed of blanks and control characters, ignoring case (accents count), whatever the
// interface's language; 0, the user's origin, for any other text.
inline Integer OrigineDeLibelleFrancais(StringView ALibelle, std::initializer_list<const char16_t*> ALibelles) {
  const StringView LLibelle = Trim(ALibelle);
  Integer LOrigine = 1;
  for (const char16_t* L : ALibelles) {
    if (TextesEgaux(LLibelle, L, STX_SansCasse)) return LOrigine;
    ++LOrigine;
  }
  return 0;
}

template <class T>
class TXiOriginePredefinie : public TXiClientServeur<T> {
 public:
  using TOrigine = decltype(T::OrigineCreation);
  static constexpr Integer cDerniereOrigine = QvBornesEnumeration(static_cast<TOrigine*>(nullptr)).Maximum;

  // A built-in origin: 1 .. the enumeration's last value.
  static bool EstOriginePredefinie(Integer AOrigine) noexcept { return AOrigine >= 1 && AOrigine <= cDerniereOrigine; }

  // The article of that built-in origin; 0 for the user's origin, a value outside the
  // enumeration, or when no article has it.
  Cardinal NumeroDOrigine(Integer AOrigine) const {
    if (!EstOriginePredefinie(AOrigine)) return 0;
    T LCle{};
    LCle.OrigineCreation = static_cast<TOrigine>(AOrigine);
    return this->NumeroDeCleFiltree(FIndexOrigine, LCle);
  }
  // The article exists and is built-in.
  bool EstPredefini(Cardinal ANumero) const {
    const TArticle<T>* LArticle = this->GetArticle(ANumero, gaNil);
    return LArticle && EstOriginePredefinie(LArticle->FContenu.OrigineCreation);
  }
  // The article exists and was made by a user.
  bool EstUtilisateur(Cardinal ANumero) const {
    const TArticle<T>* LArticle = this->GetArticle(ANumero, gaNil);
    return LArticle && !EstOriginePredefinie(LArticle->FContenu.OrigineCreation);
  }

  // Unique among the built-in articles, the user articles left out.
  TIndexComparaison<T>* FIndexOrigine = nullptr;

 protected:
  TIndexComparaison<T>* CreerIndexOrigine() {
    FIndexOrigine = this->CreerIndexFiltre({u"OrigineCreation"}, [](const T& A) {
      return EstOriginePredefinie(A.OrigineCreation) ? modeUnique : modeNonIndexe;
    });
    return FIndexOrigine;
  }
};

// A table whose only modifiable and deletable articles are the existing articles of the user's
// origin (a missing one is neither).
template <class T>
class TXiModifiableSiUtilisateur : public TXiOriginePredefinie<T> {
 public:
  bool EstModifiable(Cardinal ANumero) override { return this->EstUtilisateur(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return this->EstUtilisateur(ANumero); }
};

// A list of labels mixing built-in and user articles (the teachers' statuses, assignment and
// service modalities, natures of post): index 1 the unique Libelle, index 2 the built-in
// origins; a built-in article is neither modifiable nor deletable, any other number is (one
// that designates no article included: the engine's deletion then fails on it).
template <class T>
class TXiLibellePredefini : public TXiOriginePredefinie<T> {
 public:
  TXiLibellePredefini() {
    FIndexLibelle = this->CreerIndex(true, {u"Libelle"});
    this->CreerIndexOrigine();
  }

  bool EstModifiable(Cardinal ANumero) override { return !this->EstPredefini(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !this->EstPredefini(ANumero); }

  TIndexComparaison<T>* FIndexLibelle;
};

}  // namespace qv
