// The console's surveillance port ("urn:VtSvcAdminServeur-PortSurveillanceServeur"): one
// operation, GetInformations, the server's state as XML:
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <ROOT>
//     VERSION                      the program's version numbers joined by "."
//     TAILLEPROCESSUS              the process's private memory in bytes (TMemory)
//     REPERTOIREBASE               the folder of code "BASECOURANTE" (only with a folder manager)
//     NOMBASECOMPLET               the current slot's file, empty when it holds no base
//     BASECHARGEE                  "true" or "false"
//     BASEENSERVICE, MODEEXCLUSIF  the network server's states ("false" without one)
//     NOMBRECLIENTSCONNECTES       connected client programs authorised to modify, to modify in
//                                  part or to consult
//     NOMBRESERVEURHTTPCONNECTES   connected web front ends
//     NOMBREFLUXENATTENTE          the stream transfers waiting
//     NOMBREANCIENSFLUXENATTENTE   those begun more than 15 minutes ago, then one
//     INFOSANCIENSFLUX             per such transfer: TRAITEMENT ("Production", "Exploitation"),
//                                  NOMCLASSE, IDENTCLIENT, DATEDEBUTTRANSFERT
//                                  ("dd/mm/yyyy hh:nn:ss"), TAILLETOTALE, POSITION (low 32 bits)
//     TAILLETOTALEFLUXENATTENTE
//     (the transfer manager's own statistics)
//     EXCEPTION                    only when gathering failed: its message, after what was written
//   </ROOT>
#pragma once

#include "http/InvocateurSoap.h"

namespace qv {

class TMemory {
 public:
  // The process's private bytes (/proc/self/smaps_rollup's Private_Clean and Private_Dirty);
  // raises with the system's error when they cannot be read.
  static Int64 ProcessMemory();
};

String InformationsEtatServeur();

TPortSoap PortSurveillanceServeur();

}  // namespace qv
