// The options framework: process-wide option records whose fields are bound to paths of a
// property tree, with their defaults and descriptions, listed and edited by the developer tools,
// saved to and read from one XML file per record.
//
// An option record is declared once, as a list of options and groups, from which come the C++
// record (with its defaults as member initialisers), its options name and the binding of each
// field to its path ("group.field"):
//
//   #define QV_CHAMPS_OPTIONS_EXEMPLE(OPTION, GROUPE)   (one macro over several lines)
//     OPTION(Boolean, debug, false, u"active le mode de debug")
//     GROUPE(xi,
//            OPTION(Boolean, verifindexes, false, u"vérification")
//            OPTION(Integer, seuil, 20, u"seuil"))
//   QV_DECLARER_OPTIONS(TypeOptionsExemple, u"Options Exemple", QV_CHAMPS_OPTIONS_EXEMPLE)
//
// Fields of type Boolean, Cardinal, Integer, String, an enumeration of one byte (declared with
// QV_ENUMERATION to get its value names) or a set of bytes (TypeEnsembleOctets<N>) are options;
// a field of any other type is declared but not bound. A type written with a comma needs an
// alias first.
//
// Option files live in the folder named by the environment variable QV_DOSSIER_OPTIONS, or
// beside the executable when it is not set; each is named by the options name and ".xml".
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/objets/InfoType.h"

#include "core/base/Interface.h"
#include "core/config/SauvegardeurProprietes.h"

namespace qv {

enum TypeModeLiaison : Byte {
  mlInitWrapper,   // the record's values go into the tree; defaults and descriptions are recorded
  mlValidWrapper,  // the tree's values go back into the record
};

// The name of an enumeration type and the names of its values, lowest ordinal first.
// A set of N bytes (N from 1 to 32): member n is bit n mod 8 of byte n div 8.
template <size_t N>
  requires(N >= 1 && N <= 32)
using TypeEnsembleOctets = std::array<Byte, N>;

// Per-option information beside the trees.
struct TAutreInfo {
  String Description;
  String StrDuType;                 // the enumeration or set type's name, empty otherwise
  std::vector<String> ListeEnum;    // the enumeration's value names (for a set, its elements')
};

// The editor callback of the options form.
struct IOptionSaisiesDiverses : virtual IInterface {
  static constexpr TGUID IID = GUID("{450F3D66-5439-427D-A82C-2102A4873D24}");
  // True when the user confirmed a new value, left in AValeur.
  virtual Boolean SaisirValeur(TProprietes::TypeValeurProp& AValeur, const String& ATitre,
                               const std::vector<String>& ANomsEnum, void* AParent) = 0;
};

class TOptionsWrapper {
 public:
  TOptionsWrapper();
  virtual ~TOptionsWrapper();
  TOptionsWrapper(const TOptionsWrapper&) = delete;
  TOptionsWrapper& operator=(const TOptionsWrapper&) = delete;

  virtual void BindOptions(TypeModeLiaison AMode) = 0;
  // The wrapper's class name, shown when the program asks whether to read the option file.
  virtual String NomClasse() const { return u"TOptionsWrapper"; }

  const String& NomOptions() const { return FNomOptions; }
  TProprietes& ValeurOptions() { return *FValeurOptions; }
  TProprietes& ValeursParDefaut() { return *FValeursParDefaut; }
  const TRef<IOptionSaisiesDiverses>& OptionSaisiesDiverses() const { return FOptionSaisiesDiverses; }
  void SetOptionSaisiesDiverses(TRef<IOptionSaisiesDiverses> A) { FOptionSaisiesDiverses = std::move(A); }
  Integer NbOptions() const { return GetNbOptions(); }

  // One binding pass of one option (see TypeModeLiaison).
  void Bind(StringView APathProp, Integer& AVal, Integer AValDef, StringView ADescr, TypeModeLiaison AMode);
  void Bind(StringView APathProp, Cardinal& AVal, Cardinal AValDef, StringView ADescr, TypeModeLiaison AMode);
  void Bind(StringView APathProp, Int64& AVal, Int64 AValDef, StringView ADescr, TypeModeLiaison AMode);
  void Bind(StringView APathProp, long double& AVal, long double AValDef, StringView ADescr, TypeModeLiaison AMode);
  void Bind(StringView APathProp, TDateTime& AVal, TDateTime AValDef, StringView ADescr, TypeModeLiaison AMode);
  void Bind(StringView APathProp, String& AVal, const String& AValDef, StringView ADescr, TypeModeLiaison AMode);
  void Bind(StringView APathProp, Boolean& AVal, Boolean AValDef, StringView ADescr, TypeModeLiaison AMode);
  // A sub-tree: the trees receive copies, and validating gives the variable a copy.
  void Bind(StringView APathProp, std::unique_ptr<TProprietes>& AVal, const TProprietes* AValDef, StringView ADescr,
            TypeModeLiaison AMode);
  // An enumeration held in one byte, stored as an integer ordinal.
  void BindEnum(StringView APathProp, Byte& AVal, Byte AValDef, StringView ADescr, const TInfosEnumeration* AInfos,
                TypeModeLiaison AMode);
  template <class E>
    requires(std::is_enum_v<E> && sizeof(E) == 1)
  void BindEnum(StringView APathProp, E& AVal, E AValDef, StringView ADescr, TypeModeLiaison AMode) {
    const TInfosEnumeration* Infos = nullptr;
    if constexpr (requires { InfosEnumeration(static_cast<E*>(nullptr)); })
      Infos = &InfosEnumeration(static_cast<E*>(nullptr));
    BindEnum(APathProp, reinterpret_cast<Byte&>(AVal), static_cast<Byte>(AValDef), ADescr, Infos, AMode);
  }
  // A set of ATaille bytes; with a type, its name and its elements' names are recorded.
  void BindSet(StringView APathProp, void* AVal, const void* AValDef, StringView ADescr, Integer ATaille,
               StringView ANomType, const TInfosEnumeration* AInfosElements, TypeModeLiaison AMode);
  void BindSet(StringView APathProp, void* AVal, const void* AValDef, StringView ADescr, Integer ATaille,
               TypeModeLiaison AMode) {
    BindSet(APathProp, AVal, AValDef, ADescr, ATaille, {}, nullptr, AMode);
  }

  // Adds an empty sub-tree at the path in each tree where none exists yet.
  void AddSubTree(StringView ANomClef);
  void Vider();
  // A picture of the live record: Vider, then BindOptions(mlInitWrapper).
  void Initialiser();
  // BindOptions(mlValidWrapper).
  void Valider();

  // The options are the leaves of the current-values tree, in its enumeration order.
  Integer GetNbOptions() const;
  // An empty path when ANumero is past the end.
  void GetOptionNumero(Integer ANumero, String& APath, TProprietes::TypeValeurProp& AValeur) const;
  String GetIdentifiantOptionNumero(Integer ANumero) const;
  String GetDescriptionOptionNumero(Integer ANumero) const;
  // Raises the tree's exception when the option has no default.
  Boolean EstValeurParDefautOptionNumero(Integer ANumero) const;
  String GetTypeOptionNumero(Integer ANumero) const;
  String GetValeurOptionNumero(Integer ANumero) const;
  // A Boolean is toggled; any other value is offered to the editor callback. Returns true.
  Boolean EditerOptionNumero(Integer ANumero, void* AParent);
  // Raises the tree's exception when the option has no default. Returns true.
  Boolean AffecterValeurParDefautAOptionNumero(Integer ANumero);

  // The option folder (with its trailing separator): QV_DOSSIER_OPTIONS, else the executable's.
  static String DossierOptions();
  String FichierSauvegarde() const;
  // Reads the option file, when there is one and reading is confirmed, into the current values
  // and the live record. A file that cannot be read is reported and deleted; the record keeps
  // the values already written.
  void FromFile();
  // Writes the current values to the option file (a temporary file renamed over it); raises
  // EExceptionXML when the file cannot be written.
  void ToFile();
  // Deletes the option file; false when there was none or it could not be deleted.
  Boolean DeleteFile();

  template <class W>
    requires std::is_base_of_v<TOptionsWrapper, W>
  static void ChargerDepuisFichier() {
    W Wrapper;
    Wrapper.FromFile();
  }

  // The question asked before an option file is read: true reads it. By default the file is
  // read (the server has nobody to ask).
  using TConfirmationLecture = std::function<bool(const String& AQuestion)>;
  static void DefinirConfirmationLecture(TConfirmationLecture AConfirmation);
  // Where the refusal of an option file is reported (by default, the standard error).
  using TSignalementErreur = std::function<void(const String& AMessage)>;
  static void DefinirSignalementErreur(TSignalementErreur ASignalement);

 protected:
  void SetNomOptions(String ANom) { FNomOptions = std::move(ANom); }

 private:
  template <class T>
  void BindValeur(StringView APathProp, T& AVal, T AValDef, StringView ADescr, TypeModeLiaison AMode);
  void AjouterInfo(StringView APathProp, StringView ADescr, StringView AType, const TInfosEnumeration* AInfos);
  const TAutreInfo* Info(StringView APathProp) const;

  String FNomOptions;
  std::unique_ptr<TProprietes> FValeurOptions;
  std::unique_ptr<TProprietes> FValeursParDefaut;
  std::vector<std::pair<String, std::unique_ptr<TAutreInfo>>> FAutresInfos;
  TRef<IOptionSaisiesDiverses> FOptionSaisiesDiverses;
};

// ---------------------------------------------------------------------------------------------
// Binding of a declared option record.

// One option of a record type T: its path, its description and how its field is bound.
template <class T>
struct TypeInfoOpt {
  String Name;
  String Descr;
  std::function<void(TOptionsWrapper&, const TypeInfoOpt&, T& AVif, T& ADefaut, TypeModeLiaison)> Lier;
};

namespace detail {

template <class F>
struct EstEnsembleOctets : std::false_type {};
template <size_t N>
struct EstEnsembleOctets<std::array<Byte, N>> : std::bool_constant<(N >= 1 && N <= 32)> {};

// Binds one field by its type; a field of another type is not an option and is left alone.
template <class F>
void LierChamp(TOptionsWrapper& W, StringView APath, StringView ADescr, F& AVif, F& ADefaut, TypeModeLiaison AMode) {
  if constexpr (std::is_same_v<F, Boolean> || std::is_same_v<F, Cardinal> || std::is_same_v<F, Integer> ||
                std::is_same_v<F, String>) {
    W.Bind(APath, AVif, ADefaut, ADescr, AMode);
  } else if constexpr (std::is_enum_v<F> && sizeof(F) == 1) {
    W.BindEnum(APath, AVif, ADefaut, ADescr, AMode);
  } else if constexpr (EstEnsembleOctets<F>::value) {
    W.BindSet(APath, AVif.data(), ADefaut.data(), ADescr, static_cast<Integer>(AVif.size()), AMode);
  }
}

// Collects the options of a record (AAcces gives the group of the record that holds the fields
// met next; APrefixe is that group's path and a dot).
template <class T, class FAcces>
struct TCollecteurOptions {
  std::vector<TypeInfoOpt<T>>* FOpts;
  String FPrefixe;
  FAcces FAccesGroupe;

  template <class FChamp>
  void Champ(const char16_t* ANom, const char16_t* ADescr, FChamp AChamp) {
    FAcces Acces = FAccesGroupe;
    FOpts->push_back({FPrefixe + ANom, ADescr, [Acces, AChamp](TOptionsWrapper& W, const TypeInfoOpt<T>& O, T& AVif,
                                                                T& ADefaut, TypeModeLiaison AMode) {
                        LierChamp(W, O.Name, O.Descr, AChamp(Acces(AVif)), AChamp(Acces(ADefaut)), AMode);
                      }});
  }

  template <class FGroupe>
  auto Groupe(const char16_t* ANom, FGroupe AGroupe) {
    FAcces Acces = FAccesGroupe;
    auto Compose = [Acces, AGroupe](T& R) -> auto& { return AGroupe(Acces(R)); };
    return TCollecteurOptions<T, decltype(Compose)>{FOpts, FPrefixe + ANom + u".", Compose};
  }
};

}  // namespace detail

#define QV_OPTION_STRUCT_(TYPE, NOM, DEFAUT, DESCR) TYPE NOM = DEFAUT;
#define QV_GROUPE_STRUCT_(NOM, ...) \
  struct TypeGroupe_##NOM {         \
    __VA_ARGS__                     \
  } NOM;
#define QV_OPTION_RECENSEMENT_(TYPE, NOM, DEFAUT, DESCR) \
  ACollecteur.Champ(u"" #NOM, DESCR, [](auto& R) -> auto& { return R.NOM; });
#define QV_GROUPE_RECENSEMENT_(NOM, ...)                                                   \
  {                                                                                         \
    auto LGroupe = ACollecteur.Groupe(u"" #NOM, [](auto& R) -> auto& { return R.NOM; });   \
    {                                                                                       \
      auto& ACollecteur = LGroupe;                                                          \
      __VA_ARGS__                                                                           \
    }                                                                                       \
  }

// Declares an option record, its options name and the collection of its options.
#define QV_DECLARER_OPTIONS(TNom, NOM_OPTIONS, CHAMPS)                            \
  struct TNom {                                                                   \
    CHAMPS(QV_OPTION_STRUCT_, QV_GROUPE_STRUCT_)                                  \
  };                                                                              \
  inline const char16_t* NomOptionsEnregistrement(TNom*) { return NOM_OPTIONS; } \
  template <class C>                                                              \
  void RecenserOptionsEnregistrement(TNom*, C& ACollecteur) {                     \
    CHAMPS(QV_OPTION_RECENSEMENT_, QV_GROUPE_RECENSEMENT_)                        \
  }

// The wrapper of a declared option record T: binds every option of T between the live record
// and the trees.
template <class T>
class TOptionsWrapperRTTI : public TOptionsWrapper {
 public:
  // Keeps the live record's address and a copy of the defaults, takes the options name, then
  // collects the options.
  void LierEnregistrement(T* AAddrGlobale, const T& AOptionsDef) {
    FAddrGlobale = AAddrGlobale;
    FOptionsDef = AOptionsDef;
    SetNomOptions(NomOptionsEnregistrement(static_cast<T*>(nullptr)));
    RecenserOptions();
  }

  void BindOptions(TypeModeLiaison AMode) override {
    if (!FAddrGlobale) return;
    for (const TypeInfoOpt<T>& O : FOpts) O.Lier(*this, O, *FAddrGlobale, FOptionsDef, AMode);
  }

  const std::vector<TypeInfoOpt<T>>& Options() const { return FOpts; }

 private:
  void RecenserOptions() {
    FOpts.clear();
    auto Racine = [](T& R) -> T& { return R; };
    detail::TCollecteurOptions<T, decltype(Racine)> Collecteur{&FOpts, String(), Racine};
    RecenserOptionsEnregistrement(static_cast<T*>(nullptr), Collecteur);
  }

  T* FAddrGlobale = nullptr;
  T FOptionsDef{};
  std::vector<TypeInfoOpt<T>> FOpts;
};

}  // namespace qv
