/*
 * Holds typed values under names in a tree and reaches them through dotted paths such as "a.b.c",
 * where each part before the last names a sub-tree. A tree is a vector of entries sorted by name,
 * and each entry owns a holder whose value has a type tag. A value is either a temporary, which
 * owns its blob or sub-tree, or a stored value, whose copies merely point into the holder;
 * SeraFinalise tells them apart. Writes split the path, go down level by level and insert or
 * replace a holder; reads go down the same way and hand back a view, which the typed getters check
 * and convert. The binding methods run one path and one variable in either direction, and the
 * final update merges a freshly read tree into a reference tree.
 */
#include "core/config/SauvegardeurProprietes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "core/base/ResourceString.h"
#include "core/base/Unicode.h"

namespace qv {

QV_DEFINIR_EXCEPTION(EExceptionPropriete)
QV_DEFINIR_EXCEPTION(EExceptionProprieteTypeMismatch)
QV_DEFINIR_EXCEPTION(EExceptionProprieteInexistante)
QV_DEFINIR_EXCEPTION(EExceptionProprietePathInvalide)
QV_DEFINIR_EXCEPTION(EExceptionSauvegardeur)

QV_RESOURCESTRING(SProprieteTypeMismatch, u"Type mismatch : %d attendu %d trouvé")
QV_RESOURCESTRING(SProprieteSeparateurMalPlace, u"Séparateur \"%s\" mal placé dans \"%s\"")
QV_RESOURCESTRING(SProprietePathInvalideEcriture, u"Path invalide : sous-propriete de type %d et non %d (tvProprietes)")
QV_RESOURCESTRING(SProprietePathInvalideLecture, u"Path invalide : sous-propriété de type %d et non %d (tvProprietes)")
QV_RESOURCESTRING(SProprieteNonTrouvee, u"Propriété non trouvée : %s")
QV_RESOURCESTRING(SProprieteIndexHorsLimites, u"Index propriété hors limites (%d)")
QV_RESOURCESTRING(SProprietesDoublon, u"La liste de chaînes n'autorise pas les doublons")
QV_RESOURCESTRING(SProprietesIndexListe, u"Index de liste hors limites (%d)")
QV_RESOURCESTRING(SProprietesTailleSet, u"Taille d'ensemble incorrecte (%d) : de 0 à 32 octets")
QV_RESOURCESTRING(SProprietesTailleBlob, u"Taille de blob incorrecte (%d)")

namespace {

// Paths are cut at this character, so a name that contains it cannot be reached as a single entry.
constexpr char16_t CSeparateur = u'.';

[[noreturn]] void LeverTypeMismatch(int AAttendu, int ATrouve) {
  throw EExceptionProprieteTypeMismatch(Texte(SProprieteTypeMismatch, {AAttendu, ATrouve}));
}

// First name of a path and the rest after the first separator (empty when none).
void DecouperPath(StringView APath, StringView& APremier, StringView& AReste) {
  // "a.b.c" gives "a" and "b.c". "a." gives "a" and an empty rest, so it means the same as "a",
  // and an empty path is taken as an empty name.
  const size_t P = APath.find(CSeparateur);
  // A separator in front leaves no first name. In "a..b" the rest is ".b", so the error is raised
  // one level down, when that rest is split in its turn.
  if (P == 0)
    throw EExceptionProprietePathInvalide(Texte(SProprieteSeparateurMalPlace, {String(1, CSeparateur), APath}));
  if (P == StringView::npos) {
    APremier = APath;
    AReste = {};
  } else {
    APremier = APath.substr(0, P);
    AReste = APath.substr(P + 1);
  }
}

// Bounds the memcpy calls that fill and read VSet with a size given by the caller.
void VerifierTailleSet(Integer ATaille) {
  if (ATaille < 0 || ATaille > 32) throw ERangeError(Texte(SProprietesTailleSet, {ATaille}));
}

// Lists are stored as sub-trees whose entries are named "_0", "_1" and so on. They are read back
// by looking up these names in turn, so the sorted order of the entries does not matter.
String NomElement(size_t AIndice) { return u"_" + IntToStr(AIndice); }

}  // namespace

// Names compare as the user reads them, without regard to case (the French collation).
int ComparerNomsProprietes(StringView A, StringView B) { return ComparerTextes(A, B, STX_SansCasse); }

// Contents are compared exactly, case included, unlike names.
bool TextesProprietesEgaux(StringView A, StringView B) { return A == B; }

// ---------------------------------------------------------------------------------------------
// TypeValeurProp

using TypeValeurProp = TProprietes::TypeValeurProp;

TypeValeurProp::TypeValeurProp(const TypeValeurProp& A) { CopierDepuis(A); }
TypeValeurProp::TypeValeurProp(TypeValeurProp&& A) noexcept { DeplacerDepuis(A); }
TypeValeurProp::~TypeValeurProp() = default;

// The copy is completed before anything here is released, so an exception raised while copying
// leaves the target as it was.
TypeValeurProp& TypeValeurProp::operator=(const TypeValeurProp& A) {
  if (this != &A) {
    TypeValeurProp Copie(A);
    DeplacerDepuis(Copie);
  }
  return *this;
}

TypeValeurProp& TypeValeurProp::operator=(TypeValeurProp&& A) noexcept {
  if (this != &A) DeplacerDepuis(A);
  return *this;
}

// The public fields are copied as they stand; what a temporary owns is copied deep, so that the
// copy owns its own; a copy of a stored value is a view and owns nothing.
void TypeValeurProp::CopierDepuis(const TypeValeurProp& A) {
  VString = A.VString;
  SeraFinalise = A.SeraFinalise;
  TypeProp = A.TypeProp;
  VBoolean = A.VBoolean;
  VSet = A.VSet;
  VInteger = A.VInteger;
  VCardinal = A.VCardinal;
  VProprietes = A.VProprietes;
  VBuffer = A.VBuffer;
  VInt64 = A.VInt64;
  VExtended = A.VExtended;
  VTDateTime = A.VTDateTime;
  VTaille = A.VTaille;
  FArbrePossede.reset();
  FOctetsPossedes.clear();
  // The views are redirected to the new copies, since the fields copied above still point into A.
  // When A is flagged as stored, its addresses are kept as they are: they belong to its holder and
  // last no longer than it does.
  if (!A.SeraFinalise) {
    if (A.FArbrePossede && A.VProprietes == A.FArbrePossede.get()) {
      FArbrePossede = A.FArbrePossede->CreerCopie();
      VProprietes = FArbrePossede.get();
    }
    if (!A.FOctetsPossedes.empty() && A.VBuffer == A.FOctetsPossedes.data()) {
      FOctetsPossedes = A.FOctetsPossedes;
      VBuffer = FOctetsPossedes.data();
    }
  }
}

// Takes over what A owns. The plain pointers are copied first, and stay right because the owned
// memory does not change address.
void TypeValeurProp::DeplacerDepuis(TypeValeurProp& A) noexcept {
  VString = std::move(A.VString);
  SeraFinalise = A.SeraFinalise;
  TypeProp = A.TypeProp;
  VBoolean = A.VBoolean;
  VSet = A.VSet;
  VInteger = A.VInteger;
  VCardinal = A.VCardinal;
  VProprietes = A.VProprietes;
  VBuffer = A.VBuffer;
  VInt64 = A.VInt64;
  VExtended = A.VExtended;
  VTDateTime = A.VTDateTime;
  VTaille = A.VTaille;
  // Moving a vector or a unique_ptr keeps the addresses the views point to.
  FArbrePossede = std::move(A.FArbrePossede);
  FOctetsPossedes = std::move(A.FOctetsPossedes);
  // The source must not keep pointing at what it has just given away. A pointer to a tree it did
  // not own is left alone.
  if (FArbrePossede && A.VProprietes == FArbrePossede.get()) A.VProprietes = nullptr;
  if (!FOctetsPossedes.empty() && A.VBuffer == FOctetsPossedes.data()) {
    A.VBuffer = nullptr;
    A.VTaille = 0;
  }
  // A moved-from vector has an unspecified content by the standard; clearing it makes the source
  // empty for certain.
  A.FOctetsPossedes.clear();
}

// Frees what the value owns and cancels the pointers to it. A pointer to a tree owned elsewhere is
// kept, while a blob becomes empty whether it was owned or merely viewed.
void TypeValeurProp::Liberer() {
  if (FArbrePossede && VProprietes == FArbrePossede.get()) VProprietes = nullptr;
  FArbrePossede.reset();
  if (TypeProp == tvBlob) {
    VBuffer = nullptr;
    VTaille = 0;
  }
  FOctetsPossedes.clear();
  FOctetsPossedes.shrink_to_fit();
}

// The tag must match exactly, with no widening: a value stored as tvInteger and read through
// VersInt64 raises the mismatch. The message gives the expected code first, then the one found.
void TypeValeurProp::VerifierType(TypeTypeProp AAttendu) const {
  if (TypeProp != AAttendu) LeverTypeMismatch(AAttendu, TypeProp);
}

TypeValeurProp TypeValeurProp::DepuisInteger(Integer AValeur) {
  TypeValeurProp R;
  R.TypeProp = tvInteger;
  R.VInteger = AValeur;
  return R;
}

TypeValeurProp TypeValeurProp::DepuisCardinal(Cardinal AValeur) {
  TypeValeurProp R;
  R.TypeProp = tvCardinal;
  R.VCardinal = AValeur;
  return R;
}

TypeValeurProp TypeValeurProp::DepuisInt64(Int64 AValeur) {
  TypeValeurProp R;
  R.TypeProp = tvInt64;
  R.VInt64 = AValeur;
  return R;
}

TypeValeurProp TypeValeurProp::DepuisExtended(long double AValeur) {
  TypeValeurProp R;
  R.TypeProp = tvExtended;
  R.VExtended = AValeur;
  return R;
}

// The text is held as UTF-8 and converted back by VersString.
TypeValeurProp TypeValeurProp::DepuisString(StringView AValeur) {
  TypeValeurProp R;
  R.TypeProp = tvString;
  R.VString = StringVersUtf8(AValeur);
  return R;
}

TypeValeurProp TypeValeurProp::DepuisBoolean(Boolean AValeur) {
  TypeValeurProp R;
  R.TypeProp = tvBoolean;
  R.VBoolean = AValeur;
  return R;
}

// A null argument becomes an empty tree, so VProprietes is never null in the result. SetValeur
// counts on this when it creates a missing level.
TypeValeurProp TypeValeurProp::DepuisProprietes(std::unique_ptr<TProprietes> AValeur) {
  TypeValeurProp R;
  R.TypeProp = tvProprietes;
  R.FArbrePossede = AValeur ? std::move(AValeur) : std::make_unique<TProprietes>();
  R.VProprietes = R.FArbrePossede.get();
  return R;
}

TypeValeurProp TypeValeurProp::DepuisTDateTime(TDateTime AValeur) {
  TypeValeurProp R;
  R.TypeProp = tvTDateTime;
  R.VTDateTime = AValeur;
  return R;
}

Integer TypeValeurProp::VersInteger() const {
  VerifierType(tvInteger);
  return VInteger;
}

Cardinal TypeValeurProp::VersCardinal() const {
  VerifierType(tvCardinal);
  return VCardinal;
}

Int64 TypeValeurProp::VersInt64() const {
  VerifierType(tvInt64);
  return VInt64;
}

long double TypeValeurProp::VersExtended() const {
  VerifierType(tvExtended);
  return VExtended;
}

String TypeValeurProp::VersString() const {
  VerifierType(tvString);
  return Utf8VersString(VString);
}

Boolean TypeValeurProp::VersBoolean() const {
  VerifierType(tvBoolean);
  return VBoolean;
}

// The pointer is lent, not given. For a view it designates the stored tree; for a temporary it
// dies with the temporary.
TProprietes* TypeValeurProp::VersProprietes() const {
  VerifierType(tvProprietes);
  return VProprietes;
}

TProprietes::TypeByteSet TypeValeurProp::VersSet() const {
  VerifierType(tvSet);
  return VSet;
}

TDateTime TypeValeurProp::VersTDateTime() const {
  VerifierType(tvTDateTime);
  return VTDateTime;
}

// Reads "_0", "_1" and so on until a name is missing or as many elements as entries have been
// read. With "_0", "_1" and "_3" the result has two elements. An element of another type raises
// the mismatch.
std::vector<Integer> TypeValeurProp::VersIntegers() const {
  const TProprietes* P = VersProprietes();
  std::vector<Integer> R;
  TypeValeurProp V;
  if (P)
    while (static_cast<Integer>(R.size()) < P->NbProprietes() && P->Chercher(NomElement(R.size()), V))
      R.push_back(V.VersInteger());
  return R;
}

std::vector<String> TypeValeurProp::VersStrings() const {
  const TProprietes* P = VersProprietes();
  std::vector<String> R;
  TypeValeurProp V;
  if (P)
    while (static_cast<Integer>(R.size()) < P->NbProprietes() && P->Chercher(NomElement(R.size()), V))
      R.push_back(V.VersString());
  return R;
}

// Compares two values, then releases those that are temporaries, so such an argument must not be
// used for its content afterwards. Values with different tags are unequal even when the numbers
// agree.
Boolean TypeValeurProp::EstEgal(TypeValeurProp& A, TypeValeurProp& B) {
  Boolean R = false;
  if (A.TypeProp == B.TypeProp) {
    switch (A.TypeProp) {
      case tvInteger: R = A.VInteger == B.VInteger; break;
      case tvCardinal: R = A.VCardinal == B.VCardinal; break;
      case tvProprietes: R = A.VProprietes == B.VProprietes; break;  // identity, not content
      case tvInt64: R = A.VInt64 == B.VInt64; break;
      case tvExtended: {
        const long double X = A.VExtended, Y = B.VExtended;
        // The tolerance is relative to the smaller magnitude, with a floor of 1E-16: near 1000 it
        // is 1E-13, and below 1 it stays at 1E-16. A NaN takes the non-finite branch and equals
        // nothing, itself included.
        const long double Tolerance = std::max(std::min(std::fabs(X), std::fabs(Y)) * 1E-16L, 1E-16L);
        // The tolerance applies to finite values; an infinity equals only itself.
        if (!std::isfinite(X) || !std::isfinite(Y))
          R = X == Y;
        else
          R = (X > Y ? X - Y : Y - X) <= Tolerance;
        break;
      }
      case tvString: R = TextesProprietesEgaux(Utf8VersString(A.VString), Utf8VersString(B.VString)); break;
      case tvBoolean: R = A.VBoolean == B.VBoolean; break;
      case tvSet: R = A.VSet == B.VSet; break;
      case tvBlob:
        // Sizes are compared first, so memcmp reads the same number of bytes on both sides, and it
        // is not called for empty blobs, whose buffer may be null.
        R = A.VTaille == B.VTaille &&
            (A.VTaille <= 0 || std::memcmp(A.VBuffer, B.VBuffer, static_cast<size_t>(A.VTaille)) == 0);
        break;
      case tvTDateTime: R = A.VTDateTime == B.VTDateTime; break;
    }
  }
  // Stored values and their views are skipped, because their data still belongs to a tree. The
  // address test on the next line avoids a second release when one object is passed twice.
  if (!A.SeraFinalise) A.Liberer();
  if (&B != &A && !B.SeraFinalise) B.Liberer();
  return R;
}

// ---------------------------------------------------------------------------------------------
// TValeurProp

using TValeurProp = TProprietes::TValeurProp;

// Turns any value into a holder that owns its content. A temporary hands over its tree or bytes
// without a copy; a view has them duplicated, so the new holder does not depend on the tree the
// view came from.
std::unique_ptr<TValeurProp> TValeurProp::Create(TypeValeurProp AVal) {
  std::unique_ptr<TValeurProp> H(new TValeurProp());
  TypeValeurProp& V = H->FValeur;
  // Taken from the argument because V's own flag is set to true just below, whichever kind of
  // value came in.
  const Boolean Temporaire = !AVal.SeraFinalise;
  V = std::move(AVal);  // a temporary keeps what it owns; a view owns nothing yet
  V.SeraFinalise = true;
  if (V.TypeProp == tvProprietes) {
    // The tree is kept when the temporary really owned it. Otherwise it is copied with all its
    // levels, or replaced by an empty tree when the pointer is null.
    if (!(Temporaire && V.FArbrePossede && V.VProprietes == V.FArbrePossede.get()))
      V.FArbrePossede = V.VProprietes ? V.VProprietes->CreerCopie() : std::make_unique<TProprietes>();
    V.VProprietes = V.FArbrePossede.get();
  } else {
    // Fields that do not belong to the type are reset, so a stored value holds no stray pointer to
    // a tree.
    V.FArbrePossede.reset();
    V.VProprietes = nullptr;
  }
  if (V.TypeProp == tvBlob) {
    // Same choice for the bytes: keep those the temporary owned, else copy the ones pointed to.
    if (!(Temporaire && !V.FOctetsPossedes.empty() && V.VBuffer == V.FOctetsPossedes.data())) {
      if (V.VTaille > 0 && V.VBuffer)
        V.FOctetsPossedes.assign(V.VBuffer, V.VBuffer + V.VTaille);
      else
        V.FOctetsPossedes.clear();
    }
    // The size is recomputed from the bytes really held: a value announcing 5 bytes with a null
    // buffer is stored as an empty blob of size 0.
    V.VTaille = static_cast<Integer>(V.FOctetsPossedes.size());
    V.VBuffer = V.FOctetsPossedes.empty() ? nullptr : V.FOctetsPossedes.data();
  } else {
    V.FOctetsPossedes.clear();
    V.VBuffer = nullptr;
  }
  return H;
}

// Stores a list as a sub-tree: 7 and 9 become "_0" = 7 and "_1" = 9, the form VersIntegers reads.
// The tree is handed to Create as a temporary, so it is not copied again.
std::unique_ptr<TValeurProp> TValeurProp::CreateIntegers(const std::vector<Integer>& AValeurs) {
  auto P = std::make_unique<TProprietes>();
  for (size_t I = 0; I < AValeurs.size(); ++I) P->Ajouter(NomElement(I), TypeValeurProp::DepuisInteger(AValeurs[I]));
  return Create(TypeValeurProp::DepuisProprietes(std::move(P)));
}

std::unique_ptr<TValeurProp> TValeurProp::CreateStrings(const std::vector<String>& AValeurs) {
  auto P = std::make_unique<TProprietes>();
  for (size_t I = 0; I < AValeurs.size(); ++I) P->Ajouter(NomElement(I), TypeValeurProp::DepuisString(AValeurs[I]));
  return Create(TypeValeurProp::DepuisProprietes(std::move(P)));
}

// The size is not kept with the value: GetSet copies as many bytes as its own caller asks for, so
// writer and reader must agree on it.
std::unique_ptr<TValeurProp> TValeurProp::CreateSet(Integer ATaille, const void* ASet) {
  VerifierTailleSet(ATaille);
  std::unique_ptr<TValeurProp> H(new TValeurProp());
  H->FValeur.SeraFinalise = true;
  H->FValeur.TypeProp = tvSet;
  if (ATaille > 0) std::memcpy(H->FValeur.VSet.data(), ASet, static_cast<size_t>(ATaille));
  return H;
}

// The buffer is not read when the size is zero, which is why CreateBlobVide may pass a null
// pointer.
std::unique_ptr<TValeurProp> TValeurProp::CreateBlob(const void* ABuffer, Integer ATaille) {
  if (ATaille < 0) throw ERangeError(Texte(SProprietesTailleBlob, {ATaille}));
  std::unique_ptr<TValeurProp> H(new TValeurProp());
  TypeValeurProp& V = H->FValeur;
  V.SeraFinalise = true;
  V.TypeProp = tvBlob;
  if (ATaille > 0) {
    const Byte* Debut = static_cast<const Byte*>(ABuffer);
    V.FOctetsPossedes.assign(Debut, Debut + ATaille);
    V.VBuffer = V.FOctetsPossedes.data();
    V.VTaille = ATaille;
  }
  return H;
}

std::unique_ptr<TValeurProp> TValeurProp::CreateBlobVide() { return CreateBlob(nullptr, 0); }

// Stores what lies between the stream's current position and its end: with a size of 100 and a
// position of 40, the last 60 bytes. A stream already at its end gives an empty blob.
std::unique_ptr<TValeurProp> TValeurProp::CreateBlobFromStream(TStream& AStream) {
  const Int64 Reste = AStream.GetSize() - AStream.GetPosition();
  // Tested before any allocation, and while the count is still 64-bit, because VTaille is an
  // Integer and the cast further down would lose the high part.
  if (Reste > std::numeric_limits<Integer>::max()) throw ERangeError(Texte(SProprietesTailleBlob, {Reste}));
  if (Reste <= 0) return CreateBlobVide();
  TBytes Octets(static_cast<size_t>(Reste));
  AStream.ReadBuffer(Octets.data(), Reste);
  std::unique_ptr<TValeurProp> H(new TValeurProp());
  TypeValeurProp& V = H->FValeur;
  V.SeraFinalise = true;
  V.TypeProp = tvBlob;
  V.FOctetsPossedes = std::move(Octets);
  V.VBuffer = V.FOctetsPossedes.data();
  V.VTaille = static_cast<Integer>(Reste);
  return H;
}

// ---------------------------------------------------------------------------------------------
// TEnumerateurProprietes

TProprietes::TEnumerateurProprietes::TEnumerateurProprietes(const TProprietes* AProps, String APrefixe)
    : Props(AProps), Prefixe(std::move(APrefixe)) {}

// Walks the tree depth first and stops on leaves: "a" = 1 and "b" holding "c" = 2 give "a", then
// "b.c". A sub-tree is not reported itself, so an empty one yields nothing. The walk keeps a plain
// pointer and a position, so the tree must outlive it and must not gain or lose entries meanwhile.
Boolean TProprietes::TEnumerateurProprietes::MoveNext() {
  // A child walk in progress is exhausted before this level moves on.
  if (Fils) {
    if (Fils->MoveNext()) return true;
    Fils.reset();
  }
  while (Indice + 1 < Props->NbProprietes()) {
    ++Indice;
    const TEntree& E = Props->FProps[static_cast<size_t>(Indice)];
    const TypeValeurProp& V = E.FValeur->Valeur();
    if (V.TypeProp != tvProprietes) return true;
    // The child receives the full path down to itself, so the paths it builds start from the root
    // of the walk.
    Fils = std::make_unique<TEnumerateurProprietes>(V.VProprietes, Prefixe.empty() ? E.FNom : Prefixe + CSeparateur + E.FNom);
    if (Fils->MoveNext()) return true;
    Fils.reset();
  }
  return false;
}

// The deepest active walk answers. A blob or sub-tree in the value still belongs to the tree being
// walked.
TProprietes::TypeCoupleEnumere TProprietes::TEnumerateurProprietes::GetCurrent() const {
  if (Fils) return Fils->GetCurrent();
  const TEntree& E = Props->FProps.at(static_cast<size_t>(Indice));
  return {Prefixe.empty() ? E.FNom : Prefixe + CSeparateur + E.FNom, E.FValeur->Valeur()};
}

// ---------------------------------------------------------------------------------------------
// TProprietes

TProprietes::~TProprietes() { Vider(); }

void TProprietes::Vider() {
  // Freed one by one from the end, so that a holder is never reached once freed.
  while (!FProps.empty()) FProps.pop_back();
}

// Binary search, which requires the entries to be sorted by this same comparison. Returns the
// index when found, else minus the insertion position minus 1, so that "insert at 0" differs from
// "found at 0". With "a", "c", "e", searching "d" ends with Bas = 2 and returns -3.
Integer TProprietes::Rechercher(StringView ANom) const {
  size_t Bas = 0, Haut = FProps.size();
  while (Bas < Haut) {
    const size_t Milieu = (Bas + Haut) / 2;
    const int C = ComparerNomsProprietes(FProps[Milieu].FNom, ANom);
    if (C == 0) return static_cast<Integer>(Milieu);
    if (C < 0)
      Bas = Milieu + 1;
    else
      Haut = Milieu;
  }
  return -static_cast<Integer>(Bas) - 1;
}

// The pointer designates an element of the vector, so it must not be used after an insertion or a
// removal at this level.
const TProprietes::TEntree* TProprietes::Trouver(StringView ANom) const {
  const Integer I = Rechercher(ANom);
  return I >= 0 ? &FProps[static_cast<size_t>(I)] : nullptr;
}

// The holder leaves the vector before its entry is erased, so a caller that ignores the result
// frees it once the list is consistent again. The index is not checked here.
std::unique_ptr<TValeurProp> TProprietes::Extraire(Integer AIndice) {
  std::unique_ptr<TValeurProp> H = std::move(FProps[static_cast<size_t>(AIndice)].FValeur);
  FProps.erase(FProps.begin() + AIndice);
  return H;
}

std::unique_ptr<TProprietes> TProprietes::CreerCopie() const {
  auto R = std::make_unique<TProprietes>();
  R->FProps.reserve(FProps.size());
  // The source is already sorted, so appending in order keeps the copy sorted. Create receives a
  // view and duplicates its content, which recurses into sub-trees.
  for (const TEntree& E : FProps) R->FProps.push_back({E.FNom, TValeurProp::Create(E.FValeur->Valeur())});
  return R;
}

// Goes down one level per name, creating the missing ones: "a.b" on an empty tree makes "a", then
// puts "b" inside it. AModifiable matters for the last name alone; when false, an existing entry
// there raises EListError. An intermediate name that holds something other than a sub-tree raises
// an error.
void TProprietes::SetValeur(StringView APathProp, std::unique_ptr<TValeurProp> AValeur, Boolean AModifiable) {
  StringView Premier, Reste;
  DecouperPath(APathProp, Premier, Reste);  // on failure the holder is freed with AValeur
  if (!Reste.empty()) {
    TProprietes* Sous;
    if (const TEntree* E = Trouver(Premier)) {
      const TypeValeurProp& V = E->FValeur->Valeur();
      if (V.TypeProp != tvProprietes)
        throw EExceptionProprietePathInvalide(Texte(SProprietePathInvalideEcriture, {int(V.TypeProp), int(tvProprietes)}));
      Sous = V.VProprietes;
    } else {
      Affecter(Premier, TypeValeurProp::DepuisProprietes(nullptr));
      // Searched again because the insertion has shifted the vector, and because the tree wanted
      // is the one now stored.
      Sous = Trouver(Premier)->FValeur->Valeur().VProprietes;
    }
    Sous->SetValeur(Reste, std::move(AValeur), AModifiable);
    return;
  }
  const Integer I = Rechercher(Premier);
  if (I >= 0) {
    if (!AModifiable) throw EListError(Texte(SProprietesDoublon));
    // The old holder is freed once the new one has its place.
    std::unique_ptr<TValeurProp> Ancien = std::move(FProps[static_cast<size_t>(I)].FValeur);
    // The entry keeps the spelling it was created with, even when the path differs from it by
    // case.
    FProps[static_cast<size_t>(I)].FValeur = std::move(AValeur);
    return;
  }
  // Undoes the encoding of Rechercher: -3 gives position 2, which keeps the vector sorted.
  FProps.insert(FProps.begin() + (-I - 1), TEntree{String(Premier), std::move(AValeur)});
}

// Returns false, leaving AValeur untouched, when a name on the path is absent. Raises an error
// when the path tries to go through a value that is not a sub-tree.
Boolean TProprietes::Chercher(StringView APathProp, TypeValeurProp& AValeur) const {
  StringView Premier, Reste;
  DecouperPath(APathProp, Premier, Reste);
  const TEntree* E = Trouver(Premier);
  if (!E) return false;
  const TypeValeurProp& V = E->FValeur->Valeur();
  if (Reste.empty()) {
    // AValeur becomes a view: its blob or tree pointer is good until the stored entry is replaced
    // or removed.
    AValeur = V;
    return true;
  }
  if (V.TypeProp != tvProprietes)
    throw EExceptionProprietePathInvalide(Texte(SProprietePathInvalideLecture, {int(V.TypeProp), int(tvProprietes)}));
  return V.VProprietes->Chercher(Reste, AValeur);
}

// In this family of getters the default replaces an absent property, not one of the wrong type,
// which raises the mismatch.
Integer TProprietes::Get(StringView APathProp, Integer ADefault) const {
  TypeValeurProp V;
  return Chercher(APathProp, V) ? V.VersInteger() : ADefault;
}
Cardinal TProprietes::Get(StringView APathProp, Cardinal ADefault) const {
  TypeValeurProp V;
  return Chercher(APathProp, V) ? V.VersCardinal() : ADefault;
}
Int64 TProprietes::Get(StringView APathProp, Int64 ADefault) const {
  TypeValeurProp V;
  return Chercher(APathProp, V) ? V.VersInt64() : ADefault;
}
long double TProprietes::Get(StringView APathProp, long double ADefault) const {
  TypeValeurProp V;
  return Chercher(APathProp, V) ? V.VersExtended() : ADefault;
}
TDateTime TProprietes::Get(StringView APathProp, TDateTime ADefault) const {
  TypeValeurProp V;
  return Chercher(APathProp, V) ? V.VersTDateTime() : ADefault;
}
String TProprietes::Get(StringView APathProp, const String& ADefault) const {
  TypeValeurProp V;
  return Chercher(APathProp, V) ? V.VersString() : ADefault;
}
Boolean TProprietes::Get(StringView APathProp, Boolean ADefault) const {
  TypeValeurProp V;
  return Chercher(APathProp, V) ? V.VersBoolean() : ADefault;
}
// The pointer outlives V because V is a view; the tree stays owned by this one and the caller must
// not delete it.
TProprietes* TProprietes::Get(StringView APathProp, TProprietes* ADefault) const {
  TypeValeurProp V;
  return Chercher(APathProp, V) ? V.VersProprietes() : ADefault;
}
// A stored empty list is returned empty; the default is not used for it.
std::vector<Integer> TProprietes::GetIntegers(StringView APathProp, const std::vector<Integer>& ADefault) const {
  TypeValeurProp V;
  return Chercher(APathProp, V) ? V.VersIntegers() : ADefault;
}
std::vector<String> TProprietes::GetStrings(StringView APathProp, const std::vector<String>& ADefault) const {
  TypeValeurProp V;
  return Chercher(APathProp, V) ? V.VersStrings() : ADefault;
}

Boolean TProprietes::GetSet(StringView APathProp, void* ASet, Integer ATaille) const {
  // Checked before the search, so a wrong size raises an error even when the property is absent.
  // ASet is not written when the answer is false.
  VerifierTailleSet(ATaille);
  TypeValeurProp V;
  if (!Chercher(APathProp, V)) return false;
  const TypeByteSet Ensemble = V.VersSet();
  if (ATaille > 0) std::memcpy(ASet, Ensemble.data(), static_cast<size_t>(ATaille));
  return true;
}

// Returns an independent copy. An absent property and an empty blob both give an empty array;
// ProprieteExiste tells them apart.
TBytes TProprietes::GetBlob(StringView APathProp) const {
  TypeValeurProp V;
  if (!Chercher(APathProp, V)) return {};
  V.VerifierType(tvBlob);
  if (V.VTaille <= 0 || !V.VBuffer) return {};
  return TBytes(V.VBuffer, V.VBuffer + V.VTaille);
}

// An absent property leaves the stream as it was, position included. Otherwise the bytes go in at
// the current position and the stream is put back to 0, even for an empty blob.
void TProprietes::BlobToStream(StringView APathProp, TStream& ACible) const {
  TypeValeurProp V;
  if (!Chercher(APathProp, V)) return;
  V.VerifierType(tvBlob);
  if (V.VTaille > 0 && V.VBuffer) ACible.WriteBuffer(V.VBuffer, V.VTaille);
  ACible.SetPosition(0);
}

TypeValeurProp TProprietes::GetAvecException(StringView APathProp) const {
  TypeValeurProp V;
  if (!Chercher(APathProp, V)) throw EExceptionProprieteInexistante(Texte(SProprieteNonTrouvee, {APathProp}));
  return V;
}

// Unlike Chercher, answers false instead of raising an error when the path goes through a value
// that is not a sub-tree.
Boolean TProprietes::ProprieteExiste(StringView APathProp) const {
  StringView Premier, Reste;
  DecouperPath(APathProp, Premier, Reste);
  const TEntree* E = Trouver(Premier);
  if (!E) return false;
  if (Reste.empty()) return true;
  const TypeValeurProp& V = E->FValeur->Valeur();
  return V.TypeProp == tvProprietes && V.VProprietes->ProprieteExiste(Reste);
}

// With ASupprimerPropsVide, the sub-trees emptied by the removal go too, from the bottom up: if
// "a" holds just "b" and "b" just "c", removing "a.b.c" leaves nothing of "a".
Boolean TProprietes::Supprimer(StringView APathProp, Boolean ASupprimerPropsVide) {
  StringView Premier, Reste;
  DecouperPath(APathProp, Premier, Reste);
  const Integer I = Rechercher(Premier);
  if (I < 0) return false;
  if (Reste.empty()) {
    Extraire(I);
    return true;
  }
  const TypeValeurProp& V = FProps[static_cast<size_t>(I)].FValeur->Valeur();
  if (V.TypeProp != tvProprietes) return false;
  TProprietes* Sous = V.VProprietes;
  const Boolean R = Sous->Supprimer(Reste, ASupprimerPropsVide);
  // Tested only after a successful removal, so a sub-tree that was already empty survives a failed
  // one. Premier has no separator, so this call removes the entry directly.
  if (R && ASupprimerPropsVide && Sous->NbProprietes() == 0) Supprimer(Premier, false);
  return R;
}

// Takes a sub-tree out and gives it to the caller, or returns null when a name is absent. The
// levels above remain, even if left empty.
std::unique_ptr<TProprietes> TProprietes::DetacherSousPropriete(StringView APathProp) {
  StringView Premier, Reste;
  DecouperPath(APathProp, Premier, Reste);
  const Integer I = Rechercher(Premier);
  if (I < 0) return nullptr;
  TypeValeurProp& V = FProps[static_cast<size_t>(I)].FValeur->FValeur;
  if (!Reste.empty()) {
    if (V.TypeProp != tvProprietes)
      throw EExceptionProprietePathInvalide(Texte(SProprietePathInvalideLecture, {int(V.TypeProp), int(tvProprietes)}));
    return V.VProprietes->DetacherSousPropriete(Reste);
  }
  V.VerifierType(tvProprietes);
  // The tree must leave its holder before Extraire, which frees that holder and whatever it still
  // owns.
  std::unique_ptr<TProprietes> R = std::move(V.FArbrePossede);
  V.VProprietes = nullptr;
  Extraire(I);
  return R;
}

// Numbers start at 0 and follow the sorted order of the names, not the order of insertion; a
// sub-tree counts as one entry. A negative number and one past the end raise different exceptions.
void TProprietes::GetPropNumero(Integer ANumero, String& ANom, TypeValeurProp& AValeur) const {
  if (ANumero < 0) throw EListError(Texte(SProprietesIndexListe, {ANumero}));
  if (ANumero >= NbProprietes()) throw EExceptionProprieteInexistante(Texte(SProprieteIndexHorsLimites, {ANumero}));
  const TEntree& E = FProps[static_cast<size_t>(ANumero)];
  ANom = E.FNom;
  AValeur = E.FValeur->Valeur();
}

// Replaces the leaves that exist here with the source's values, whatever their type, and adds no
// path unknown here. With APurgerSource the values taken are removed from the source, which is
// left with what this tree does not know.
void TProprietes::Update(TProprietes& ASource, Boolean APurgerSource) {
  // The leaf paths are taken first: replacing a value never disturbs the walk.
  std::vector<String> Chemins;
  for (auto E = GetEnumerator(); E->MoveNext();) Chemins.push_back(E->GetCurrent().PathProp);
  for (const String& Chemin : Chemins) {
    TypeValeurProp V;
    if (!ASource.Chercher(Chemin, V)) continue;
    // Must come before the purge: V points into the source, and removing the entry would free its
    // blob or sub-tree.
    Affecter(Chemin, V);  // a view: copied, blob and sub-tree alike
    if (APurgerSource) ASource.Supprimer(Chemin, true);
  }
}

std::unique_ptr<TProprietes::TEnumerateurProprietes> TProprietes::GetEnumerator() const {
  return std::make_unique<TEnumerateurProprietes>(this, String());
}

// The variable serves as its own default when reading, so an absent property leaves it unchanged.
// The same call thus loads or saves depending on AMode.
void TProprietes::Lier(StringView APathProp, Integer& AVariable, TypeSensLiaison AMode) {
  if (AMode == sLire)
    AVariable = Get(APathProp, AVariable);
  else
    Ajouter(APathProp, TypeValeurProp::DepuisInteger(AVariable));
}
void TProprietes::Lier(StringView APathProp, Cardinal& AVariable, TypeSensLiaison AMode) {
  if (AMode == sLire)
    AVariable = Get(APathProp, AVariable);
  else
    Ajouter(APathProp, TypeValeurProp::DepuisCardinal(AVariable));
}
void TProprietes::Lier(StringView APathProp, Int64& AVariable, TypeSensLiaison AMode) {
  if (AMode == sLire)
    AVariable = Get(APathProp, AVariable);
  else
    Ajouter(APathProp, TypeValeurProp::DepuisInt64(AVariable));
}
void TProprietes::Lier(StringView APathProp, long double& AVariable, TypeSensLiaison AMode) {
  if (AMode == sLire)
    AVariable = Get(APathProp, AVariable);
  else
    Ajouter(APathProp, TypeValeurProp::DepuisExtended(AVariable));
}
void TProprietes::Lier(StringView APathProp, TDateTime& AVariable, TypeSensLiaison AMode) {
  if (AMode == sLire)
    AVariable = Get(APathProp, AVariable);
  else
    Ajouter(APathProp, TypeValeurProp::DepuisTDateTime(AVariable));
}
void TProprietes::Lier(StringView APathProp, String& AVariable, TypeSensLiaison AMode) {
  if (AMode == sLire)
    AVariable = Get(APathProp, AVariable);
  else
    Ajouter(APathProp, TypeValeurProp::DepuisString(AVariable));
}
void TProprietes::Lier(StringView APathProp, Boolean& AVariable, TypeSensLiaison AMode) {
  if (AMode == sLire)
    AVariable = Get(APathProp, AVariable);
  else
    Ajouter(APathProp, TypeValeurProp::DepuisBoolean(AVariable));
}
// Reading lends a pointer to the stored tree. Writing gives up ownership of AVariable, which must
// come from new and must not be deleted by the caller afterwards; a null pointer is written as an
// empty tree.
void TProprietes::Lier(StringView APathProp, TProprietes*& AVariable, TypeSensLiaison AMode) {
  if (AMode == sLire)
    AVariable = Get(APathProp, AVariable);
  else
    Ajouter(APathProp, TypeValeurProp::DepuisProprietes(std::unique_ptr<TProprietes>(AVariable)));
}
void TProprietes::Lier(StringView APathProp, std::vector<Integer>& AVariable, TypeSensLiaison AMode) {
  if (AMode == sLire)
    AVariable = GetIntegers(APathProp, AVariable);
  else
    AjouterIntegers(APathProp, AVariable);
}
void TProprietes::Lier(StringView APathProp, std::vector<String>& AVariable, TypeSensLiaison AMode) {
  if (AMode == sLire)
    AVariable = GetStrings(APathProp, AVariable);
  else
    AjouterStrings(APathProp, AVariable);
}

// An enumeration is written as an integer from 0 to 255. Reading keeps the low byte, so a stored
// 258 gives 2, and an absent property leaves the variable as it was.
void TProprietes::LierEnum(StringView APathProp, Byte& AVariable, TypeSensLiaison AMode) {
  if (AMode == sEcrire) {
    Ajouter(APathProp, TypeValeurProp::DepuisInteger(AVariable));
    return;
  }
  TypeValeurProp V;
  if (!Chercher(APathProp, V)) return;
  // The low byte of the 32-bit field, which an integer and a cardinal share.
  if (V.TypeProp == tvInteger)
    AVariable = static_cast<Byte>(V.VInteger & 0xFF);
  else if (V.TypeProp == tvCardinal)
    AVariable = static_cast<Byte>(V.VCardinal & 0xFF);
  else
    LeverTypeMismatch(tvInteger, V.TypeProp);
}

// The answer of GetSet is dropped: an absent property just leaves the variable unchanged.
void TProprietes::LierSet(StringView APathProp, void* AVariable, Integer ATaille, TypeSensLiaison AMode) {
  if (AMode == sLire)
    GetSet(APathProp, AVariable, ATaille);
  else
    AjouterSet(APathProp, AVariable, ATaille);
}

// The direction is that of the property: sLire fills the stream from the blob, the other mode
// takes the blob from the stream.
void TProprietes::LierBlob(StringView APathProp, TStream& AFlux, TypeSensLiaison AMode) {
  if (AMode == sLire)
    BlobToStream(APathProp, AFlux);
  else
    AffecterBlob(APathProp, AFlux);
}

// ---------------------------------------------------------------------------------------------
// TSauvegardeur

Integer TSauvegardeur::MettreAJour(TProprietes& APropsRef, TProprietes* APropsInconnues) {
  // Without a tree from the caller, a local one receives what is read and is freed on return.
  std::unique_ptr<TProprietes> Propre;
  TProprietes* Source = APropsInconnues;
  if (Source)
    Source->Vider();
  else
    Source = (Propre = std::make_unique<TProprietes>()).get();
  // Everything is read into the separate tree first, so an exception raised by Lire leaves
  // APropsRef untouched.
  const Integer R = Lire(*Source);
  // The source is purged only when the caller supplied it: it then comes back holding the
  // properties read that APropsRef does not have.
  APropsRef.Update(*Source, APropsInconnues != nullptr);
  return R;
}

}  // namespace qv
