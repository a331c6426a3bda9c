// What the tests of service interfaces declared before their services share: a recording
// stand-in of an interface, written from its table, and the checks of each interface's identity
// and getter.
//
//   QV_ENREGISTREUR_ESSAI(IServiceZone)      // TEnregistreurIServiceZone
//   VerifierInterfacesDeclarees({{u"IServiceZone", GUID("{...}"), 5, &IServiceZone::InfosService,
//                                 [](TListeProxiesServicesInvocables& L) { ... }, ...}});
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/base/Chaines.h"
#include "core/ordres/InterfaceService.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "core/ordres/ServiceInvocable.h"

namespace qv::essai {

#define QV_PARAMETRE_IGNORE_ESSAI_(Mode, Type, Nom) [[maybe_unused]] ::qv::TParametreService<::qv::TModeDeclare::Mode, Type> Nom
#define QV_OPERATION_ENREGISTREE_ESSAI_(TypeResultat, Nom, ...)                                      \
  TypeResultat Nom(QV_POUR_CHAQUE_VIRGULE_(QV_PARAMETRE_IGNORE_ESSAI_, __VA_ARGS__)) override {     \
    FAppels.push_back(u"" #Nom);                                                                   \
    return TypeResultat();                                                                         \
  }
// A stand-in of I whose every operation records its name and answers the empty result.
#define QV_ENREGISTREUR_ESSAI(I)                                               \
  class TEnregistreur##I : public ::qv::TServiceInvocable, public virtual I {  \
    QV_INTERFACES(::qv::TServiceInvocable, I)                                  \
   public:                                                                     \
    using TServiceInvocable::TServiceInvocable;                                \
    QV_METHODES_##I(QV_OPERATION_ENREGISTREE_ESSAI_)                           \
    std::vector<::qv::String> FAppels;                                         \
  };

struct TInterfaceDeclaree {
  const char16_t* Nom;
  TGUID Guid;
  Integer NombreOperations;
  const TInfosInterfaceService& (*Infos)();
  // Registers a recording stand-in in the list, calls operation 0 through the getter, and gives
  // the operations the stand-in received.
  std::function<std::vector<String>(TListeProxiesServicesInvocables&)> AppelerOperation0;
  // The getter on the list.
  std::function<void(TListeProxiesServicesInvocables&)> Getter;
};

// Each interface's name, GUID and number of operations; its getter reaching operation 0 (the
// wire's index 3) of the stand-in registered in a list, and raising the list's "Service non
// recensé %s" on a list without it.
inline void VerifierInterfacesDeclarees(const std::vector<TInterfaceDeclaree>& AInterfaces) {
  for (const TInterfaceDeclaree& I : AInterfaces) {
    SCOPED_TRACE(StringVersUtf8(I.Nom));
    const TInfosInterfaceService& Infos = I.Infos();
    EXPECT_EQ(Infos.Nom(), I.Nom);
    EXPECT_TRUE(Infos.Guid() == I.Guid);
    EXPECT_EQ(Infos.NombreMethodes(), I.NombreOperations);
    TListeProxiesServicesInvocables Liste;
    const std::vector<String> Appels = I.AppelerOperation0(Liste);
    ASSERT_EQ(Appels.size(), 1u);
    EXPECT_EQ(Appels[0], Infos.Methode(3 - cPremiereMethodeService)->FNom);
    Liste.Vider();
    TListeProxiesServicesInvocables Vide;
    try {
      I.Getter(Vide);
      ADD_FAILURE() << "no error";
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message().rfind(u"Service non recensé {", 0), 0u) << StringVersUtf8(E.Message());
    }
  }
}

// An interface's operations by name, in slot order, with its getter over a list.
struct TInterfaceOrdonnee {
  const char16_t* Nom;
  TGUID Guid;
  const TInfosInterfaceService& (*Infos)();
  std::function<void(const TListeProxiesServicesInvocables*)> Getter;
  std::vector<String> Operations;
};

// Each interface's name, GUID and operations in slot order; its getter raising the list's
// "Service non recensé %s" on a list without it.
inline void VerifierOperationsDansLOrdre(const std::vector<TInterfaceOrdonnee>& AInterfaces) {
  for (const TInterfaceOrdonnee& I : AInterfaces) {
    SCOPED_TRACE(StringVersUtf8(I.Nom));
    const TInfosInterfaceService& Infos = I.Infos();
    EXPECT_EQ(Infos.Nom(), I.Nom);
    EXPECT_TRUE(Infos.Guid() == I.Guid);
    ASSERT_EQ(Infos.NombreMethodes(), Integer(I.Operations.size()));
    for (size_t P = 0; P < I.Operations.size(); ++P) EXPECT_EQ(Infos.Methode(Integer(P))->FNom, I.Operations[P]) << P;
    TListeProxiesServicesInvocables Vide;
    try {
      I.Getter(&Vide);
      ADD_FAILURE() << "no error";
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message().rfind(u"Service non recensé {", 0), 0u) << StringVersUtf8(E.Message());
    }
  }
}

}  // namespace qv::essai
