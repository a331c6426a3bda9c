#include "school/services/people/AppelsGardesEntreprises.h"

#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/people/ServiceEntreprise.interface.h"
#include "school/tables/people/TableDor_Entreprise.h"

namespace qv {

bool CreerEntreprise(const String& ARaisonSociale) {
  return AppelGardeCreation<TXiEntreprise>(&GetServiceEntreprise,
                                           [&](IServiceEntreprise& S, Cardinal& N) { S.Creer(ARaisonSociale, N); });
}

bool ModifierEntrepriseSurModele(Cardinal ANumeroEntreprise, const TypeEntreprise& AEntreprise) {
  return AppelGarde(&GetServiceEntreprise, [&](IServiceEntreprise& S) { S.Modifier(ANumeroEntreprise, AEntreprise); });
}

#define QV_DEFINIR_APPEL_GARDE_ENTREPRISE_(Champ, TValeur)                                                 \
  bool ModifierEntreprise##Champ(Cardinal ANumeroEntreprise, TValeur AValeur) {                           \
    return AppelGarde(&GetServiceEntreprise,                                                              \
                      [&](IServiceEntreprise& S) { S.Modifier##Champ(ANumeroEntreprise, AValeur); }); \
  }
QV_APPELS_GARDES_ENTREPRISE_(QV_DEFINIR_APPEL_GARDE_ENTREPRISE_)
#undef QV_DEFINIR_APPEL_GARDE_ENTREPRISE_

}  // namespace qv
