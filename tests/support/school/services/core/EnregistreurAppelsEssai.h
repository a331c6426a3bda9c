// Recorders of whole service interfaces for the tests of the server's own calls: every operation
// records "Operation(arguments)" in a journal the recorders share (a number, a text or a flag as
// written, a created number "out", other values "·"), hands back the journal's number for a
// created one, and, by the journal's mode, returns, or writes the witness then raises, or writes
// it then answers an error result. QV_ENREGISTREUR_APPELS_(I) declares TEnregistreur<I>, which
// takes the list's place for I (server only).
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/base/Exception.h"
#include "core/base/Unicode.h"
#include "core/ordres/InterfaceService.h"
#include "core/ordres/OrdreInvocationService.h"
#include "core/serial/Erreur.h"
#include "services/ServicesBase.h"

namespace qv {
namespace test {

enum class TModeAppelEssai { Normal, Leve, Erreur };

// What every recorder shares: the calls received, the mode, the witness write and the number a
// creation hands back.
struct TJournalAppelsEssai {
  std::vector<std::string> FAppels;
  TModeAppelEssai FMode = TModeAppelEssai::Normal;
  std::function<void()> FEcrire;  // none: nothing written
  Cardinal FCree = 0;

  void Appel(const char* ANom, const std::vector<std::string>& AArguments) {
    std::string T = std::string(ANom) + "(";
    for (size_t I = 0; I < AArguments.size(); ++I) T += (I ? "," : "") + AArguments[I];
    FAppels.push_back(T + ")");
    if (FMode == TModeAppelEssai::Normal) return;
    if (FEcrire) FEcrire();
    if (FMode == TModeAppelEssai::Leve) throw Exception(u"Refus après écriture");
  }
  template <class R>
  R Reponse() {
    if constexpr (std::is_same_v<R, TRef<IResultat>>) {
      if (FMode == TModeAppelEssai::Erreur) return TRef<IResultat>(::qv::Creer<TErreur>(true, u"Refusé").get());
      return TRef<IResultat>();
    } else {
      return R();
    }
  }
};

// A number, a text or a flag as the record shows it, a created number "out" (given the journal's);
// other values as "·".
template <TModeDeclare M, class T>
std::string TexteArgumentAppel(T& AValeur, Cardinal ACree) {
  using U = std::decay_t<T>;
  if constexpr (M == TModeDeclare::Out) {
    if constexpr (std::is_same_v<U, Cardinal>) AValeur = ACree;
    return "out";
  } else if constexpr (std::is_same_v<U, String>) {
    return StringVersUtf8(AValeur);
  } else if constexpr (std::is_arithmetic_v<U> || std::is_enum_v<U>) {
    return std::to_string(static_cast<long long>(AValeur));
  } else {
    return "·";
  }
}

#define QV_PARAMETRE_ENREGISTRE_(Mode, Type, Nom) ::qv::TParametreService<::qv::TModeDeclare::Mode, Type> Nom
#define QV_TEXTE_ENREGISTRE_(Mode, Type, Nom) TexteArgumentAppel<::qv::TModeDeclare::Mode>(Nom, FJournal->FCree),
#define QV_OPERATION_APPEL_ENREGISTRE_(TypeResultat, Nom, ...)                                        \
  TypeResultat Nom(QV_POUR_CHAQUE_VIRGULE_(QV_PARAMETRE_ENREGISTRE_, __VA_ARGS__)) override {   \
    FJournal->Appel(#Nom, {QV_POUR_CHAQUE_(QV_TEXTE_ENREGISTRE_, __VA_ARGS__)});                 \
    return FJournal->Reponse<TypeResultat>();                                                    \
  }
// A recorder of the whole interface I, registered in place of the list's service.
#define QV_ENREGISTREUR_APPELS_(I)                                                                     \
  class TEnregistreur##I : public TServicesBaseTransactionnel, public virtual I {                      \
    QV_INTERFACES(TServicesBaseTransactionnel, I)                                                      \
   public:                                                                                             \
    TEnregistreur##I(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TJournalAppelsEssai* AJ) \
        : TServicesBaseTransactionnel(AListe, ABase), FJournal(AJ) {                                   \
      AListe->DefinirProxy(I::IID, nullptr);                                                           \
      Recenser<I>(cMasqueServiceServeurSeul);                                                          \
    }                                                                                                  \
    QV_METHODES_##I(QV_OPERATION_APPEL_ENREGISTRE_)                                                         \
                                                                                                       \
   private:                                                                                            \
    TJournalAppelsEssai* FJournal;                                                                     \
  };

}  // namespace test
}  // namespace qv
