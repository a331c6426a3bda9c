// An event-journal facade for the tests: keeps each event as
// "category|priority|title|detail|level", and a guard that publishes it in the extension
// dictionary for the life of a test.
#pragma once

#include <string>
#include <vector>

#include "core/objets/DictionnaireExtensions.h"
#include "core/config/I_JournalEvenements.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/base/Unicode.h"

namespace qv::test {

class TJournauxEssai : public TObjetInterfacable, public virtual IJournauxEvenements {
  QV_INTERFACES(TObjetInterfacable, IJournauxEvenements)
 public:
  TJournauxEssai() : TObjetInterfacable(true) {}
  void Initialiser() override {}
  void AjouterEvenement(const String& ACategorie, const String& APriorite, const String& AInfos, const String& ADetail,
                        Cardinal ANiveau) override {
    FEntrees.push_back(ACategorie + u"|" + APriorite + u"|" + AInfos + u"|" + ADetail + u"|" +
                       Utf8VersString(std::to_string(ANiveau)));
  }
  void DeclarerCategorie(const String&, const String&, const String&, Boolean, Cardinal, Cardinal) override {}
  void SetNiveauActivation(const String&, Cardinal) override {}
  void SetActif(Integer, Boolean) override {}
  TRef<IJournalEvenements> GetJournal(Integer) override { return {}; }
  String GetNomFichier(Integer) override { return {}; }
  TStream* GetFlux(Integer) override { return nullptr; }
  void Afficher(Integer) override {}
  std::vector<String> FEntrees;
};

// Publishes a TJournauxEssai as the event journals; withdraws it when destroyed.
class TJournauxEssaiPublies {
 public:
  TJournauxEssaiPublies() {
    TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, TRef<IInterface>(FJournaux));
  }
  ~TJournauxEssaiPublies() { TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID); }
  TJournauxEssaiPublies(const TJournauxEssaiPublies&) = delete;
  TJournauxEssaiPublies& operator=(const TJournauxEssaiPublies&) = delete;
  TJournauxEssai* operator->() const { return FJournaux.get(); }

 private:
  TRef<TJournauxEssai> FJournaux{Construire<TJournauxEssai>()};
};

}  // namespace qv::test
