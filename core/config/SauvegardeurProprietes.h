// The property tree: named, typed values reached by dotted paths ("Impression.Marges.Haut"),
// in which options, print settings and import and export formats are kept as a whole, and the
// abstract saver that writes a tree to a persistent form and reads it back.
//
// A tree has one owner (it is not reference counted) and owns every value it holds, sub-trees
// and blobs included. Names are compared without regard to case (Marge and MARGE name one
// property) and may hold any character but "."; the empty name is an ordinary name.
//
// Values travel as TypeValeurProp records:
// - a value read out of a tree (every lookup returns one) is a view: SeraFinalise is true, the
//   tree still owns its sub-tree or blob, and the view is valid while the tree keeps the value;
// - a value made by a Depuis conversion is a temporary (SeraFinalise false) that owns its
//   sub-tree; storing it hands the sub-tree over to the tree; copying it copies the sub-tree.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/base/Exception.h"
#include "core/base/Flux.h"
#include "core/base/Types.h"

namespace qv {

QV_EXCEPTION(EExceptionPropriete, Exception)
QV_EXCEPTION(EExceptionProprieteTypeMismatch, EExceptionPropriete)
QV_EXCEPTION(EExceptionProprieteInexistante, EExceptionPropriete)
QV_EXCEPTION(EExceptionProprietePathInvalide, EExceptionPropriete)
QV_EXCEPTION(EExceptionSauvegardeur, EExceptionPropriete)

// Comparison of property names without regard to case: negative, 0 or positive. It decides the
// order of a tree's names, hence the order of enumeration and of saving. For now a simple
// per-character Unicode lower-casing; it moves to the French collation helper when that exists.
int ComparerNomsProprietes(StringView A, StringView B);
// Equality of two string values, case taken into account.
bool TextesProprietesEgaux(StringView A, StringView B);

class TProprietes {
 public:
  // Kinds of value; their numbers appear in messages.
  enum TypeTypeProp : Byte {
    tvInteger = 0,
    tvCardinal = 1,
    tvInt64 = 2,
    tvExtended = 3,
    tvString = 4,
    tvBoolean = 5,
    tvProprietes = 6,
    tvSet = 7,
    tvBlob = 8,
    tvTDateTime = 9,
  };
  static constexpr int NbTypesProp = 10;

  // A set of byte values 0..255: member n is bit n mod 8 of byte n div 8.
  using TypeByteSet = std::array<Byte, 32>;

  enum TypeSensLiaison : Byte { sLire = 0, sEcrire = 1 };

  // One typed value (see the header comment for views and temporaries).
  struct TypeValeurProp {
    std::string VString;  // UTF-8
    Boolean SeraFinalise = false;
    TypeTypeProp TypeProp = tvInteger;
    Boolean VBoolean = false;
    TypeByteSet VSet{};
    Integer VInteger = 0;
    Cardinal VCardinal = 0;
    TProprietes* VProprietes = nullptr;
    const Byte* VBuffer = nullptr;
    Int64 VInt64 = 0;
    long double VExtended = 0;  // the 80-bit extended real
    TDateTime VTDateTime = 0;
    Integer VTaille = 0;  // blob length

    TypeValeurProp() = default;
    TypeValeurProp(const TypeValeurProp& A);
    TypeValeurProp(TypeValeurProp&& A) noexcept;
    TypeValeurProp& operator=(const TypeValeurProp& A);
    TypeValeurProp& operator=(TypeValeurProp&& A) noexcept;
    ~TypeValeurProp();

    static TypeValeurProp DepuisInteger(Integer AValeur);
    static TypeValeurProp DepuisCardinal(Cardinal AValeur);
    static TypeValeurProp DepuisInt64(Int64 AValeur);
    static TypeValeurProp DepuisExtended(long double AValeur);
    static TypeValeurProp DepuisString(StringView AValeur);
    static TypeValeurProp DepuisBoolean(Boolean AValeur);
    // The value owns the tree given (an empty tree when none is given).
    static TypeValeurProp DepuisProprietes(std::unique_ptr<TProprietes> AValeur);
    static TypeValeurProp DepuisTDateTime(TDateTime AValeur);

    // Each checks the kind first and raises EExceptionProprieteTypeMismatch when it differs.
    Integer VersInteger() const;
    Cardinal VersCardinal() const;
    Int64 VersInt64() const;
    long double VersExtended() const;
    String VersString() const;
    Boolean VersBoolean() const;
    TProprietes* VersProprietes() const;  // the value's own sub-tree, not a copy
    TypeByteSet VersSet() const;
    TDateTime VersTDateTime() const;
    // The entries _0, _1, ... of a sub-tree, in the order of their numbers.
    std::vector<Integer> VersIntegers() const;
    std::vector<String> VersStrings() const;

    // Equality by kind (see the .cpp); then every temporary argument is released.
    static Boolean EstEgal(TypeValeurProp& A, TypeValeurProp& B);
    static Boolean EstEgal(TypeValeurProp&& A, TypeValeurProp&& B) { return EstEgal(A, B); }
    static Boolean EstEgal(TypeValeurProp& A, TypeValeurProp&& B) { return EstEgal(A, B); }
    static Boolean EstEgal(TypeValeurProp&& A, TypeValeurProp& B) { return EstEgal(A, B); }

    // Frees what the value owns: its sub-tree, or its blob bytes (the blob emptied).
    void Liberer();

   private:
    friend class TProprietes;
    void VerifierType(TypeTypeProp AAttendu) const;
    void CopierDepuis(const TypeValeurProp& A);
    void DeplacerDepuis(TypeValeurProp& A) noexcept;

    // What a temporary or a stored value owns; a view owns nothing.
    std::unique_ptr<TProprietes> FArbrePossede;
    TBytes FOctetsPossedes;
  };

  // The holder of one stored value. Destroying it frees its sub-tree or blob bytes.
  class TValeurProp {
   public:
    // A temporary is taken over as it is, its sub-tree included; a value that a tree owns is
    // copied: a blob's bytes into memory of the holder's own, a sub-tree by a deep copy.
    static std::unique_ptr<TValeurProp> Create(TypeValeurProp AVal);
    // A sub-tree holding each value under the names _0, _1, ... in array order.
    static std::unique_ptr<TValeurProp> CreateIntegers(const std::vector<Integer>& AValeurs);
    static std::unique_ptr<TValeurProp> CreateStrings(const std::vector<String>& AValeurs);
    // The set cleared, then the first ATaille bytes (0 to 32) copied from ASet.
    static std::unique_ptr<TValeurProp> CreateSet(Integer ATaille, const void* ASet);
    static std::unique_ptr<TValeurProp> CreateBlob(const void* ABuffer, Integer ATaille);
    static std::unique_ptr<TValeurProp> CreateBlobVide();
    // The bytes of the stream from its position to its end; the stream is left at its end.
    static std::unique_ptr<TValeurProp> CreateBlobFromStream(TStream& AStream);

    // A view of the held value.
    const TypeValeurProp& Valeur() const { return FValeur; }

   private:
    TValeurProp() = default;
    friend class TProprietes;
    TypeValeurProp FValeur;
  };

  struct TypeCoupleEnumere {
    String PathProp;
    TypeValeurProp ValeurProp;
  };

  // Depth first, in name order at every level, yielding only leaves (values that are not
  // sub-trees); an empty sub-tree yields nothing.
  class TEnumerateurProprietes {
   public:
    TEnumerateurProprietes(const TProprietes* AProps, String APrefixe);
    Boolean MoveNext();
    TypeCoupleEnumere GetCurrent() const;

   private:
    const TProprietes* Props;
    Integer Indice = -1;
    String Prefixe;
    std::unique_ptr<TEnumerateurProprietes> Fils;
  };

  TProprietes() = default;
  ~TProprietes();
  TProprietes(const TProprietes&) = delete;
  TProprietes& operator=(const TProprietes&) = delete;

  void Vider();
  // A deep copy that shares nothing with this tree.
  std::unique_ptr<TProprietes> CreerCopie() const;

  // Stores a holder under a path; the tree owns the holder from the call on, also when the call
  // fails. With AModifiable an existing value under the last name is replaced and freed;
  // without, an existing name is refused.
  void SetValeur(StringView APathProp, std::unique_ptr<TValeurProp> AValeur, Boolean AModifiable);

  // Each kind of value is stored by an Ajouter, which refuses a name already holding a value,
  // and by an Affecter, which replaces and frees that value.
  void Ajouter(StringView APathProp, TypeValeurProp AVal) {
    SetValeur(APathProp, TValeurProp::Create(std::move(AVal)), false);
  }
  void Affecter(StringView APathProp, TypeValeurProp AVal) {
    SetValeur(APathProp, TValeurProp::Create(std::move(AVal)), true);
  }
  void AjouterIntegers(StringView APathProp, const std::vector<Integer>& AValeurs) {
    SetValeur(APathProp, TValeurProp::CreateIntegers(AValeurs), false);
  }
  void AffecterIntegers(StringView APathProp, const std::vector<Integer>& AValeurs) {
    SetValeur(APathProp, TValeurProp::CreateIntegers(AValeurs), true);
  }
  void AjouterStrings(StringView APathProp, const std::vector<String>& AValeurs) {
    SetValeur(APathProp, TValeurProp::CreateStrings(AValeurs), false);
  }
  void AffecterStrings(StringView APathProp, const std::vector<String>& AValeurs) {
    SetValeur(APathProp, TValeurProp::CreateStrings(AValeurs), true);
  }
  void AjouterSet(StringView APathProp, const void* ASet, Integer ATaille) {
    SetValeur(APathProp, TValeurProp::CreateSet(ATaille, ASet), false);
  }
  void AffecterSet(StringView APathProp, const void* ASet, Integer ATaille) {
    SetValeur(APathProp, TValeurProp::CreateSet(ATaille, ASet), true);
  }
  void AjouterBlob(StringView APathProp, const void* ABuffer, Integer ATaille) {
    SetValeur(APathProp, TValeurProp::CreateBlob(ABuffer, ATaille), false);
  }
  void AffecterBlob(StringView APathProp, const void* ABuffer, Integer ATaille) {
    SetValeur(APathProp, TValeurProp::CreateBlob(ABuffer, ATaille), true);
  }
  void AjouterBlob(StringView APathProp, TStream& AStream) {
    SetValeur(APathProp, TValeurProp::CreateBlobFromStream(AStream), false);
  }
  void AffecterBlob(StringView APathProp, TStream& AStream) {
    SetValeur(APathProp, TValeurProp::CreateBlobFromStream(AStream), true);
  }

  // The value under the path (kind checked), or ADefault when the path holds no value.
  Integer Get(StringView APathProp, Integer ADefault) const;
  Cardinal Get(StringView APathProp, Cardinal ADefault) const;
  Int64 Get(StringView APathProp, Int64 ADefault) const;
  long double Get(StringView APathProp, long double ADefault) const;  // Extended
  TDateTime Get(StringView APathProp, TDateTime ADefault) const;
  String Get(StringView APathProp, const String& ADefault) const;
  String Get(StringView APathProp, const char16_t* ADefault) const { return Get(APathProp, String(ADefault)); }
  Boolean Get(StringView APathProp, Boolean ADefault) const;
  TProprietes* Get(StringView APathProp, TProprietes* ADefault) const;
  std::vector<Integer> GetIntegers(StringView APathProp, const std::vector<Integer>& ADefault) const;
  std::vector<String> GetStrings(StringView APathProp, const std::vector<String>& ADefault) const;
  // Copies the first ATaille bytes (0 to 32) of the set under the path into ASet; false and
  // ASet untouched when the path holds no value.
  Boolean GetSet(StringView APathProp, void* ASet, Integer ATaille) const;
  // A copy of the blob's bytes; empty when absent.
  TBytes GetBlob(StringView APathProp) const;
  // When present, writes the blob's bytes into ACible at its position, then rewinds ACible.
  void BlobToStream(StringView APathProp, TStream& ACible) const;
  // The value (a view), or EExceptionProprieteInexistante.
  TypeValeurProp GetAvecException(StringView APathProp) const;
  // False also when a name on the way holds a value that is not a sub-tree.
  Boolean ProprieteExiste(StringView APathProp) const;
  // Removes the value; with ASupprimerPropsVide, the sub-trees on the way that become empty too.
  Boolean Supprimer(StringView APathProp, Boolean ASupprimerPropsVide);
  // Removes the sub-tree named by the path without freeing it; the caller owns it. None when the
  // last name is absent.
  std::unique_ptr<TProprietes> DetacherSousPropriete(StringView APathProp);

  Integer NbProprietes() const { return static_cast<Integer>(FProps.size()); }
  void GetPropNumero(Integer ANumero, String& ANom, TypeValeurProp& AValeur) const;

  // For every leaf path of this tree, the value found under it in ASource replaces this tree's;
  // with APurgerSource the value is then removed from ASource.
  void Update(TProprietes& ASource, Boolean APurgerSource);

  std::unique_ptr<TEnumerateurProprietes> GetEnumerator() const;
  // The lookup under every reading operation; AValeur is a view.
  Boolean Chercher(StringView APathProp, TypeValeurProp& AValeur) const;

  // Binding of variables: sLire copies a value present under the path into the variable (kind
  // checked) and leaves it untouched when absent; sEcrire stores the variable with Ajouter.
  void Lier(StringView APathProp, Integer& AVariable, TypeSensLiaison AMode);
  void Lier(StringView APathProp, Cardinal& AVariable, TypeSensLiaison AMode);
  void Lier(StringView APathProp, Int64& AVariable, TypeSensLiaison AMode);
  void Lier(StringView APathProp, long double& AVariable, TypeSensLiaison AMode);
  void Lier(StringView APathProp, TDateTime& AVariable, TypeSensLiaison AMode);
  void Lier(StringView APathProp, String& AVariable, TypeSensLiaison AMode);
  void Lier(StringView APathProp, Boolean& AVariable, TypeSensLiaison AMode);
  // Writing hands the variable's tree over to this tree (the variable no longer owns it);
  // reading gives this tree's own sub-tree.
  void Lier(StringView APathProp, TProprietes*& AVariable, TypeSensLiaison AMode);
  void Lier(StringView APathProp, std::vector<Integer>& AVariable, TypeSensLiaison AMode);
  void Lier(StringView APathProp, std::vector<String>& AVariable, TypeSensLiaison AMode);
  // An enumeration of one byte, stored as a tvInteger; reading takes the low byte.
  void LierEnum(StringView APathProp, Byte& AVariable, TypeSensLiaison AMode);
  template <class E>
    requires(std::is_enum_v<E> && sizeof(E) == 1)
  void LierEnum(StringView APathProp, E& AVariable, TypeSensLiaison AMode) {
    LierEnum(APathProp, reinterpret_cast<Byte&>(AVariable), AMode);
  }
  void LierSet(StringView APathProp, void* AVariable, Integer ATaille, TypeSensLiaison AMode);
  // Reading writes the blob into the stream; writing replaces any value under the path.
  void LierBlob(StringView APathProp, TStream& AFlux, TypeSensLiaison AMode);

 private:
  struct TEntree {
    String FNom;
    std::unique_ptr<TValeurProp> FValeur;
  };

  // Position of the name, or -(insertion point + 1).
  Integer Rechercher(StringView ANom) const;
  const TEntree* Trouver(StringView ANom) const;
  std::unique_ptr<TValeurProp> Extraire(Integer AIndice);

  std::vector<TEntree> FProps;
};

// The abstract saver of a tree.
class TSauvegardeur {
 public:
  virtual ~TSauvegardeur() = default;
  // Fills AProps from the persistent form; returns the number of saved entries it could not read.
  virtual Integer Lire(TProprietes& AProps) = 0;
  // Writes every value of AProps, sub-trees included, into the persistent form.
  virtual void Ecrire(const TProprietes& AProps) = 0;
  // Brings the saver back to the start of its persistent form.
  virtual void Rewind() = 0;

  // Updates the known properties of APropsRef from the persistent form. When APropsInconnues is
  // given it is emptied, filled from the persistent form, and keeps only the values that
  // APropsRef does not know. Returns the result of Lire.
  Integer MettreAJour(TProprietes& APropsRef, TProprietes* APropsInconnues);
};

}  // namespace qv
