// Parameter-array objects: serialisable objects whose whole content is an ordered array of
// typed parameters (core/serial/CustomParametre.h), one per published property of their class.
//
// Declaring a class. C++ has no run-time property information, so a parameter-array class
// lists its published properties once, in an X-macro named QV_PROPRIETES_ followed by the
// class name, one P(position, type, name) per property, and puts QV_SERIALIZABLE in its body:
//
//   #define QV_PROPRIETES_TOrdreEssai(P) P(1, Cardinal, Identificateur) P(2, Boolean, GenererException)
//
//   class TOrdreEssai : public TOrdreReseau {
//     QV_SERIALIZABLE(TOrdreEssai, TOrdreReseau)
//   };
//   QV_DEFINIR_CLASSE(TOrdreEssai, TOrdreReseau)          // in the source
//   TOrdreEssai::DeclarerMetaInfoClasse();                  // in the layer's initialisation
//
// (in a header, the list is usually written one property a line, each line ending with a
// backslash). From the list come, with nothing written per class:
//   - the accessors GetIdentificateur() / SetIdentificateur(v), which read and write the value
//     of the parameter placed for that property;
//   - the property declarations (DecrireProprietes: name, type name, type kind, declared class,
//     stored), the parent class's first, from which TListeProprietesPubliees places the
//     properties and DeclarerParametres finds each one's parameter class;
//   - the class's recipe (IInstanciateurParametres on its meta-information), built once and
//     checked by every construction, and the parameter array of every instance, built at its
//     first use (an object written only by its own routines, such as a modification command
//     appended to a base file, never builds one);
//   - writing, reading and tracing, which work on the array alone.
// The class also inherits its parent's constructors (it may declare others; each runs the
// construction of the array).
//
// Positions. The inherited properties come first. With p the next free position (from the
// parent's count), a property declaring a position above p is preceded by empty entries up to
// it; it then takes p. A property without a position (PositionNonDeclaree) takes the next free
// position. An empty entry (a gap in the positions) has no parameter class: the class's first
// declaration raises "Les méta-informations de nom "" sont incomplètes ou manquantes.", and so
// does every construction of it.
//
// Types. A property of type T is held by the parameter class registered for T's name (the name
// as written in the list, upper-cased: Cardinal, Integer, LongInt, Int64, Boolean, Single,
// Real, Double, TypeDuree, String, TDateTime), TRef<I> by the interface parameter, and a
// pointer to a class with a descriptor (TResultat*) by the object parameter. A type written
// with a comma needs an alias first; a type with no parameter class raises the same error,
// naming it.
//
// Byte form. The object writes its parameters in array order, in the format asked for, and
// nothing else (no count, no name of its own): with TFSComplet each in its complete form
// (marker, name, owns-value flag, attribute, value), with TFSElements each value alone.
// Reading reads the parameters in the same order; the names read replace the declared ones.
#pragma once

#include <memory>

#include "core/serial/CustomParametre.h"
#include "core/serial/ListeProprietesPubliees.h"

namespace qv {

// The recipe of a class's parameter array: the parameter names and their factories, in
// position order. Held as an extension of the class's meta-information.
struct IInstanciateurParametres : virtual IInterface {
  static constexpr TGUID IID = GUID("{AD956616-1388-44EB-856F-2999D8559100}");
  // A new array: element i is the parameter named name i made by factory i.
  virtual void InstancierParametres(ICustomParametres& AParametres) = 0;
  // Appends one parameter to the recipe.
  virtual void DeclarerParametre(const String& ANom, IInstanciateurParametre* AInstanciateur) = 0;
  // The number of parameters of the array it makes.
  virtual Integer NombreParametres() = 0;
};

class TInstanciateurParametres : public TObjetInterfacable, public virtual IInstanciateurParametres {
  QV_INTERFACES(TObjetInterfacable, IInstanciateurParametres)
 public:
  TInstanciateurParametres() : TObjetInterfacable(true) {}
  void InstancierParametres(ICustomParametres& AParametres) override;
  void DeclarerParametre(const String& ANom, IInstanciateurParametre* AInstanciateur) override;
  Integer NombreParametres() override { return static_cast<Integer>(FNoms.size()); }

 private:
  std::vector<String> FNoms;
  // A factory is an extension of its parameter class's meta-information. The recipe keeps the
  // object that answers for it (its container) counted and the factory itself uncounted: the
  // last release of a container must not go through one of its extensions, which the
  // container's destruction frees while that release is still running.
  std::vector<IInstanciateurParametre*> FInstanciateurs;
  std::vector<TRef<IInterface>> FPorteurs;
};

// Fills a list with a class's property declarations, its parent's first.
using TDecrireProprietes = void (*)(TDeclarationsProprietes& AProprietes);

namespace detail {

// How a property of C++ type T is held: the value type of its parameter, and the conversions.
template <class T>
struct TTraitsPropriete {
  using TypeStocke = T;
  static T Lire(const T& AValeur) { return AValeur; }
  static const T& Ecrire(const T& AValeur) { return AValeur; }
};
template <class I>
struct TTraitsPropriete<TRef<I>> {
  using TypeStocke = TRef<IInterface>;
  static TRef<I> Lire(const TRef<IInterface>& AValeur) { return Supports<I>(AValeur); }
  static TRef<IInterface> Ecrire(const TRef<I>& AValeur) { return TRef<IInterface>(static_cast<IInterface*>(AValeur.get())); }
};
template <class U>
struct TTraitsPropriete<U*> {
  using TypeStocke = IInterface*;
  static U* Lire(IInterface* AValeur) { return dynamic_cast<U*>(AValeur); }
  static IInterface* Ecrire(U* AValeur) { return AValeur; }
};

// The next free position after the first ARang of APositions, the list starting at ADebut.
template <size_t N>
constexpr Integer PositionLibre(Integer ADebut, const Integer (&APositions)[N], Integer ARang) {
  Integer P = ADebut;
  for (Integer I = 0; I < ARang; ++I) P = (APositions[I] > P ? APositions[I] : P) + 1;
  return P;
}
// The position of the property of rank ARang.
template <size_t N>
constexpr Integer PositionEffective(Integer ADebut, const Integer (&APositions)[N], Integer ARang) {
  const Integer P = PositionLibre(ADebut, APositions, ARang);
  return APositions[ARang] > P ? APositions[ARang] : P;
}

}  // namespace detail

class TSerializable : public TObjetSerialisable, public virtual ITracable {
  QV_CLASSE(TSerializable)
  QV_INTERFACES(TObjetSerialisable, ITracable)
 public:
  explicit TSerializable(bool ALiberationAutomatique) : TObjetSerialisable(ALiberationAutomatique) {}

  // Every parameter in array order, in the format asked for (nil: the complete form).
  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

  // Class operations. DeclarerMetaInfoClasse: the class's meta-information with its recipe,
  // built on the first call (under the meta-information lock); raises, attaching nothing,
  // when a property has no parameter class.
  static TRef<IMetaInfoClasse> DeclarerMetaInfoClasse() { return DeclarerMetaInfoClasseDe(Classe(), &DecrireProprietes); }
  static TRef<IMetaInfoClasse> DeclarerMetaInfoClasseDe(const TClasse& AClasse, TDecrireProprietes ADecrireProprietes);
  // The eleven parameter classes of the basic value types, so that every basic type's name
  // leads to its parameter class: cardinal, integer, Int64, Boolean, single, real, duration,
  // string, date-time, object, interface.
  static void DeclarerClassesParametres();
  // Appends to AInstanciateurs one parameter per entry of the properties ADeclarations lists
  // for AClasse, placed by their positions.
  static void DeclarerParametres(const TClasse& AClasse, const TDeclarationsProprietes& ADeclarations,
                                 IInstanciateurParametres* AInstanciateurs);
  static void DecrireProprietes(TDeclarationsProprietes& /*AProprietes*/) {}
  static constexpr Integer QvNombreParametres = 0;

  // The parameters, one per property in position order; built, or completed for the levels
  // constructed since, on the first call that finds the object's class changed.
  const ICustomParametres& Parametres();
  // The recipe of the level being constructed (of the object's class once constructed),
  // declared on the first call for that class: raises when a property has no parameter class.
  IInstanciateurParametres* RecetteNiveau();
  Integer NombreParametres() { return static_cast<Integer>(Parametres().size()); }
  // The parameter at APosition; ERangeError outside the array.
  TCustomParametre* Parametre(Integer APosition);

  // Accessors of the properties: the value of the parameter at APosition, which must hold a
  // value of that type (EInvalidCast otherwise).
  template <class T>
  T LireValeurParametre(Integer APosition);
  template <class T>
  void EcrireValeurParametre(Integer APosition, const T& AValeur);
  Cardinal GetCardinal(Integer APosition) { return LireValeurParametre<Cardinal>(APosition); }
  void SetCardinal(Integer APosition, Cardinal AValeur) { EcrireValeurParametre<Cardinal>(APosition, AValeur); }
  Boolean GetBooleen(Integer APosition) { return LireValeurParametre<Boolean>(APosition); }
  void SetBooleen(Integer APosition, Boolean AValeur) { EcrireValeurParametre<Boolean>(APosition, AValeur); }
  String GetString(Integer APosition) { return LireValeurParametre<String>(APosition); }
  void SetString(Integer APosition, const String& AValeur) { EcrireValeurParametre<String>(APosition, AValeur); }
  TRef<IInterface> GetInterface(Integer APosition) { return LireValeurParametre<TRef<IInterface>>(APosition); }
  void SetInterface(Integer APosition, const TRef<IInterface>& AValeur) {
    EcrireValeurParametre<TRef<IInterface>>(APosition, AValeur);
  }

  // ITracable: the "classe" paragraph with TracerEnTete (empty here) and TracerParametres
  // (each parameter's own trace), when the object traces itself.
  Boolean GetAvecTrace() override;
  void SetAvecTrace(Boolean AAvecTrace) override;
  String TracerEnTete(TCustomTraceur* ATraceur) override;
  String TracerContenu(Boolean AComplet, TCustomTraceur* ATraceur) override { return TracerParametres(AComplet, ATraceur); }
  virtual String TracerParametres(Boolean AComplet, TCustomTraceur* ATraceur);
  String Tracer(Boolean AComplet, TCustomTraceur* ATraceur) override;
  String VersChaine() override;

 protected:
  // The property declarations of the object's class (QV_SERIALIZABLE gives each class's).
  virtual TDecrireProprietes DescriptionProprietes() const { return &DecrireProprietes; }

 private:
  ICustomParametres FParametres;
  const TClasse* FClasseParametres = nullptr;  // the class the array was built for
  std::unique_ptr<TCustomTracable> FTracable;  // created on first use
};

template <class T>
T TSerializable::LireValeurParametre(Integer APosition) {
  using TTraits = detail::TTraitsPropriete<T>;
  auto* Porteur = dynamic_cast<TParametreDe<typename TTraits::TypeStocke>*>(Parametre(APosition));
  if (!Porteur) LeverTranstypageIncorrect();
  return TTraits::Lire(Porteur->GetValeur());
}

template <class T>
void TSerializable::EcrireValeurParametre(Integer APosition, const T& AValeur) {
  using TTraits = detail::TTraitsPropriete<T>;
  auto* Porteur = dynamic_cast<TParametreDe<typename TTraits::TypeStocke>*>(Parametre(APosition));
  if (!Porteur) LeverTranstypageIncorrect();
  Porteur->SetValeur(TTraits::Ecrire(AValeur));
}

namespace detail {
// A member of each parameter-array class TNom: when it is initialised, during the construction
// of that class's level, that class's recipe is checked (declared on its first construction);
// the array itself waits for its first use. The level's class is TNom itself, which the object's
// class is at that moment: a recipe already kept on it for the registry's generation is found
// without asking the object, and RecetteNiveau declares it otherwise.
template <class TNom>
struct TConstructionParametres {
  explicit TConstructionParametres(TSerializable* AObjet) {
    if (!TNom::Classe().DonneeCachee(TSingletonMetaInfo::Generation())) AObjet->RecetteNiveau();
  }
};
}  // namespace detail

#define QV_PROPRIETE_RANG_(APosition, TypePropriete, Nom) QvRang##Nom,
#define QV_PROPRIETE_POSITION_(APosition, TypePropriete, Nom) APosition,
#define QV_PROPRIETE_DECRIRE_(APosition, TypePropriete, Nom) \
  AProprietes.push_back(::qv::DeclarerPropriete<TypePropriete>(APosition, u"" #Nom, u"" #TypePropriete));
#define QV_PROPRIETE_ACCESSEURS_(APosition, TypePropriete, Nom)                                     \
  TypePropriete Get##Nom() { return LireValeurParametre<TypePropriete>(QvPositionEffective(QvRang##Nom)); } \
  void Set##Nom(TypePropriete const& AValeur) {                                                     \
    EcrireValeurParametre<TypePropriete>(QvPositionEffective(QvRang##Nom), AValeur);                \
  }

// In the body of a parameter-array class TNom deriving from TParent, with its list
// QV_PROPRIETES_TNom(P) defined before.
#define QV_SERIALIZABLE(TNom, TParent)                                                              \
  QV_CLASSE(TNom)                                                                                   \
 private:                                                                                           \
  enum : ::qv::Integer { QV_PROPRIETES_##TNom(QV_PROPRIETE_RANG_) QvNombreProprietesPropres };      \
  static constexpr ::qv::Integer QvPositionsDeclarees[] = {QV_PROPRIETES_##TNom(QV_PROPRIETE_POSITION_) 0}; \
  static constexpr ::qv::Integer QvPositionEffective(::qv::Integer ARang) {                         \
    return ::qv::detail::PositionEffective(TParent::QvNombreParametres, QvPositionsDeclarees, ARang); \
  }                                                                                                 \
  [[no_unique_address]] ::qv::detail::TConstructionParametres<TNom> QvConstruction##TNom{this};    \
                                                                                                    \
 public:                                                                                            \
  using TParent::TParent;                                                                           \
  static constexpr ::qv::Integer QvNombreParametres =                                               \
      ::qv::detail::PositionLibre(TParent::QvNombreParametres, QvPositionsDeclarees, QvNombreProprietesPropres); \
  static void DecrireProprietes(::qv::TDeclarationsProprietes& AProprietes) {                       \
    TParent::DecrireProprietes(AProprietes);                                                        \
    QV_PROPRIETES_##TNom(QV_PROPRIETE_DECRIRE_)                                                     \
  }                                                                                                 \
  static ::qv::TRef<::qv::IMetaInfoClasse> DeclarerMetaInfoClasse() {                               \
    return ::qv::TSerializable::DeclarerMetaInfoClasseDe(Classe(), &DecrireProprietes);             \
  }                                                                                                 \
  QV_PROPRIETES_##TNom(QV_PROPRIETE_ACCESSEURS_)                                                    \
                                                                                                    \
 protected:                                                                                         \
  ::qv::TDecrireProprietes DescriptionProprietes() const override { return &DecrireProprietes; }   \
                                                                                                    \
 public:

}  // namespace qv
