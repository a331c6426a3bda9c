// What the tests of the people's cascades share: a journal where the recording stand-ins note
// their calls in order, and the stand-ins (AideJournalPersonnes.cpp) of each interface of
// I_ServicesSuiviProvisoires.h and of the lower folders' interfaces those cascades reach, each
// noting there before recording and refusing the call the journal names. The teaching's cascades'
// tests add the teaching's own (tests/support/school/services/teaching/AideJournalServices.cpp),
// with this file's forms (QV_ENREGISTREUR_ESSAI_, QV_STANDIN_JOURNALISE_).
#pragma once

#include <vector>

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "school/services/core/ServicesEnregistreurs.h"

namespace qv {

class TBaseXi;
class TListeProxiesServicesInvocables;

namespace test {


// Where the stand-ins note their calls, in order: the interface and the stand-in, whose own
// record (at the position noted) gives the call's arguments; a call whose "Interface.Operation"
// begins with Echec is refused before it is recorded.
struct TJournalEssai {
  struct TAppel {
    String Interface;
    const TServiceEnregistreur* Service;
    size_t Position;
  };
  std::vector<TAppel> Appels;
  String Echec = u"aucune";
  void Noter(const String& AInterface, const char16_t* AOperation, const TServiceEnregistreur* AService) {
    if ((AInterface + u"." + AOperation).starts_with(Echec)) throw Exception(u"Refus du service");
    Appels.push_back({AInterface, AService, AService->Appels().size()});
  }
  // "Interface.Operation arguments" per call.
  std::vector<String> Lignes() const {
    std::vector<String> L;
    for (const auto& [Interface, Service, Position] : Appels) {
      const TAppelEnregistre& A = Service->Appels().at(Position);
      String Ligne = Interface + u"." + A.Operation;
      for (size_t I = 0; I < A.Arguments.size(); ++I) Ligne += (I ? u"," : u" ") + IntToStr(Integer(A.Arguments[I]));
      L.push_back(Ligne);
    }
    return L;
  }
};

#define QV_NOM_ARGUMENT_ESSAI_(Mode, Type, Nom) Nom
#define QV_OPERATION_JOURNALISEE_(TypeResultat, Nom, ...)                                       \
  TypeResultat Nom(QV_POUR_CHAQUE_VIRGULE_(QV_PARAMETRE_CPP_, __VA_ARGS__)) override {          \
    FJournal->Noter(FInterface, u"" #Nom, this);                                               \
    return TBase::Nom(QV_POUR_CHAQUE_VIRGULE_(QV_NOM_ARGUMENT_ESSAI_, __VA_ARGS__));             \
  }
#define QV_STANDIN_JOURNALISE_CLASSE_(I, TClasse)                                                   \
  class TJournal##I : public TClasse {                                                               \
    using TBase = TClasse;                                                                           \
                                                                                                     \
   public:                                                                                           \
    TJournal##I(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TJournalEssai* AJournal)    \
        : TBase(AListe, ABase), FJournal(AJournal) {}                                                \
    QV_METHODES_##I(QV_OPERATION_JOURNALISEE_)                                                       \
                                                                                                     \
   private:                                                                                          \
    TJournalEssai* FJournal;                                                                         \
    const String FInterface = u"" #I;                                                                \
  };
#define QV_STANDIN_JOURNALISE_(I) QV_STANDIN_JOURNALISE_CLASSE_(I, T##I##Provisoire)
#define QV_ENREGISTREUR_ESSAI_NOMME_(I, K, Nom)                                                        \
  QV_SERVICE_ENREGISTREUR_NOMME_(I, K)                                                                 \
  inline const TClasse& K::Classe() {                                                                  \
    static const TClasse LClasse(Nom, &TServiceEnregistreur::Classe(), FabriqueVirtuelle<K>(),         \
                                 DeclarationExtensions<K>());                                          \
    return LClasse;                                                                                    \
  }                                                                                                    \
  inline const TClasse& K::ClasseObjet() const { return Classe(); }
#define QV_ENREGISTREUR_ESSAI_(I) QV_ENREGISTREUR_ESSAI_NOMME_(I, T##I##Provisoire, #I "Provisoire")

// Every journalling stand-in that the people's cascades reach registered in AListe over ABase,
// noting in AJournal. The forecast services are not among them: the cascades reach the real ones
// the people rows registered, and their tests look at what those change on the tables.
void CreerServicesJournalisesPersonnes(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TJournalEssai* AJournal);
// The teaching folder's services the people cascades reach (a teacher's deletion takes his
// simulations), stood in by recorders in the lists made below that folder.
void CreerEnregistreursEnseignement(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase);
// One recording stand-in of interface I registered in AListe over ABase (the interfaces of
// QV_SERVICES_EVALUATION_ESSAI_ and the photos').
template <class I>
void CreerEnregistreurEssai(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase);
// One journalling stand-in of interface I (the establishments' orientation, speciality and
// option links).
template <class I>
void CreerJournaliseEssai(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TJournalEssai* AJournal);

}  // namespace test
}  // namespace qv
