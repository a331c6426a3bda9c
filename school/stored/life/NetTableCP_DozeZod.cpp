#include "school/stored/life/NetTableCP_DozeZod.h"

#include "common/TableCP_DozeZod.h"
#include "store/MasquesPourClients.h"

namespace qv {

namespace {

// The clients never get an account's password: the network form of a DOZEZOD command carries
// its 28 bytes zeroed, the base file keeps them.
void MasquerMotDePasseDozeZod(void* ANet) { static_cast<TypeNetDozeZod*>(ANet)->MotDePasse = TypeMotDePasseCrypte{}; }

// The slot's instantiator registers the mask with the layout it binds, before the base holds a
// stored table of that name: the mask goes wherever the layout goes, in every build and link.
TNetXi* InstancierDozeZodEcole(TNetBaseDor* ANetBase) {
  EnregistrerMasquePourClients(u"DOZEZOD", &MasquerMotDePasseDozeZod);
  return TInstanciateurDozeZodEcole::Instancier(ANetBase);
}

}  // namespace

QV_INSTANCIATEUR_NET_DOR(DOZEZOD, &InstancierDozeZodEcole)

}  // namespace qv
