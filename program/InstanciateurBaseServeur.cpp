/*
 * Builds the two objects behind each base, a TBaseXiVlt and the TNetBaseVlt made over it, and
 * renews their service list each time SurVidage is called. Instancier equips base 0 with its
 * session class, command generation, skeleton hook and task pieces, gives other numbers the
 * auxiliary class, then sets compaction and the external-file configuration on both kinds.
 * SurVidage withdraws the served base, frees the old list, builds and installs the new one, and
 * publishes last. Task factories must be added before Instancier runs for base 0, as it calls them
 * while building.
 */
#include "program/InstanciateurBaseServeur.h"

#include "admin/served/ConfigurationFichierExterneVlt.h"
#include "admin/served/FichiersServeur.h"
#include "admin/transfers/FournisseurFichiersExternes.h"
#include "app/CompactageNetBase.h"
#include "app/GestionSqueletteNetBase.h"
#include "admin/hosting/ServiceFichiersHebergement.h"
#include "school/services/communication/ImplServiceCP_FichierExterne.h"
#include "webentry/ServiceBrennix.h"
#include "imports/bases/dastrel/ServiceImportDastrel.h"
#include "verify/VerificateurBaseVlt.h"
#include "core/base/Exception.h"
#include "core/ordres/I_GestionnaireInterlocuteurs.h"
#include "services/GestionDonneesAnnexesBaseXi.h"
#include "services/ServiceGestionProxies.h"
#include "server/ChargementProxiesBaseServeur.h"
#include "core/config/OptionsCommunProduits.h"
#include "school/served/NetBaseClientServeurVLT.h"
#include "school/stored/core/NetFormattersVelTrac.h"
#include "school/stored/people/NetParametresBaseDor.h"

namespace qv {

// The parent class takes the same two pointers in the opposite order, stored base first.
TProxiesServicesLocauxServeurVLT::TProxiesServicesLocauxServeurVLT(TBaseXiVlt* ABaseXiVLT, TNetBaseVlt* ANetBaseVLT)
    : TProxiesServicesLocauxVlt(ANetBaseVLT, ABaseXiVLT) {
  SetGestionDonneesAnnexes(TRef<IGestionDonneesAnnexes>(Creer<TGestionDonneesAnnexesBaseXi>(true, ABaseXiVLT).get()));
  Creer<TServiceGestionProxies>(this)->Recenser<IServiceGestionProxies>(cMasqueServiceServeurSeul);
  Creer<TServiceFichiersHebergement>(this, ANetBaseVLT, ABaseXiVLT);
  Creer<TServiceBrennix>(this, ANetBaseVLT, ABaseXiVLT);
  Creer<TServiceImportDastrel>(this, ANetBaseVLT, ABaseXiVLT);
}

// The events manager is kept as a raw pointer and passed to each base made later, so it must still
// exist whenever Instancier is called.
TInstanciateurBaseServeur::TInstanciateurBaseServeur(TMulticastEventsManager* AEvenements)
    : TCustomInstanciateurBase(true), FEvenements(AEvenements) {}

// Both objects are built in locals and moved out at the very end, so an exception on the way frees
// them and leaves the caller's two pointers unchanged.
void TInstanciateurBaseServeur::Instancier(Integer ANumero, std::unique_ptr<TBaseXi>& ABaseXi,
                                           std::unique_ptr<TNetBase>& ANetBase) {
  std::unique_ptr<TBaseXiVlt> Base = TBaseXi::Creer<TBaseXiVlt>(static_cast<Cardinal>(ANumero));
  std::unique_ptr<TNetBaseVlt> NetBase;
  if (ANumero != 0) {
    NetBase = CreerPossede<TVltNetBaseAuxiliaire>(ANumero, &TNetFichierParametresVLT::Fabriquer, FEvenements, this, 0,
                                                  Base.get(), true);
  } else {
    // The options are read each time a served base is made; changing them later does not alter the
    // threshold and count already passed to this one.
    const auto& Options = OptionsCommunProduitsCourantes.NotifiantReseau;
    NetBase = CreerPossede<TVltNetBaseServeur>(&TNetFichierParametresVLT::Fabriquer, FEvenements, this, 0, Base.get(),
                                               Options.Seuil, Options.NbNotifications);
    NetBase->SetClasseSession(&TNetSessionDeTravail::Fabriquer<TVltSessionDeTravailMonoposte>);
    static_cast<IControleBase*>(NetBase.get())->SetGenerationCommandes(true);
    // The skeleton of the base file, computed again at each full write while the base is
    // written directly and broadcast, for the clients that hold an older copy.
    const TRef<TGestionSqueletteNetBase> Squelette = Creer<TGestionSqueletteNetBase>(
        NetBase.get(), TRef<IDecoupeurDonneesBrutes>(
                           Creer<TDecoupeurDonneesBrutesStandard>(TDecoupeurDonneesBrutesStandard::CTailleBlocServeur)));
    // The hook captures the counted reference by value, so the skeleton manager lives at least as
    // long as the hook does.
    NetBase->SetHookEcritureDirecte([Squelette] { Squelette->CalculerSquelette(); });
    // The cast is sound because this branch has just built a TVltNetBaseServeur; the variable has
    // the parent type only to serve both branches.
    auto* Servie = static_cast<TVltNetBaseServeur*>(NetBase.get());
    Servie->SetGestionSquelette(TRef<IInterface>(Squelette.get()));
    Servie->SetFournisseurFichiersExternes(TRef<IInterface>(Creer<TFournisseurFichiersExternes>(Base.get()).get()));
    // Each factory receives a base still under construction: the skeleton and the external-files
    // provider are set, but the verifier factory, compaction and external-file configuration are
    // not. A factory that raises abandons the whole base.
    for (const TFabriqueTacheBaseServeur& Fabrique : FFabriquesTaches) Servie->AjouterTache(Fabrique(*Servie));
    // Nothing is captured: the verifier is made on demand for whichever school base is passed in,
    // not for the one being built here.
    Servie->SetFabriqueVerificateur(
        [](TBaseXi* ABaseXi) { return TRef<IVerifiable>(CreerVerificateurBaseVlt(ABaseXi).get()); });
  }
  // A file whose commands cannot be replayed is compacted by the installed converters first.
  NetBase->SetCompactage(
      TRef<ICompactageNetBase>(Creer<TCompactageNetBase>(DossierConvertisseursBaseInstalles()).get()));
  Base->Table<TXiFichierExterne>()->SetInstanciateurConfiguration(
      TRef<IInstanciateurConfigurationFichierExterne>(Creer<TInstanciateurConfigurationFichierExterneVlt>(Base.get()).get()));
  // Moving the owners does not move the objects, so the raw pointers to Base and NetBase given out
  // above stay valid.
  ABaseXi = std::move(Base);
  ANetBase = std::move(NetBase);
}

// A base of another type raises EInvalidCast after the inherited step, but before the publication
// or the service list is touched.
void TInstanciateurBaseServeur::SurVidage(TNetBase* ANetBase) {
  TCustomInstanciateurBase::SurVidage(ANetBase);
  auto* NetBase = dynamic_cast<TNetBaseVlt*>(ANetBase);
  if (!NetBase) throw EInvalidCast(u"TNetBaseVlt");
  TBaseXiVlt* BaseXi = NetBase->GetBaseXiVlt();
  if (!BaseXi) throw EInvalidCast(u"TBaseXiVlt");
  const bool Servie = NetBase->GetNumeroBase() == 0;
  // The list of the emptied tables goes first, unpublished: a list whose making raises leaves the
  // base with none.
  if (Servie && NetBasePubliee() == ANetBase) Publier(nullptr);
  // Frees the old list before the new one is built, so the base never holds two sets of services.
  NetBase->SetListeProxies(nullptr);
  std::unique_ptr<TProxiesServicesLocauxVlt> Liste = CreerListeServices(NetBase, BaseXi, Servie);
  // Added here rather than in CreerListeServices, so that a derived class overriding that method
  // still gets the external-files service.
  Creer<TServiceCPFichierExterne>(Liste.get(), NetBase, BaseXi);
  NetBase->SetListeProxies(std::move(Liste));
  // Published last, once the list is complete and installed; an exception above therefore leaves
  // this base unpublished.
  if (Servie) Publier(NetBase);
}

std::unique_ptr<TProxiesServicesLocauxVlt> TInstanciateurBaseServeur::CreerListeServices(TNetBaseVlt* ANetBase,
                                                                                        TBaseXiVlt* ABaseXi,
                                                                                        bool AServie) {
  if (AServie) return std::make_unique<TProxiesServicesLocauxServeurVLT>(ABaseXi, ANetBase);
  return std::make_unique<TProxiesServicesLocauxVlt>(ANetBase, ABaseXi);
}

void TInstanciateurBaseServeur::GetListeFormatters(TRef<IListeNetFormatterClass>& AListe) {
  AListe = TRef<IListeNetFormatterClass>(Construire<TListeNetFormatterClassVelTrac>());
}

// The result is cleared first, so a caller's earlier interlocutor does not survive when no manager
// exists.
void TInstanciateurBaseServeur::GetInterlocuteur(TRef<IInterlocuteur>& AInterlocuteur) {
  AInterlocuteur = nullptr;
  if (const TRef<IGestionnaireInterlocuteurs> Gestionnaire = GetGestionnaireInterlocuteurs())
    AInterlocuteur = Gestionnaire->GetInterlocuteur(CGenreInterlocuteurProgrammes);
}

}  // namespace qv
