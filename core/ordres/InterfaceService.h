// Service interfaces, declared once by the list of their methods.
//
// A remote service is reached by the GUID of its interface and the number of a method in it.
// C++ has no run-time method information, so each service interface is declared by an X-macro
// list of its methods, in the style of the record declarations (core/objets/Enregistrement.h):
//
//   #define QV_METHODES_IServiceLieux(M)
//     M(Cardinal, Creer, (Const, TypeLieu, ALieu))
//     M(void, ModifierLibelle, (Valeur, Cardinal, ANumero), (Const, String, ALibelle))
//     M(Boolean, Chercher, (Const, String, ALibelle), (Out, Cardinal, ANumero))
//     M(void, Renumeroter, (Var, std::vector<Cardinal>, ANumeros))
//     M(void, Vider)
//   QV_INTERFACE_SERVICE(IServiceLieux, "{0B7D3C1E-5A2F-4C4B-9E1D-3F6A7B8C9D0E}")
//
// (each line of the list ending with a backslash). Each entry is M(result type, method name,
// parameters...), each parameter a parenthesised triple (kind, type, name); a type written with
// a comma needs an alias first. This gives the interface
//
//   struct IServiceLieux : virtual IInterface {
//     static constexpr TGUID IID = GUID("{0B7D3C1E-...}");
//     virtual Cardinal Creer(const TypeLieu& ALieu) = 0;
//     virtual void ModifierLibelle(Cardinal ANumero, const String& ALibelle) = 0;
//     virtual Boolean Chercher(const String& ALibelle, Cardinal& ANumero) = 0;
//     virtual void Renumeroter(std::vector<Cardinal>& ANumeros) = 0;
//     virtual void Vider() = 0;
//     static const TInfosInterfaceService& InfosService();   // the method descriptions
//   };
//
// InfosService() is defined by QV_DEFINIR_INFOS_SERVICE(IServiceLieux) in one unit, in the
// interface's namespace: the build writes it for an interface declared in a library's header
// (cmake/Quorvale.cmake, qv_infos_services) or in a declared service's written unit; an
// interface declared in a .cpp is defined there, after its declaration.
//
// which a service implements as any interface (listing it in QV_INTERFACES) and registers with
// TServiceInvocable::Recenser<IServiceLieux>() (core/ordres/ServiceInvocable.h). An interface that
// extends another service interface is declared with
// QV_INTERFACE_SERVICE_DERIVEE(IEnfant, IParent, "{...}"): the parent's methods come first.
//
// Method numbers: on the wire a method is numbered cPremiereMethodeService (3) + its position in
// declaration order (after the parent's, for a derived interface), the numbers 0 to 2 being
// those of IInterface's QueryInterface, _AddRef and _Release, which are never called remotely.
// TInfosInterfaceService::Methode counts positions from 0. Changing the order of a declared
// interface changes the numbers clients use.
//
// Parameter kinds, and the modes of their descriptions (SerialisationGenerique.h):
//
//   kind     C++ parameter   modes                                   request   response
//   Valeur   T (a copy)      1; 3 for an object (T*) or an           value     -; content of
//                            interface (TRef<I>)                               the object (3)
//   Const    const T&        1, or 5 when the value took more than   value     -
//                            4 bytes in the original 32-bit build
//   Var      T&              7                                       value     value
//   Out      T&              6                                       -         value
//   result   R               2 (named "Result"); 6 for a result that -         value
//                            the original build did not return in a
//                            register (strings, interfaces, dynamic
//                            arrays, records of more than 4 bytes)
//
// Types: those with a type descriptor (core/objets/InfoType.h: integers, Boolean, floats, String,
// TGUID, enumerations, sets, records declared with QV_ENREGISTREMENT, std::vector<T>, fixed-size
// arrays, TRef<I> for an interface I, T* for a class T deriving from IInterface), and open
// arrays TTableauOuvert<T> (core/base/TableauPartage.h) as Valeur or Const parameters. A type that
// cannot travel is refused at compile time, or when the method's descriptions are built.
//
// Bytes of a call (binary formatter, strings in UTF-8): the request holds the value of every
// parameter with the in bit, in declaration order; the response holds every value with the out
// bit from the last description to the first, so the Out and Var parameters from the last to
// the first, then the result (its description is the first). Each value is in its
// serialiser's form; an object or interface is written whole (class name then content), except
// in the response of a mode-3 parameter, which carries its content only, to be read back into
// the caller's object. Chercher(u"Lyon") answering true with ANumero 3:
//
//   request    04 00 00 00 4C 79 6F 6E      ALibelle
//   response   03 00 00 00                  ANumero
//              01                           Result (a Boolean: raw, 1 byte)
//
// The call frame that clients are told of. A method is described with the stack frame of the
// original 32-bit build (stdcall), computed here from the declared kinds and types, for every
// interface alike: the frame size starts at 0; a result that did not come back in a register
// (see the table above) is at 8 and takes 4 bytes, one that did is at 0 and takes none; Self
// takes the next 4 bytes; then each parameter, in order, is at the frame size + 8 and takes 4
// bytes when passed by address (Var, Out, and Const of more than 4 bytes that is neither a
// float nor an open array), else its type's stack size (8 for a 64-bit integer or an open
// array; a float, a record or a fixed-size array its stored size rounded up to 4; 4 for anything
// else). The method's stack size is the final frame size.
//
//   Creer(const ANom, APrenom: string; ADateNaissance: TDateTime; out ANumeroCree: Cardinal)
//     Self 8, ANom 12, APrenom 16, ADateNaissance 20, ANumeroCree 28; stack size 24
//
// The argument pack. The generic proxy keeps each call's values in an argument pack: the
// result first, then a slot per parameter, each holding its value in place (an open array as a
// TypeTableauOuvert: address of the first element and count minus one). A parameter's
// description locates its slot by FDecalageCase, not by the frame offset it describes. The
// method is called with the slots as its arguments.
//
// Objects at the service's side: the proxy owns the objects it reads for a call (they are lent
// to the method) and those the method hands back (Out and Var parameters, result); it frees
// them all once the response is written (an object returned as it was given is freed once). A
// method that replaces the object of a Var parameter frees the one it replaces.
#pragma once

#include <array>
#include <initializer_list>
#include <mutex>
#include <span>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/serial/SerialisationAuto.h"
#include "core/base/TableauPartage.h"

namespace qv {

enum class TModeDeclare : Byte { Valeur, Const, Var, Out };

// The wire number of a service interface's first own method (0 to 2 are IInterface's).
inline constexpr Integer cPremiereMethodeService = 3;

namespace detail {

template <TModeDeclare M, class T>
struct TPassage;
template <class T>
struct TPassage<TModeDeclare::Valeur, T> {
  using Type = T;
};
template <class T>
struct TPassage<TModeDeclare::Const, T> {
  using Type = const T&;
};
template <class T>
struct TPassage<TModeDeclare::Var, T> {
  using Type = T&;
};
template <class T>
struct TPassage<TModeDeclare::Out, T> {
  using Type = T&;
};

}  // namespace detail

// The C++ type of a parameter of that kind.
template <TModeDeclare M, class T>
using TParametreService = typename detail::TPassage<M, T>::Type;

class TMethodeService;

// The run-time description of a service interface: its GUID, its name and its methods.
class TInfosInterfaceService {
 public:
  TInfosInterfaceService(const TGUID& AGuid, const char16_t* ANom, const TInfosInterfaceService* AParent,
                         std::initializer_list<TMethodeService> AMethodes);
  TInfosInterfaceService(const TInfosInterfaceService&) = delete;
  TInfosInterfaceService& operator=(const TInfosInterfaceService&) = delete;

  const TGUID& Guid() const { return FGuid; }
  const String& Nom() const { return FNom; }
  // The parent's methods and this interface's own.
  Integer NombreMethodes() const;
  // Nil for a number out of range.
  const TMethodeService* Methode(Integer AIndice) const;
  // The number of the first method of that name (the case counts), -1 when none.
  Integer NumeroMethode(const String& ANom) const;
  // The numbers, in order, of the methods that have a parameter of that name (the case counts;
  // a function's "Result" is not one); empty when none.
  const std::vector<Integer>& MethodesAvecParametre(const String& ANomParametre) const;

 private:
  TGUID FGuid;
  String FNom;
  const TInfosInterfaceService* FParent;
  std::vector<TMethodeService> FMethodes;
  // The numbers by name, made on the first search (the parent may be built after this one).
  mutable std::once_flag FNumerosFaits;
  mutable std::unordered_map<String, Integer> FNumerosParNom;
  // The methods by parameter name, made on the first search.
  mutable std::once_flag FParametresFaits;
  mutable std::unordered_map<String, std::vector<Integer>> FMethodesParParametre;
};

// One method: its name, its parameters' names, and the typed operations the generic proxy
// needs: describing its parameters, making and freeing an argument pack, calling it.
class TMethodeService {
 public:
  // Fills AParametres with the description of the result (a function's "Result" first), then of
  // the parameters in declaration order, and answers the stack size of the call frame (Self
  // included); ADeclarer is told the classes of object parameters.
  using TDecrire = Integer (*)(const TMethodeService& AMethode, TListeInfoParametresServiceInvocable& AParametres,
                               IInfosADeclarer* ADeclarer);
  using TCreerCadre = void* (*)();
  using TLibererCadre = void (*)(void* ACadre);
  // Calls the method of AImplementation (which must support the interface) with the pack's
  // slots, and stores its result in the pack.
  using TAppeler = void (*)(IInterface* AImplementation, void* ACadre);

  String FNom;
  std::vector<String> FNomsParametres;
  TDecrire FDecrire = nullptr;
  TCreerCadre FCreerCadre = nullptr;
  TLibererCadre FLibererCadre = nullptr;
  TAppeler FAppeler = nullptr;
};

namespace detail {

template <TModeDeclare M, class T>
struct TParametreDeclare {
  static constexpr TModeDeclare Mode = M;
  using Type = T;
};

template <class T>
struct EstTableauOuvert : std::false_type {};
template <class T>
struct EstTableauOuvert<TTableauOuvert<T>> : std::true_type {
  using Element = T;
};

// The slot of an open array of T in an argument pack.
template <class T>
struct TCaseTableauOuvert : TypeTableauOuvert {};

template <class T>
struct TCase {
  using Type = T;
};
template <class T>
struct TCase<TTableauOuvert<T>> {
  using Type = TCaseTableauOuvert<T>;
};

// A slot as the argument of the call.
template <class T>
T& Passer(T& ACase) {
  return ACase;
}
template <class T>
TTableauOuvert<T> Passer(TCaseTableauOuvert<T>& ACase) {
  if (!ACase.PtrValeurs || ACase.TailleMoinsUn < 0) return {};
  return std::span<const T>(static_cast<const T*>(ACase.PtrValeurs), static_cast<size_t>(ACase.TailleMoinsUn) + 1);
}

struct TAucunResultat {};

// The argument pack of a method returning R with parameters P...: the result first (offset 0),
// then the slots.
template <class R, class... P>
struct TCadreMethode {
  std::conditional_t<std::is_void_v<R>, TAucunResultat, R> FResultat{};
  std::tuple<typename TCase<typename P::Type>::Type...> FParametres{};
};

// The offsets of the slots in the pack.
template <class C, size_t... I>
std::array<Integer, sizeof...(I)> DecalagesCases(std::index_sequence<I...>) {
  C Cadre;
  const auto* Debut = reinterpret_cast<const Byte*>(&Cadre);
  return {static_cast<Integer>(reinterpret_cast<const Byte*>(&std::get<I>(Cadre.FParametres)) - Debut)...};
}

template <class T>
const TInfoType* InfoTypeParametre() {
  if constexpr (EstTableauOuvert<T>::value) {
    using E = typename EstTableauOuvert<T>::Element;
    static_assert(AvecInfoType<E>, "the elements of an open-array parameter need a type descriptor (InfoTypeDe)");
    return InfoTypeDe(static_cast<E*>(nullptr));
  } else {
    static_assert(AvecInfoType<T>, "a service parameter needs a type descriptor (InfoTypeDe)");
    return InfoTypeDe(static_cast<T*>(nullptr));
  }
}

// Fills one description: names, frame offset (ATaillePile + 8; ATaillePile then grows by what
// the parameter takes), slot in the pack, modes and serialiser; raises when the type cannot
// travel. AInfo is the type's descriptor (the element's for an open array).
void DecrireParametre(TInfoParametreServiceInvocable& ADescription, const TMethodeService& AMethode, const String& ANom,
                      Integer ADecalageCase, Integer& ATaillePile, TModeDeclare AMode, const TInfoType* AInfo,
                      bool ATableauOuvert, IInfosADeclarer* ADeclarer);
// The result's description, "Result" in the pack's first slot: modes 2 at frame offset 0 when
// it came back in a register, else modes 6 at ATaillePile + 8, ATaillePile growing by 4.
void DecrireResultat(TInfoParametreServiceInvocable& ADescription, const TMethodeService& AMethode,
                     const TInfoType* AInfo, Integer& ATaillePile, IInfosADeclarer* ADeclarer);
// The bytes Self takes in the frame.
inline constexpr Integer cTailleSelf = 4;

template <class C, class R, class... P>
Integer DecrireParametres(const TMethodeService& AMethode, TListeInfoParametresServiceInvocable& AParametres,
                          IInfosADeclarer* ADeclarer) {
  constexpr Integer N = static_cast<Integer>(sizeof...(P));
  constexpr Integer Premier = std::is_void_v<R> ? 0 : 1;
  [[maybe_unused]] const auto Decalages = DecalagesCases<C>(std::index_sequence_for<P...>());
  AParametres.SetNombreParametres(N + Premier);
  Integer TaillePile = 0;
  if constexpr (!std::is_void_v<R>)
    DecrireResultat(*AParametres.Parametres(0), AMethode, InfoTypeParametre<R>(), TaillePile, ADeclarer);
  TaillePile += cTailleSelf;
  Integer I = 0;
  ((DecrireParametre(*AParametres.Parametres(Premier + I), AMethode, AMethode.FNomsParametres[static_cast<size_t>(I)],
                     Decalages[static_cast<size_t>(I)], TaillePile, P::Mode, InfoTypeParametre<typename P::Type>(),
                     EstTableauOuvert<typename P::Type>::value, ADeclarer),
    ++I),
   ...);
  return TaillePile;
}

template <class P>
constexpr bool ParametreValide() {
  return !EstTableauOuvert<typename P::Type>::value || P::Mode == TModeDeclare::Valeur || P::Mode == TModeDeclare::Const;
}

// One method's description. FAppel is the captureless lambda that calls the method on an I.
template <class I, class R, class... P, class FAppel>
TMethodeService DecrireMethode(const char16_t* ANom, std::initializer_list<const char16_t*> ANomsParametres, FAppel) {
  static_assert((ParametreValide<P>() && ...), "an open array is passed as a Valeur or Const parameter only");
  static_assert(!EstTableauOuvert<R>::value, "a method cannot return an open array");
  using TCadre = TCadreMethode<R, P...>;
  TMethodeService Methode;
  Methode.FNom = ANom;
  for (const char16_t* Nom : ANomsParametres) Methode.FNomsParametres.emplace_back(Nom);
  Methode.FDecrire = &DecrireParametres<TCadre, R, P...>;
  Methode.FCreerCadre = []() -> void* { return new TCadre(); };
  Methode.FLibererCadre = [](void* ACadre) { delete static_cast<TCadre*>(ACadre); };
  Methode.FAppeler = [](IInterface* AImplementation, void* ACadre) {
    const TRef<I> Service = Comme<I>(AImplementation);
    auto& Cadre = *static_cast<TCadre*>(ACadre);
    std::apply(
        [&](auto&... ACases) {
          if constexpr (std::is_void_v<R>)
            FAppel{}(Service.get(), Passer(ACases)...);
          else
            Cadre.FResultat = FAppel{}(Service.get(), Passer(ACases)...);
        },
        Cadre.FParametres);
  };
  return Methode;
}

}  // namespace detail

// ---------------------------------------------------------------------------------------------
// The declaration macros

// Applies M to each parenthesised parameter, with nothing or with commas between them (up to
// 64 parameters).
#define QV_PARENTHESES_ ()
#define QV_DEVELOPPER_(...) QV_DEVELOPPER3_(QV_DEVELOPPER3_(QV_DEVELOPPER3_(QV_DEVELOPPER3_(__VA_ARGS__))))
#define QV_DEVELOPPER3_(...) QV_DEVELOPPER2_(QV_DEVELOPPER2_(QV_DEVELOPPER2_(QV_DEVELOPPER2_(__VA_ARGS__))))
#define QV_DEVELOPPER2_(...) QV_DEVELOPPER1_(QV_DEVELOPPER1_(QV_DEVELOPPER1_(QV_DEVELOPPER1_(__VA_ARGS__))))
#define QV_DEVELOPPER1_(...) __VA_ARGS__
#define QV_POUR_CHAQUE_(M, ...) __VA_OPT__(QV_DEVELOPPER_(QV_POUR_CHAQUE_SUITE_(M, __VA_ARGS__)))
#define QV_POUR_CHAQUE_SUITE_(M, AParametre, ...) \
  M AParametre __VA_OPT__(QV_POUR_CHAQUE_ENCORE_ QV_PARENTHESES_(M, __VA_ARGS__))
#define QV_POUR_CHAQUE_ENCORE_() QV_POUR_CHAQUE_SUITE_
#define QV_POUR_CHAQUE_VIRGULE_(M, ...) __VA_OPT__(QV_DEVELOPPER_(QV_POUR_CHAQUE_VIRGULE_SUITE_(M, __VA_ARGS__)))
#define QV_POUR_CHAQUE_VIRGULE_SUITE_(M, AParametre, ...) \
  M AParametre __VA_OPT__(, QV_POUR_CHAQUE_VIRGULE_ENCORE_ QV_PARENTHESES_(M, __VA_ARGS__))
#define QV_POUR_CHAQUE_VIRGULE_ENCORE_() QV_POUR_CHAQUE_VIRGULE_SUITE_

#define QV_PARAMETRE_CPP_(Mode, Type, Nom) ::qv::TParametreService<::qv::TModeDeclare::Mode, Type> Nom
#define QV_PARAMETRE_DECLARE_(Mode, Type, Nom) , ::qv::detail::TParametreDeclare<::qv::TModeDeclare::Mode, Type>
#define QV_NOM_PARAMETRE_(Mode, Type, Nom) u"" #Nom,

#define QV_METHODE_VIRTUELLE_(TypeResultat, Nom, ...) \
  virtual TypeResultat Nom(QV_POUR_CHAQUE_VIRGULE_(QV_PARAMETRE_CPP_, __VA_ARGS__)) = 0;

#define QV_DECRIRE_METHODE_(TypeResultat, Nom, ...)                                                        \
  ::qv::detail::DecrireMethode<TSoi, TypeResultat QV_POUR_CHAQUE_(QV_PARAMETRE_DECLARE_, __VA_ARGS__)>( \
      u"" #Nom, {QV_POUR_CHAQUE_(QV_NOM_PARAMETRE_, __VA_ARGS__)},                                      \
      [](TSoi* AService, auto&&... AArguments) -> TypeResultat { return AService->Nom(AArguments...); }),

// The interface, and the template that builds its descriptions. InfosService() is defined once,
// by QV_DEFINIR_INFOS_SERVICE in one unit (the build writes that unit for the interfaces that a
// folder's headers declare: qv_infos_services in cmake/Quorvale.cmake), so that a unit that
// only includes the interface instantiates none of the descriptions' templates.
#define QV_INTERFACE_SERVICE_(I, IParent, AInfosParent, AGuid)                                           \
  struct I : virtual IParent {                                                                           \
    static constexpr ::qv::TGUID IID = ::qv::GUID(AGuid);                                                \
    QV_METHODES_##I(QV_METHODE_VIRTUELLE_)                                                               \
    static const ::qv::TInfosInterfaceService& InfosService();                                           \
    template <class TSoi = I>                                                                            \
    static const ::qv::TInfosInterfaceService& DecrireService();                                         \
  };                                                                                                     \
  template <class TSoi>                                                                                  \
  const ::qv::TInfosInterfaceService& I::DecrireService() {                                              \
    static const ::qv::TInfosInterfaceService LInfos(TSoi::IID, u"" #I, AInfosParent,                    \
                                                     {QV_METHODES_##I(QV_DECRIRE_METHODE_)});            \
    return LInfos;                                                                                       \
  }

// The definition of I::InfosService(), in I's namespace, in exactly one unit of the program.
#define QV_DEFINIR_INFOS_SERVICE(I) \
  const ::qv::TInfosInterfaceService& I::InfosService() { return I::DecrireService<>(); }

#define QV_INTERFACE_SERVICE(I, AGuid) QV_INTERFACE_SERVICE_(I, ::qv::IInterface, nullptr, AGuid)
#define QV_INTERFACE_SERVICE_DERIVEE(I, IParent, AGuid) \
  QV_INTERFACE_SERVICE_(I, IParent, &IParent::InfosService(), AGuid)

}  // namespace qv
