// A served school base for the tests and the benchmark of the whole road of a request: base 0
// made as the server makes it (a TVltNetBaseServeur, its commands on, its notifier sending to the
// logged-in client programs) with the real services in its proxy list, created on a file and
// opened exclusively before the server starts (the input bytes of IServiceEleve.Creer come with
// the client steps' header).
#pragma once

#include <stdexcept>
#include <string>

#include "core/config/OptionsCommunProduits.h"
#include "core/ordres/I_GestionnaireInterlocuteurs.h"
#include "net/GestionDonneesAnnexesBaseXi.h"
#include "net/ServiceGestionProxies.h"
#include "net/serveur/ChargementProxiesBaseServeur.h"
#include "school/services/ServiceAuthentifiant.h"
#include "school/services/ServicesPersonnesProvisoires.h"
#include "school/store/NetBaseClientServeurVLT.h"
#include "school/store/NetFormattersVelTrac.h"
#include "school/store/NetParametresBaseDor.h"
#include "school/tables/BaseXiVlt.h"
#include "store/InstanciateurBase.h"
#include "tests/net/serveur/EtapesCreationEleveReseau.h"
#include "tests/school/store/AidePersonnesEssai.h"

namespace qv::essai {

// Base 0 as the server makes it: a TVltNetBaseServeur given, at every emptying of its tables, a
// list that holds the proxy management, the login records' service, the students' services and
// the people stand-ins, each call in one base transaction.
class TInstanciateurEcoleServieEssai : public TCustomInstanciateurBase {
 public:
  TInstanciateurEcoleServieEssai() : TCustomInstanciateurBase(true) {}
  void Instancier(Integer ANumero, std::unique_ptr<TBaseXi>& ABaseXi, std::unique_ptr<TNetBase>& ANetBase) override {
    ABaseXi = TBaseXi::Creer<TBaseXiVlt>(static_cast<Cardinal>(ANumero));
    const auto& Options = OptionsCommunProduitsCourantes.NotifiantReseau;
    ANetBase = CreerPossede<TVltNetBaseServeur>(&TNetFichierParametresVLT::Fabriquer, nullptr, this, 0, ABaseXi.get(),
                                                Options.Seuil, Options.NbNotifications);
  }
  void SurVidage(TNetBase* ANetBase) override {
    TCustomInstanciateurBase::SurVidage(ANetBase);
    auto* Base = static_cast<TBaseXiVlt*>(ANetBase->GetBaseXi());
    auto Liste = std::make_unique<TListeProxiesServicesInvocables>();
    Liste->SetGestionDonneesAnnexes(TRef<IGestionDonneesAnnexes>(Creer<TGestionDonneesAnnexesBaseXi>(true, Base).get()));
    Creer<TServiceGestionProxies>(Liste.get())->Recenser<IServiceGestionProxies>(cMasqueServiceServeurSeul);
    Creer<TServiceAuthentifiant>(Liste.get(), Base, Base->Table<TXiAuthentifiant>());
    CreerServicesPersonnesProvisoires(Liste.get(), Base);
    if (NetBasePubliee() == ANetBase) Publier(nullptr);
    ANetBase->SetListeProxies(std::move(Liste));
    // What a student requires that the stored base does not keep yet (the exit regimes and the
    // establishments have no stored layout): made before every read, so that a student's
    // command read again finds them.
    test::PreparerEleves(*Base);
  }
  void GetListeFormatters(TRef<IListeNetFormatterClass>& AListe) override {
    AListe = TRef<IListeNetFormatterClass>(Construire<TListeNetFormatterClassVelTrac>());
  }
  void GetInterlocuteur(TRef<IInterlocuteur>& AInterlocuteur) override {
    AInterlocuteur = GetGestionnaireInterlocuteurs()->GetInterlocuteur(CGenreInterlocuteurProgrammes);
  }
};

// The school base created on AFichier, written, then opened again exclusively as the server
// opens it, and published (closing it unpublished it). Raises on an error.
inline void CreerEcoleServie(TNetBase& ABase, const String& AFichier, TCustomInstanciateurBase& AInstanciateur) {
  const auto Verifier = [](const TRef<IErreur>& AErreur) {
    if (AErreur) throw std::runtime_error(StringVersUtf8(AErreur->GetMessage()));
  };
  TRef<IErreur> Erreur;
  ABase.Creer(AFichier, {}, Erreur);
  Verifier(Erreur);
  ABase.Ecrire(nullptr, nullptr, Erreur);
  Verifier(Erreur);
  ABase.Fermer(false, 0, nullptr, 0);
  ABase.Ouvrir(AFichier, {GOF_LectureEcritureExclusive}, Erreur);
  Verifier(Erreur);
  AInstanciateur.Publier(&ABase);
}

}  // namespace qv::essai
