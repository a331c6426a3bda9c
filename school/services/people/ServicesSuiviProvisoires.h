// The recording stand-ins of I_ServicesSuiviProvisoires.h: each operation records its name and
// its number, duration and date arguments (an array by its elements; texts, sets and records
// left out) and changes nothing.
#pragma once

#include <functional>
#include <type_traits>

#include "core/objets/Duree.h"
#include "core/ordres/OrdreInvocationService.h"
#include "school/services/people/I_ServicesSuiviProvisoires.h"
#include "school/services/people/ServicesPersonnesProvisoires.h"

namespace qv {

namespace detail {
template <class T>
void AjouterArgumentEnregistre(std::vector<double>& AArguments, const T& AValeur) {
  if constexpr (std::is_same_v<T, TCardinalDynArray>)
    AArguments.insert(AArguments.end(), AValeur.begin(), AValeur.end());
  else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
    AArguments.push_back(static_cast<double>(AValeur));
  else if constexpr (std::is_same_v<T, TypeDuree>)
    AArguments.push_back(AValeur.FValeur);
  // texts, sets and records are not recorded
}
template <TModeDeclare M, class T>
void ArgumentEnregistre(std::vector<double>& AArguments, T& AValeur) {
  if constexpr (M == TModeDeclare::Out)
    AValeur = {};
  else
    AjouterArgumentEnregistre(AArguments, AValeur);
}
}  // namespace detail

#define QV_ARGUMENT_ENREGISTRE_(Mode, Type, Nom) ::qv::detail::ArgumentEnregistre<::qv::TModeDeclare::Mode>(LArguments, Nom);
#define QV_OPERATION_ENREGISTREE_(TypeResultat, Nom, ...)                         \
  TypeResultat Nom(QV_POUR_CHAQUE_VIRGULE_(QV_PARAMETRE_CPP_, __VA_ARGS__)) override { \
    std::vector<double> LArguments;                                                \
    QV_POUR_CHAQUE_(QV_ARGUMENT_ENREGISTRE_, __VA_ARGS__)                          \
    Enregistrer(u"" #Nom, std::move(LArguments));                                  \
    return TypeResultat();                                                         \
  }
// A recording stand-in of I, registered for the server's own code.
#define QV_SERVICE_ENREGISTREUR_(I)                                                               \
  class T##I##Provisoire : public TServiceEnregistreur, public virtual I {                        \
    QV_CLASSE(T##I##Provisoire)                                                                   \
    QV_INTERFACES(TServiceEnregistreur, I)                                                        \
   public:                                                                                        \
    T##I##Provisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)              \
        : TServiceEnregistreur(AListeProxies, ABase) {                                            \
      Recenser<I>(cMasqueServiceServeurSeul);                                                     \
    }                                                                                             \
    QV_METHODES_##I(QV_OPERATION_ENREGISTREE_)                                                    \
  };

QV_SERVICES_SUIVI_PROVISOIRES_(QV_SERVICE_ENREGISTREUR_)

// The stand-ins, registered in AListe over ABase, each unless the list already has a service
// under its GUID.
void CreerServicesSuiviProvisoires(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase);

}  // namespace qv
