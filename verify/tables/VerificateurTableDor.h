// The form every table verifier of the school base follows.
//
// A table's verifier TVerificateur<T> derives from TVerificateur<T>_Base, whose reference
// correctors are one table of rows, one per reference field the table declares (a dotted path
// for a field of a sub-record), each of one kind:
//
//   static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
//       Supprime(u"NumeroEleve"),                                 // the article is deleted
//       Efface(u"NumeroMotif"),                                   // the reference set to 0
//       ParDefaut(u"ScolariteActive.NumeroRegimeSortie", &RegimeSortieParDefaut),
//                                       // the built-in article, read when the verifier is built
//       Propre(u"NumeroAuthentifiant", &CreerCorrecteurAuthentifiantDEleve),  // its own class
//   };
//
// TVerificateur<T>::AjouterVerificateurs declares the inherited correctors first, then appends
// the table's own checks. Each unit gives its verifier its factory, bound by name by the list
// of the base's verifiers (verify/ListeVerificateursTables.inc):
//
//   QV_VERIFICATEUR_TABLE(TVerificateurEleve, TXiEleve)
#pragma once

#include <memory>
#include <span>

#include "school/stored/people/VerificationsDor.h"

namespace qv {

enum class TGenreCorrecteurReference : Byte { Suppression, Effacement, ArticleParDefaut, Propre };

// The built-in article of the referenced table (0 when the base has none).
using TLectureArticleParDefaut = Cardinal (*)(TBaseXiDor& ABase);
// A corrector of a class of its own over the field.
using TCreationCorrecteurPropre = TRef<ICorrecteurArticle> (*)(const String& AChamp);

struct TCorrecteurReferenceDeclare {
  const char16_t* Champ;
  TGenreCorrecteurReference Genre;
  TLectureArticleParDefaut ParDefaut = nullptr;
  TCreationCorrecteurPropre Propre = nullptr;
};

constexpr TCorrecteurReferenceDeclare Supprime(const char16_t* AChamp) {
  return {AChamp, TGenreCorrecteurReference::Suppression};
}
constexpr TCorrecteurReferenceDeclare Efface(const char16_t* AChamp) {
  return {AChamp, TGenreCorrecteurReference::Effacement};
}
constexpr TCorrecteurReferenceDeclare ParDefaut(const char16_t* AChamp, TLectureArticleParDefaut ALecture) {
  return {AChamp, TGenreCorrecteurReference::ArticleParDefaut, ALecture};
}
constexpr TCorrecteurReferenceDeclare Propre(const char16_t* AChamp, TCreationCorrecteurPropre ACreation) {
  return {AChamp, TGenreCorrecteurReference::Propre, nullptr, ACreation};
}

// The verifier of one school table: its reference correctors from its rows.
class TVerificateurTableDor : public TVerificateurTable {
 public:
  using TVerificateurTable::TVerificateurTable;
  // The inherited one (which empties the verifier), then AjouterVerificateurs.
  void Initialiser() override;
  // One corrector per row of CorrecteursReferences, in row order.
  void AjouterVerificateurs() override;
  // The rows of the table's reference correctors.
  virtual std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const { return {}; }
  // The reference fields the table declares that have no corrector, each for a reason of the
  // table's own (a reference the verifier repairs by a check instead).
  virtual std::span<const char16_t* const> ReferencesSansCorrecteur() const { return {}; }
  TBaseXiDor* BaseXiDor() const { return dynamic_cast<TBaseXiDor*>(BaseXi()); }
};

// A corrector of its own class over a field, for a row.
template <class C>
TRef<ICorrecteurArticle> CreerCorrecteur(const String& AChamp) {
  return TRef<ICorrecteurArticle>(qv::Creer<C>(true, AChamp).get());
}

// An own correction through the school services that mends the article at the first attempt
// and deletes nothing: the first attempt runs Reparer, reports its text and tests the article
// again; a later attempt on the same article (the repair was refused, or left the fault) reports
// that text followed by " impossible" and sets the stop flag.
class TVerificationArticleDorReparation : public TVerificationArticleDor {
 public:
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  // Repairs the article through the services (refusals caught); the report's text.
  virtual String Reparer(Cardinal ANumeroArticle) = 0;

 private:
  String FTexte;
};

// An own correction that creates what the article misses: the first attempt creates it (no
// report when the creation succeeds) and tests the article again; a failed creation is reported
// once (AEchec, in the standard form) and the check stops on the article.
class TVerificationArticleDorCreation : public TVerificationArticleDor {
 public:
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  // True when the missing article was created.
  virtual bool CreerManquant(Cardinal ANumeroArticle) = 0;
  virtual String TexteEchec() const = 0;
};

// The factory of a table verifier: the verifier over the base's table, complete; nil when the
// base has no such table.
using TCreationVerificateurTable = std::unique_ptr<TVerificateurTable> (*)(TBaseXi* ABase);

template <class V, class X>
std::unique_ptr<TVerificateurTable> CreerVerificateurDeRangee(TBaseXi* ABase) {
  TXiClientServeur_* Table = ABase ? ABase->ChercherTable<X>() : nullptr;
  if (!Table) return nullptr;
  return TVerificateurTable::Creer<V>(ABase, true, Table);
}

// The factory of the rows of verifier V over the table class X, in V's own unit (inside
// namespace qv).
#define QV_VERIFICATEUR_TABLE(V, X)                                          \
  extern const ::qv::TCreationVerificateurTable GCreationVerificateur_##V; \
  const ::qv::TCreationVerificateurTable GCreationVerificateur_##V = &::qv::CreerVerificateurDeRangee<V, X>;

// The one-line checker classes of a table with correctors only: TVerificateur<T>_Base with its
// rows, and TVerificateur<T> that adds nothing.
#define QV_VERIFICATEUR_CORRECTEURS(T)                                                                \
  class TVerificateur##T##_Base : public TVerificateurTableDor {                                       \
   public:                                                                                             \
    using TVerificateurTableDor::TVerificateurTableDor;                                                \
    std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;               \
  };                                                                                                   \
  class TVerificateur##T : public TVerificateur##T##_Base {                                            \
   public:                                                                                             \
    using TVerificateur##T##_Base::TVerificateur##T##_Base;                                            \
    String NomClasse() const override { return u"TVerificateur" #T; }                                  \
  };

}  // namespace qv
