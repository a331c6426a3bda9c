// Typed serialisable arrays: service results and arguments, stored settings.
//
// TCustomArray is the base: an array of one element type whose storage (its capacity) grows by
// a fixed increment, that may own its elements, and that sorts and searches in a comparison
// mode (with a parameter object) of its element type's value methods. An always-sorted array
// keeps itself sorted (positional writes are then ignored) and may refuse duplicates. The
// owner frees an array (it is not self-destroying).
//
// TArrayDe<T, TM, TP> is the array of elements of type T whose value methods are TM
// (core/serial/CustomMethodes.h) and whose parameter forms use the parameter class TP; each member
// (TArrayOfString, TArrayOfCardinal...) derives from it and declares itself with QV_ARRAY.
//
// Complete form (after TObjetSerialisable's content, empty):
//   capacity (LongInt), increment (LongInt), owns elements (Boolean), sorted (Boolean),
//   comparison mode (LongInt), comparison parameter (an object: its class name or "NIL", then
//   its content), always sorted, duplicates allowed, tracing (Booleans), count (LongInt), then
//   each element in its value methods' form.
// A stream is hostile: the count is refused when the rest of the stream cannot hold that many
// elements, a negative capacity is refused, and a capacity is never taken beyond the count plus
// KMargeCapaciteLue spare slots (spare slots are not written, so nothing else bounds them).
// The objects that reading an array of objects creates belong to that array whatever its
// owns-elements flag says, since nothing else holds them: each is freed when the array releases
// it (removal, replacement, emptying, a smaller count, destruction). The flag keeps the value
// read and decides, as ever, for the elements stored later. Code that keeps a read element
// takes a counted reference.
//
// Positions count from 0. Positions outside the array are ignored by every operation but the
// search, which reports not found; GetElement answers the empty value there.
#pragma once

#include <algorithm>
#include <memory>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/serial/CustomParametre.h"
#include "core/serial/MethodesObject.h"
#include "core/serial/ObjetSerialisable.h"
#include "core/systeme/Trace.h"

namespace qv {

class TCustomArray;

struct IInstanciateurArray : virtual IInterface {
  static constexpr TGUID IID = GUID("{B9AD983F-083C-4B52-9A4A-45B3A69D1595}");
  // A new array of the class, owned by the caller, with that capacity and increment.
  virtual TObjetPossede InstancierArray(Integer ATaille, Integer AIncrement) = 0;
};

// An extension of an array class's meta-information: its element type's.
struct IAvecMetaInfoTypeElements : virtual IInterface {
  static constexpr TGUID IID = GUID("{34FF173C-9476-45CB-9B80-4FC4BFC1BC8F}");
  virtual TRef<IMetaInfo> GetMetaInfoTypeElements() = 0;
  virtual void SetMetaInfoTypeElements(const TRef<IMetaInfo>& AMetaInfo) = 0;
};

// An extension of an element type's meta-information: the array class that holds it.
struct IAvecClasseArray : virtual IInterface {
  static constexpr TGUID IID = GUID("{E00FA0F8-A1A0-4D1A-BE95-3F803C92F015}");
  virtual TRef<IMetaInfoClasse> GetMetaInfoClasseArray() = 0;
  // Kept uncounted: the array class's meta-information holds the link the other way.
  virtual void SetMetaInfoClasseArray(IMetaInfoClasse* AMetaInfo) = 0;
  // No effect: the first array class declared for an element type stays its array class.
  virtual void ProposerClasseArray(const TClasse* AClasse) = 0;
};

class TCustomArray : public TObjetSerialisable, public virtual ITracable {
  QV_CLASSE(TCustomArray)
  QV_INTERFACES(TObjetSerialisable, ITracable)
 public:
  static constexpr Integer KMargeCapaciteLue = 65536;

  ~TCustomArray() override = default;

  virtual Integer GetNombre() const = 0;
  virtual void SetNombre(Integer ANombre) = 0;
  virtual Integer GetTaille() const = 0;
  virtual void SetTaille(Integer ATaille) = 0;
  virtual void LibererElement(Integer AIndice) = 0;
  virtual TypeResultatComparaison ComparerElements(Integer AIndice1, Integer AIndice2, Integer AMode,
                                                   IInterface* AParam) = 0;
  virtual String TracerElement(Integer AIndice, Boolean AComplet, TCustomTraceur* ATraceur) = 0;
  virtual void SerialiserElement(Integer AIndice, IFormatter* AFormateur, const TCustomFormatSerialisation* AFormat) = 0;
  virtual void DeserialiserElement(Integer AIndice, IFormatter* AFormateur,
                                   const TCustomFormatSerialisation* AFormat) = 0;
  virtual void SupprimerIndice(Integer AIndice) = 0;
  virtual Boolean EstElementVide(Integer AIndice) const = 0;
  // ASource must be of this array's class (EInvalidCast otherwise).
  virtual void Assigner(TCustomArray* ASource);
  // A new array of the same class, owned by the caller, holding a copy of this one.
  virtual std::unique_ptr<TCustomArray> CreerCopie();
  virtual void AjouterTableau(TCustomArray* ATableau) = 0;
  virtual void SupprimerTableau(TCustomArray* ATableau) = 0;
  virtual void Echanger(Integer AIndice1, Integer AIndice2) = 0;
  virtual void Deplacer(Integer ADe, Integer AVers) = 0;
  // The element forms carried by a parameter of the element type's parameter class.
  virtual void GetElementDansParametre(Integer AIndice, TCustomParametre* AParametre) = 0;
  virtual void SetElementDepuisParametre(Integer AIndice, TCustomParametre* AParametre) = 0;
  virtual void InsererDepuisParametre(TCustomParametre* AParametre, Integer AIndice) = 0;
  virtual Integer AjouterDepuisParametre(TCustomParametre* AParametre) = 0;
  virtual Integer SupprimerDepuisParametre(TCustomParametre* AParametre, Integer ANombre) = 0;
  virtual Boolean ChercherDepuisParametre(TCustomParametre* AParametre, Integer AMode, Boolean ADepuisDebut,
                                          Integer AIndiceDepart, Integer& AIndice, IInterface* AParam) = 0;

  // Releases every element, then no element (the capacity kept).
  void Vider();
  // The capacity becomes the count.
  void Compacter() { SetTaille(GetNombre()); }
  void SetModeComparaison(Integer AMode);
  // Sorts in that mode and parameter, unless already sorted so. Not stable.
  void Trier(Integer AMode, IInterface* AParam);
  void SetToujoursTrie(Boolean AValeur);
  // False keeps the array sorted and refuses duplicates from then on; the flag stays true when
  // duplicates are already present.
  void SetDoublonsAutorises(Boolean AValeur);
  Boolean ContientDoublons(Integer AMode, IInterface* AParam);
  void MarquerNonTrie() { FTrie = false; }

  Integer GetIncrementTaille() const { return FIncrementTaille; }
  void SetIncrementTaille(Integer AIncrement) { FIncrementTaille = AIncrement; }
  Boolean GetLibererElements() const { return FLibererElements; }
  void SetLibererElements(Boolean ALiberer) { FLibererElements = ALiberer; }
  Boolean GetTrie() const { return FTrie; }
  Integer GetModeComparaison() const { return FModeComparaison; }
  IInterface* GetParamComparaison() const { return FParamComparaison; }
  // Not owned; marks the array unsorted when it changes.
  void SetParamComparaison(IInterface* AParam);
  Boolean GetToujoursTrie() const { return FToujoursTrie; }
  Boolean GetDoublonsAutorises() const { return FDoublonsAutorises; }

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

  // Class operations: the two factories, and the link between an array class and its element
  // type's meta-information (ADeclarerTypeElements declares the latter).
  static void DeclarerExtensions(IMetaInfoClasse* AMetaInfo);
  static TRef<IMetaInfoClasse> DeclarerMetaInfoClasseArray(const TClasse& AClasse,
                                                           TRef<IMetaInfo> (*ADeclarerTypeElements)());

  // ITracable: every text is empty when tracing is off.
  Boolean GetAvecTrace() override { return FTracable; }
  void SetAvecTrace(Boolean AAvecTrace) override { FTracable = AAvecTrace; }
  String TracerEnTete(TCustomTraceur* ATraceur) override;
  String TracerContenu(Boolean AComplet, TCustomTraceur* ATraceur) override;
  String Tracer(Boolean AComplet, TCustomTraceur* ATraceur) override;
  String VersChaine() override;

 protected:
  // Create(ATaille, AIncrement) without the storage, which the member sizes.
  TCustomArray(bool ALiberationAutomatique, Integer AIncrement)
      : TObjetSerialisable(ALiberationAutomatique), FIncrementTaille(AIncrement) {}

  // The slots a full storage grows by (at least 1).
  Integer Pas() const { return std::max(FIncrementTaille, 1); }
  Boolean EstTrieSelon(Integer AMode, IInterface* AParam) const {
    return FTrie && AMode == FModeComparaison && AParam == FParamComparaison;
  }

  Integer FIncrementTaille;
  Boolean FLibererElements = false;
  Boolean FTrie = true;
  Integer FModeComparaison = 0;
  IInterface* FParamComparaison = nullptr;
  Boolean FToujoursTrie = false;
  Boolean FDoublonsAutorises = true;
  Boolean FTracable = true;

 private:
  void TrierIntervalle(Integer AGauche, Integer ADroite);

  // The comparison parameter read from a stream: nobody else holds it.
  TObjetPossede FParamComparaisonLu;
};

// The factory of one array class: Create(0, 100) through IInstanciateur.
class TInstanciateurArray : public TCustomInstanciateur, public virtual IInstanciateurArray {
  QV_INTERFACES(TCustomInstanciateur, IInstanciateurArray)
 public:
  using TCustomInstanciateur::TCustomInstanciateur;
  TObjetPossede Instancier() override { return InstancierArray(0, 100); }
  TObjetPossede InstancierArray(Integer ATaille, Integer AIncrement) override;
};

// The links between an array class and its element type (core/serial/CustomParametre.h).
using TAvecMetaInfoTypeElements_ = TAvecMetaInfoTypeLie<IAvecMetaInfoTypeElements, IAvecClasseArray>;
class TAvecMetaInfoTypeElements : public TAvecMetaInfoTypeElements_ {
  QV_INTERFACES(TAvecMetaInfoTypeElements_, IAvecMetaInfoTypeElements)
 public:
  using TAvecMetaInfoTypeElements_::TAvecMetaInfoTypeElements_;
  TRef<IMetaInfo> GetMetaInfoTypeElements() override { return FMetaInfoType; }
  void SetMetaInfoTypeElements(const TRef<IMetaInfo>& AMetaInfo) override { FMetaInfoType = AMetaInfo; }
};

class TAvecClasseArray : public TAvecClasseLiee<IAvecClasseArray> {
  QV_INTERFACES(TAvecClasseLiee<IAvecClasseArray>, IAvecClasseArray)
 public:
  using TAvecClasseLiee::TAvecClasseLiee;
  TRef<IMetaInfoClasse> GetMetaInfoClasseArray() override { return TRef<IMetaInfoClasse>(FMetaInfoClasse); }
  void SetMetaInfoClasseArray(IMetaInfoClasse* AMetaInfo) override { FMetaInfoClasse = AMetaInfo; }
  void ProposerClasseArray(const TClasse* /*AClasse*/) override {}
  IMetaInfoClasse* MetaInfoClasseArray() const { return FMetaInfoClasse; }
};

// ---------------------------------------------------------------------------------------------
// The array of one element type

template <class T, class TM, class TP>
class TArrayDe : public TCustomArray {
 public:
  using TypeElement = T;
  using TypeMethodes = TM;
  using TypeParametre = TP;

  ~TArrayDe() override { Vider(); }

  Integer GetNombre() const override { return FNombre; }
  void SetNombre(Integer ANombre) override {
    ANombre = std::max(ANombre, 0);
    if (ANombre > GetTaille()) FElements.resize(static_cast<size_t>(ANombre));
    for (Integer I = ANombre; I < FNombre; ++I) {
      // An element dropped by a smaller count is freed when the array owns it.
      const bool Lu = OublierLu(Element(I));
      if (FLibererElements || Lu) TM::Vider(Element(I), true);
      Element(I) = T{};
    }
    FNombre = ANombre;
  }
  Integer GetTaille() const override { return static_cast<Integer>(FElements.size()); }
  // Never below the count.
  void SetTaille(Integer ATaille) override {
    if (ATaille >= FNombre) FElements.resize(static_cast<size_t>(ATaille));
  }

  // The element; the empty value outside the array.
  T GetElement(Integer AIndice) const { return Dedans(AIndice) ? FElements[static_cast<size_t>(AIndice)] : T{}; }
  // Ignored on an always-sorted array; an owned former value is released first.
  void SetElement(Integer AIndice, const T& AValeur) {
    if (FToujoursTrie || !Dedans(AIndice)) return;
    bool Lu = false;  // a read object replaced by another is freed
    if constexpr (std::is_pointer_v<T>) {
      // The same object stored again stays as it is: freeing it would leave the array holding
      // a freed object.
      if (Element(AIndice) == AValeur) return;
      Lu = OublierLu(Element(AIndice));
    }
    if (FLibererElements || Lu) TM::Vider(Element(AIndice), true);
    Element(AIndice) = AValeur;
    MarquerNonTrie();
  }
  // At 0 .. count; ignored on an always-sorted array.
  void Inserer(const T& AValeur, Integer AIndice) {
    if (FToujoursTrie || AIndice < 0 || AIndice > FNombre) return;
    InsererA(AValeur, AIndice);
    MarquerNonTrie();
  }
  // Appends; an always-sorted array inserts at its place instead, or answers the position of
  // an equal element when duplicates are refused.
  Integer Ajouter(const T& AValeur) {
    if (!FToujoursTrie) {
      InsererA(AValeur, FNombre);
      MarquerNonTrie();
      return FNombre - 1;
    }
    Integer Position = 0;
    const Boolean Trouve = Chercher(AValeur, Position, true, 0);
    if (!(Trouve && !FDoublonsAutorises)) InsererA(AValeur, Position);
    return Position;
  }
  // Removes up to ANombre occurrences (all of them when negative); answers how many.
  Integer Supprimer(const T& AValeur, Integer ANombre) {
    Integer Supprimes = 0;
    Integer Position = 0;
    while ((ANombre < 0 || Supprimes < ANombre) && Chercher(AValeur, Position, true, 0)) {
      SupprimerIndice(Position);
      ++Supprimes;
    }
    return Supprimes;
  }
  Boolean Retirer(const T& AValeur) { return Supprimer(AValeur, -1) > 0; }
  Boolean Contient(const T& AValeur) {
    Integer Position = 0;
    return Chercher(AValeur, Position, true, 0);
  }

  // From AIndiceDepart upwards (ADepuisDebut) or downwards. In the array's own sorted order a
  // binary search: upwards AIndice is the first position not below the value, downwards the
  // last not above it. Otherwise a scan: AIndice is the position found, or the count
  // (upwards) / -1 (downwards) when the end is reached. Not found, AIndice = AIndiceDepart,
  // when the start is outside the array.
  Boolean Chercher(const T& AValeur, Integer AMode, Boolean ADepuisDebut, Integer AIndiceDepart, Integer& AIndice,
                   IInterface* AParam) {
    AIndice = AIndiceDepart;
    Boolean Trouve = false;
    if (AIndiceDepart < 0 || AIndiceDepart >= FNombre) return false;
    if (EstTrieSelon(AMode, AParam)) {
      if (ADepuisDebut) {
        Integer Haut = FNombre, Bas = AIndiceDepart - 1;
        while (Bas + 1 < Haut) {
          const Integer Milieu = static_cast<Integer>(static_cast<uint32_t>(Haut + Bas) >> 1);
          const Integer C = TM::Comparer(AValeur, Element(Milieu), AMode, AParam);
          if (C == -1) Haut = Milieu;
          else if (C == 0) { Haut = Milieu; Trouve = true; }
          else if (C == 1) Bas = Milieu;
          else break;
        }
        AIndice = Haut;
      } else {
        Integer Bas = -1, Haut = AIndiceDepart + 1;
        while (Bas + 1 < Haut) {
          const Integer Milieu = static_cast<Integer>(static_cast<uint32_t>(Bas + Haut) >> 1);
          const Integer C = TM::Comparer(AValeur, Element(Milieu), AMode, AParam);
          if (C == -1) Haut = Milieu;
          else if (C == 0 || C == 1) { Bas = Milieu; Trouve = Trouve || C == 0; }
          else return Trouve;
        }
        AIndice = Bas;
      }
      return Trouve;
    }
    const Integer Pas = ADepuisDebut ? 1 : -1;
    for (Integer I = AIndiceDepart; I >= 0 && I < FNombre; I += Pas) {
      const Integer C = TM::Comparer(AValeur, Element(I), AMode, AParam);
      if (C == -1 || C == 1) continue;
      AIndice = I;
      return C == 0;
    }
    AIndice = ADepuisDebut ? FNombre : -1;
    return false;
  }
  // With the array's own mode and parameter.
  Boolean Chercher(const T& AValeur, Integer& AIndice, Boolean ADepuisDebut = true, Integer AIndiceDepart = 0) {
    return Chercher(AValeur, FModeComparaison, ADepuisDebut, AIndiceDepart, AIndice, FParamComparaison);
  }

  void SupprimerIndice(Integer AIndice) override {
    if (!Dedans(AIndice)) return;
    LibererElement(AIndice);
    RetirerA(AIndice);
  }
  Boolean EstElementVide(Integer AIndice) const override {
    return !Dedans(AIndice) || TM::EstValeurNulle(FElements[static_cast<size_t>(AIndice)]);
  }
  void LibererElement(Integer AIndice) override {
    if (!Dedans(AIndice)) return;
    const bool Lu = OublierLu(Element(AIndice));
    TM::Vider(Element(AIndice), FLibererElements || Lu);
  }
  TypeResultatComparaison ComparerElements(Integer AIndice1, Integer AIndice2, Integer AMode,
                                           IInterface* AParam) override {
    return TM::Comparer(Element(AIndice1), Element(AIndice2), AMode, AParam);
  }
  String TracerElement(Integer AIndice, Boolean AComplet, TCustomTraceur* ATraceur) override {
    return Dedans(AIndice) ? TM::Tracer(Element(AIndice), AComplet, ATraceur) : String();
  }
  void SerialiserElement(Integer AIndice, IFormatter* AFormateur, const TCustomFormatSerialisation* AFormat) override {
    TM::Serialiser(Element(AIndice), AFormateur, AFormat);
  }
  void DeserialiserElement(Integer AIndice, IFormatter* AFormateur, const TCustomFormatSerialisation* AFormat) override {
    Element(AIndice) = TM::Deserialiser(AFormateur, AFormat);
    if constexpr (std::is_pointer_v<T>)
      if (Element(AIndice)) FElementsLus.insert(Element(AIndice));
  }

  void Assigner(TCustomArray* ASource) override {
    if (ASource == this) return;
    auto* Source = dynamic_cast<TArrayDe*>(ASource);
    if (!Source) LeverTranstypageIncorrect();
    TCustomArray::Assigner(ASource);
    FElements.assign(Source->FElements.begin(), Source->FElements.begin() + Source->FNombre);
    FNombre = Source->FNombre;
  }
  void AjouterTableau(TCustomArray* ATableau) override {
    const std::vector<T> Valeurs = ElementsDe(ATableau);
    for (const T& Valeur : Valeurs) Ajouter(Valeur);
  }
  void SupprimerTableau(TCustomArray* ATableau) override {
    const std::vector<T> Valeurs = ElementsDe(ATableau);
    for (const T& Valeur : Valeurs) Retirer(Valeur);
  }
  void Echanger(Integer AIndice1, Integer AIndice2) override {
    if (AIndice1 == AIndice2 || !Dedans(AIndice1) || !Dedans(AIndice2)) return;
    std::swap(Element(AIndice1), Element(AIndice2));
  }
  // The element leaves its place without being released, and is inserted at AVers (0 .. count
  // - 1). Nothing on an always-sorted array, which would refuse the insertion.
  void Deplacer(Integer ADe, Integer AVers) override {
    if (FToujoursTrie || ADe == AVers || !Dedans(ADe) || !Dedans(AVers)) return;
    const T Valeur = Element(ADe);
    RetirerA(ADe);
    Inserer(Valeur, AVers);
  }

  void GetElementDansParametre(Integer AIndice, TCustomParametre* AParametre) override {
    Parametre(AParametre)->SetValeur(GetElement(AIndice));
  }
  void SetElementDepuisParametre(Integer AIndice, TCustomParametre* AParametre) override {
    SetElement(AIndice, Parametre(AParametre)->GetValeur());
  }
  void InsererDepuisParametre(TCustomParametre* AParametre, Integer AIndice) override {
    Inserer(Parametre(AParametre)->GetValeur(), AIndice);
  }
  Integer AjouterDepuisParametre(TCustomParametre* AParametre) override {
    return Ajouter(Parametre(AParametre)->GetValeur());
  }
  Integer SupprimerDepuisParametre(TCustomParametre* AParametre, Integer ANombre) override {
    return Supprimer(Parametre(AParametre)->GetValeur(), ANombre);
  }
  Boolean ChercherDepuisParametre(TCustomParametre* AParametre, Integer AMode, Boolean ADepuisDebut,
                                  Integer AIndiceDepart, Integer& AIndice, IInterface* AParam) override {
    return Chercher(Parametre(AParametre)->GetValeur(), AMode, ADepuisDebut, AIndiceDepart, AIndice, AParam);
  }

  static TRef<IMetaInfo> DeclarerMetaInfoTypeElements() { return TM::DeclarerMetaInfo(); }

  // The elements in order; usable in a range-for (for (const String& S : *Tableau)).
  class TIterateur {
   public:
    explicit TIterateur(const TArrayDe* ATableau) : FTableau(ATableau) {}
    Boolean MoveNext() { return ++FIndiceCourant < FTableau->GetNombre(); }
    T GetCurrent() const { return FTableau->GetElement(FIndiceCourant); }

   private:
    const TArrayDe* FTableau;
    Integer FIndiceCourant = -1;
  };
  TIterateur GetEnumerator() const { return TIterateur(this); }
  const T* begin() const { return FElements.data(); }
  const T* end() const { return FElements.data() + FNombre; }

 protected:
  TArrayDe(bool ALiberationAutomatique, Integer ATaille, Integer AIncrement)
      : TCustomArray(ALiberationAutomatique, AIncrement) {
    FElements.resize(static_cast<size_t>(std::max(ATaille, 0)));
  }

  bool Dedans(Integer AIndice) const { return AIndice >= 0 && AIndice < FNombre; }
  T& Element(Integer AIndice) { return FElements[static_cast<size_t>(AIndice)]; }

  // Inserts at a position of 0 .. count, growing a full storage by the increment.
  void InsererA(const T& AValeur, Integer AIndice) {
    if (FNombre == GetTaille()) FElements.resize(FElements.size() + static_cast<size_t>(Pas()));
    std::move_backward(FElements.begin() + AIndice, FElements.begin() + FNombre, FElements.begin() + FNombre + 1);
    Element(AIndice) = AValeur;
    ++FNombre;
  }
  // Takes the element out without releasing it; the freed last slot is cleared.
  void RetirerA(Integer AIndice) {
    std::move(FElements.begin() + AIndice + 1, FElements.begin() + FNombre, FElements.begin() + AIndice);
    --FNombre;
    Element(FNombre) = T{};
  }

 private:
  static TP* Parametre(TCustomParametre* AParametre) {
    auto* P = dynamic_cast<TP*>(AParametre);
    if (!P) LeverTranstypageIncorrect();
    return P;
  }
  std::vector<T> ElementsDe(TCustomArray* ATableau) const {
    auto* Autre = dynamic_cast<TArrayDe*>(ATableau);
    if (!Autre) LeverTranstypageIncorrect();
    return std::vector<T>(Autre->FElements.begin(), Autre->FElements.begin() + Autre->FNombre);
  }
  // Whether the array read that object (it then owns it); the object stops being marked so.
  bool OublierLu(const T& AValeur) {
    if constexpr (std::is_pointer_v<T>)
      return AValeur && FElementsLus.erase(AValeur) > 0;
    else
      return false;
  }

  // The objects created by reading the array (only for elements that are object references).
  std::unordered_set<const void*> FElementsLus;

 protected:
  std::vector<T> FElements;  // its length is the capacity
  Integer FNombre = 0;
};

// Declares a member array class in its body: its class descriptor (QV_DEFINIR_CLASSE(TNom,
// TCustomArray) in its source), its constructors and its class operation
// DeclarerMetaInfoClasse.
#define QV_ARRAY(TNom, T, TM, TP)                                                                   \
  QV_CLASSE(TNom)                                                                                   \
 public:                                                                                            \
  explicit TNom(bool ALiberationAutomatique = false, ::qv::Integer ATaille = 0, ::qv::Integer AIncrement = 100) \
      : ::qv::TArrayDe<T, TM, TP>(ALiberationAutomatique, ATaille, AIncrement) {}                   \
  static ::qv::TRef<::qv::IMetaInfoClasse> DeclarerMetaInfoClasse() {                               \
    return ::qv::TCustomArray::DeclarerMetaInfoClasseArray(Classe(), &TM::DeclarerMetaInfo);         \
  }

}  // namespace qv
