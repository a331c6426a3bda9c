/*
 * Builds the pair of bases a teacher-edition stream is read into and ties the companion's life to
 * that of the stored base. The companion is made on the first request for INetBaseDastrel, used
 * once the files are read, and dropped at unloading or destruction.
 */
#include "imports/bases/dastrel/InstanciateurBaseDastrel.h"

#include "school/services/core/ProxiesServicesLocauxVlt.h"
#include "school/stored/core/NetFormattersVelTrac.h"
#include "school/stored/people/NetParametresBaseDor.h"
#include "school/stored/people/NetParametresDastrel.h"
#include "school/tables/core/BaseXiVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TVltNetBaseAuxiliaireDastrel, TVltNetBaseAuxiliaire)

TVltNetBaseAuxiliaireDastrel::~TVltNetBaseAuxiliaireDastrel() { FCompagnon = nullptr; }

bool TVltNetBaseAuxiliaireDastrel::ObtenirInterface(const TGUID& AIID, void** AObjet) {
  if (AIID != INetBaseDastrel::IID) return TVltNetBaseAuxiliaire::ObtenirInterface(AIID, AObjet);
  *AObjet = nullptr;
  // Made once and kept, so later requests reach the same companion until DechargerDonnees drops
  // it; a request after that builds a new one.
  if (!FCompagnon) FCompagnon = TRef<INetBaseDastrel>(Construire<TVltImplNetBaseDastrel>(this));
  return FCompagnon->QueryInterface(AIID, AObjet) == S_OK;
}

void TVltNetBaseAuxiliaireDastrel::ApresLectureFichiers(IProgression* AProgression, TRef<IErreur>& AErreur) {
  TVltNetBaseAuxiliaire::ApresLectureFichiers(AProgression, AErreur);
  // Without a companion nobody has asked for INetBaseDastrel, so there is no parameter block to
  // move deleted articles into.
  if (auto* Bloc = FCompagnon ? dynamic_cast<TNetParametresDastrel*>(FCompagnon->GetParametresDastrel()) : nullptr)
    Bloc->TransfererArticlesSupprimes(AErreur);
}

void TVltNetBaseAuxiliaireDastrel::DechargerDonnees() {
  TVltNetBaseAuxiliaire::DechargerDonnees();
  FCompagnon = nullptr;
}

void TInstanciateurClientServeurBaseDastrel::Instancier(Integer ANumero, std::unique_ptr<TBaseXi>& ABaseXi,
                                                        std::unique_ptr<TNetBase>& ANetBase) {
  std::unique_ptr<TBaseXiVlt> Base = TBaseXi::Creer<TBaseXiVlt>(static_cast<Cardinal>(ANumero));
  // The stored base gets a bare pointer to the school base; it stays valid after the move below,
  // which hands over ownership without moving the object.
  ANetBase = CreerPossede<TVltNetBaseAuxiliaireDastrel>(ANumero, &TNetFichierParametresVLT::Fabriquer, nullptr, this, 0,
                                                        Base.get(), true);
  ABaseXi = std::move(Base);
}

void TInstanciateurClientServeurBaseDastrel::SurVidage(TNetBase* ANetBase) {
  TCustomInstanciateurBase::SurVidage(ANetBase);
  auto* NetBase = dynamic_cast<TNetBaseVlt*>(ANetBase);
  TBaseXiVlt* BaseXi = NetBase ? NetBase->GetBaseXiVlt() : nullptr;
  if (!BaseXi) return;
  // The old list is let go before the new one is built on the same two bases.
  NetBase->SetListeProxies(nullptr);
  NetBase->SetListeProxies(std::make_unique<TProxiesServicesLocauxVlt>(NetBase, BaseXi));
}

void TInstanciateurClientServeurBaseDastrel::GetListeFormatters(TRef<IListeNetFormatterClass>& AListe) {
  AListe = TRef<IListeNetFormatterClass>(Construire<TListeNetFormatterClassDastrel>());
}

}  // namespace qv
