// What the HTTP tests share: a journal that records the server's events, and a connection
// without a socket whose request fields a test fills.
#pragma once

#include <memory>
#include <vector>

#include <algorithm>

#include "core/base/ApplicationPlateforme.h"
#include "core/objets/ObjetInterfacable.h"
#include "http/ServeurHttp.h"

namespace qv {

class TJournalEssai : public TObjetInterfacable, public virtual IJournalHttp {
  QV_INTERFACES(TObjetInterfacable, IJournalHttp)
 public:
  TJournalEssai() : TObjetInterfacable(false) {}
  Boolean GetActif() override { return true; }
  void SetActif(Boolean) override {}
  Boolean EstConcernePar(const TEvenementHttp&) override { return true; }
  void Enregistrer(const TEvenementHttp& AEvenement) override {
    Genres.push_back(AEvenement.Genre());
    if (auto* R = dynamic_cast<const TEnvoiReponseHttp*>(&AEvenement)) {
      Entetes.push_back(R->FEntete);
      Suivis.push_back(R->FConnexion->SuiviConnexion);
    }
    if (auto* I = dynamic_cast<const TEvenementICS*>(&AEvenement)) Messages.push_back(I->GetMessage());
    if (auto* D = dynamic_cast<const TReceptionDonneesRequeteHttp*>(&AEvenement)) Corps.push_back(*D->FPostedDataBuffer);
  }
  Integer Nombre(TypeGenreEvenementHttp AGenre) const {
    return static_cast<Integer>(std::count(Genres.begin(), Genres.end(), AGenre));
  }

  std::vector<TypeGenreEvenementHttp> Genres;
  std::vector<std::string> Entetes;
  std::vector<String> Suivis;
  std::vector<String> Messages;
  std::vector<TBytes> Corps;
};

// A connection of AServeur with no socket behind it.
inline std::shared_ptr<TQvConnexionHttp> ConnexionSansSocket(TQvServeurHttp& AServeur) {
  return std::make_shared<TQvConnexionHttp>(AServeur, asio::ip::tcp::socket(Application().Contexte()));
}

}  // namespace qv
