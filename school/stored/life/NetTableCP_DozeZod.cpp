#include "school/stored/life/NetTableCP_DozeZod.h"

#include "common/TableCP_DozeZod.h"
#include "store/MasquesPourClients.h"

namespace qv {

namespace {

// The clients never get an account's password: the network form of a DOZEZOD command carries
// its 28 bytes zeroed, the base file keeps them.
const bool GMasqueMotDePasseDozeZod = (EnregistrerMasquePourClients(u"DOZEZOD",
                                                                    [](void* ANet) {
                                                                      static_cast<TypeNetDozeZod*>(ANet)->MotDePasse =
                                                                          TypeMotDePasseCrypte{};
                                                                    }),
                                       true);

}  // namespace

QV_INSTANCIATEUR_NET_DOR(DOZEZOD, &TInstanciateurDozeZodEcole::Instancier)

}  // namespace qv
