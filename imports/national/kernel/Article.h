// The article classes of the staging tables and the descriptions of their published fields.
//
// An article class derives from TArticle and declares, once, the fields it adds to its parent's
// in its QV_PROPRIETES_<class>(P) list, each P(position, type, name, index the references,
// null reference allowed, deletion rule): the position is the field's number in its table (the
// parent's fields first, numbered from 0), the type a value type with a registered field class
// (Boolean, Integer, TRef<IInterface>...) or a pointer to an article class (a reference field,
// which the last three settings govern; other fields give true, true, RSR_ValeurParDefaut). The
// class then declares itself with QV_ARTICLE(TNom, TParent) in its body and
// QV_DEFINIR_CLASSE(TNom, TParent) in its source. Its class operations, hidden by a derived
// class's own, declare the field classes of its types (DeclarerMetaInfo), its table's indexes
// (DeclarerIndex), the article that a reference to a deleted one becomes (ArticleParDefaut)
// and whether an article may be deleted (TesterSuppression).
#pragma once

#include <type_traits>
#include <vector>

#include "core/base/Collation.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/serial/Erreur.h"
#include "core/serial/ProprietePubliee.h"
#include "imports/national/kernel/TypesNoyau.h"

namespace qv {

class TTable;
class TCustomTable;
class TArticle;
struct TDescriptionArticle;

// The description of one published field of an article class.
struct TChampPublie {
  Integer Position = 0;
  String Nom;
  String NomType;  // upper-cased
  TGenreType Genre = TGenreType::tkUnknown;
  const TClasse* Classe = nullptr;                   // a class-typed property's class
  const TDescriptionArticle* ClasseCible = nullptr;  // a reference's article class
  Boolean IndexerReferences = true;
  Boolean ReferenceNulleAutorisee = true;
  TypeRegleSuppressionReference RegleSuppression = RSR_ValeurParDefaut;
};
using TListeChampsPublies = std::vector<TChampPublie>;

// What the kernel knows of an article class: its class, its parent article class (nil for
// TArticle) and its class operations.
struct TDescriptionArticle {
  const TClasse* Classe;
  const TDescriptionArticle* Parent;
  void (*ChampsAjoutes)(TListeChampsPublies& AChamps);
  void (*DeclarerMetaInfo)();
  void (*DeclarerIndex)(TTable* ATable);
  // The article a reference to a deleted article of ATable becomes under RSR_ValeurParDefaut.
  TypeReferenceArticle (*ArticleParDefaut)(TCustomTable* ATable);
  // Whether the article may be deleted, before its referencing articles are looked at.
  Boolean (*TesterSuppression)(TCustomTable* ATable, Integer AIndiceExterne);
  // A new article object of the class, self-destroying.
  TArticle* (*CreerObjet)();

  const String& Nom() const { return Classe->NomClasse(); }
  Boolean DescendDe(const TDescriptionArticle* AAncetre) const {
    for (const TDescriptionArticle* D = this; D; D = D->Parent)
      if (D == AAncetre) return true;
    return false;
  }
};
using TypeClasseArticle = const TDescriptionArticle*;
using TypeListeClassesArticle = std::vector<TypeClasseArticle>;

template <class TClasseArticle>
const TDescriptionArticle& DescriptionArticle();

QV_ENUMERATION(TypeGenreArticle, gaStocke, gaTransitoire)

// The root of the article classes: no field.
//
// An article object stands for one article of a table: a stored article is its table's own
// object for that number (its values are the table's); a transient article is a slot of the
// transient table of its class (imports/national/kernel/Transitoires.h), a private copy of the
// values that may be bound to an original article. Article objects are counted: a table hands
// them out and drops them when it is compacted or the article is deleted; an object kept past
// that is detached and answers as invalid (EstValide false), never as another article.
class TArticle : public TObjetInterfacable {
  QV_CLASSE(TArticle)
 public:
  TArticle() : TObjetInterfacable(true) {}

  // Bound by the table that makes it.
  void Lier(TCustomTable* ATable, Integer AIndice, TypeGenreArticle AGenre) {
    FTable = ATable;
    FIndice = AIndice;
    FGenre = AGenre;
    FEtat = EI_Valide;
  }
  // No table any more: invalid from now on.
  void Detacher() {
    FTable = nullptr;
    FIndice = KIndiceArticleNul;
    FEtat = EI_Detruite;
  }

  TypeGenreArticle Genre() const { return FGenre; }
  // The object's table and slot (a transient article's are its transient table's).
  TCustomTable* TableObjet() const { return FTable; }
  Integer Indice() const { return FIndice; }
  Boolean EstTransitoire() const { return FGenre == gaTransitoire; }
  Boolean EstValide() const;
  // The article designated: a transient article's original (null when unbound).
  TypeReferenceArticle GetReference() const;
  TCustomTable* GetTable() const { return GetReference().TableArticle; }
  Integer GetNumero() const {
    const TypeReferenceArticle R = GetReference();
    return EstReferenceNulle(R) ? KIndiceArticleNul : R.IndiceArticle + 1;
  }
  // The article's values in its object's table.
  TypeReferenceArticle Valeurs() const { return {FIndice, FTable}; }

  // A new article of ATable with this article's values; a transient article is then bound to
  // it. AErreur: "<classe>.Creer : Impossible de créer l'article" with the table's message.
  Boolean Creer(TTable* ATable, TRef<IErreur>& AErreur);
  // A transient article writes its values through to its original.
  Boolean Modifier(TRef<IErreur>& AErreur);
  // The article deleted (a transient article's original); a stored article is then detached.
  Boolean Supprimer(TRef<IErreur>& AErreur);
  // A transient article gives its slot back for reuse.
  void LibererTransitoire();

  // A transient article searches its key in index AIndex of ATable: unless rrPasTrouve it then
  // holds the article found (the first equal key for rrExact, the first greater for rrSuivant),
  // bound to it.
  TypeResultatRecherche Chercher(TTable* ATable, Integer AIndex);
  // The next article of its original's table in index AIndex; rrPasTrouve at the end, or
  // without original.
  TypeResultatRecherche Suivant(Integer AIndex);
  // The position (from 1) at which it was last found or placed; 0 before.
  Integer PositionIndex() const { return FPositionIndex; }

  static void ChampsAjoutes(TListeChampsPublies& /*AChamps*/) {}
  // Registers the field classes of the kernel's own value types.
  static void DeclarerMetaInfo();
  static void DeclarerIndex(TTable* /*ATable*/) {}
  static TypeReferenceArticle ArticleParDefaut(TCustomTable* /*ATable*/) { return ReferenceArticleNulle; }
  static Boolean TesterSuppression(TCustomTable* /*ATable*/, Integer /*AIndiceExterne*/) { return true; }

 private:
  TypeGenreArticle FGenre = gaStocke;
  TCustomTable* FTable = nullptr;
  Integer FIndice = KIndiceArticleNul;
  TypeEtatInstance FEtat = EI_Detruite;
  Integer FPositionIndex = 0;

  // Holds the article at APosition of the index, bound to it.
  Boolean PositionnerSurPosition(TTable* ATable, Integer AIndex, Integer APosition);
};

namespace detail {
template <class T>
struct TCibleReference {
  static const TDescriptionArticle* Cible() { return nullptr; }
};
template <class U>
  requires std::is_base_of_v<TArticle, U>
struct TCibleReference<U*> {
  static const TDescriptionArticle* Cible() { return &DescriptionArticle<U>(); }
};
}  // namespace detail

template <class T>
TChampPublie DeclarerChampPublie(Integer APosition, const char16_t* ANom, const char16_t* ANomType,
                                 Boolean AIndexerReferences, Boolean AReferenceNulleAutorisee,
                                 TypeRegleSuppressionReference ARegleSuppression) {
  const TDeclarationPropriete D = DeclarerPropriete<T>(APosition, ANom, ANomType);
  TChampPublie C;
  C.Position = APosition;
  C.Nom = D.FNom;
  C.NomType = MajusculesFr(D.FNomType);
  C.Genre = D.FGenre;
  C.Classe = D.FClasse;
  C.ClasseCible = detail::TCibleReference<T>::Cible();
  if (C.ClasseCible) {
    C.IndexerReferences = AIndexerReferences;
    C.ReferenceNulleAutorisee = AReferenceNulleAutorisee;
    C.RegleSuppression = ARegleSuppression;
  }
  return C;
}

#define QV_CHAMP_PUBLIE_(APosition, TypeChamp, Nom, AIndexer, ANulleAutorisee, ARegle)                   \
  AChamps.push_back(::qv::DeclarerChampPublie<TypeChamp>(APosition, u"" #Nom, u"" #TypeChamp, AIndexer, \
                                                         ANulleAutorisee, ARegle));

#define QV_ARTICLE(TNom, TParent)                                    \
  QV_CLASSE(TNom)                                                    \
 public:                                                             \
  using TParentArticle = TParent;                                    \
  static void ChampsAjoutes(::qv::TListeChampsPublies& AChamps) {    \
    (void)AChamps;                                                   \
    QV_PROPRIETES_##TNom(QV_CHAMP_PUBLIE_)                           \
  }

template <class TClasseArticle>
const TDescriptionArticle& DescriptionArticle() {
  static const TDescriptionArticle LDescription = [] {
    const TDescriptionArticle* Parent = nullptr;
    if constexpr (!std::is_same_v<TClasseArticle, TArticle>)
      Parent = &DescriptionArticle<typename TClasseArticle::TParentArticle>();
    return TDescriptionArticle{&TClasseArticle::Classe(), Parent, &TClasseArticle::ChampsAjoutes,
                               &TClasseArticle::DeclarerMetaInfo, &TClasseArticle::DeclarerIndex,
                               &TClasseArticle::ArticleParDefaut, &TClasseArticle::TesterSuppression,
                               []() -> TArticle* { return Construire<TClasseArticle>(); }};
  }();
  return LDescription;
}

// The article class of a C++ class.
template <class TClasseArticle>
TypeClasseArticle ClasseArticleDe() {
  return &DescriptionArticle<TClasseArticle>();
}

// Every field of the class, its ancestors' first, in field number order.
TListeChampsPublies ConstruireListeChampsPublies(TypeClasseArticle AClasse);

}  // namespace qv
