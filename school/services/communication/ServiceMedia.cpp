// The contact media: a deletable medium taken off the communications and the follow-ups that
// name it, each through its service, then deleted, all in one level.
#include "school/services/communication/ServiceMedia.h"

#include "school/services/core/ServiceCommunication.interface.h"
#include "school/services/core/ServiceSuiviAbsenceRetard.interface.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
#include "school/tables/communication/TableDor_Communication.h"
#include "school/tables/communication/TableDor_Media.h"
#include "services/ServiceDeListe.h"

namespace qv {

// Clears every reference to a medium before the medium itself goes, inside the cascade that the
// deletion helper runs, so references and medium change together.
void TServiceMedia::Supprimer(Cardinal ANumeroMedia) {
  SupprimerArticleAvecCascade(this, FTable, ANumeroMedia, true, [&] {
    const TListeProxiesServicesInvocables* S = ListeProxies();
    const auto* Communications = TableDeBase<TXiCommunication>(BaseXi());
    const TCardinalDynArray AvecMedia = Communications->GetListeNumerosParMedia(ANumeroMedia);
    // The service is looked up only when some communication names the medium.
    if (!AvecMedia.empty()) {
      const TRef<IServiceCommunication> Service = ServiceRecense<IServiceCommunication>(S);
      for (const Cardinal N : AvecMedia) {
        TypeCommunication C = Communications->Lire(N);
        // Number 0 means no medium; the rest of the record is written back as read.
        C.NumeroMedia = 0;
        Service->Modifier(N, C);
      }
    }
    const auto* Suivis = TableDeBase<TXiSuiviAbsenceRetard>(BaseXi());
    const TCardinalDynArray Envois = Suivis->GetListeSuivisDeMediaEnvoi(ANumeroMedia);
    // A follow-up can be in both lists, since sending and reply media are separate fields, each
    // cleared by its own call.
    const TCardinalDynArray Reponses = Suivis->GetListeSuivisDeMediaReponse(ANumeroMedia);
    // Leaves the cascade only, not the deletion.
    if (Envois.empty() && Reponses.empty()) return;
    const TRef<IServiceSuiviAbsenceRetard> Service = ServiceRecense<IServiceSuiviAbsenceRetard>(S);
    for (const Cardinal N : Envois) Service->ModifierMedia(N, 0);
    for (const Cardinal N : Reponses) Service->ModifierMediaDeReponse(N, 0);
  });
}

QV_SERVICE_LOCAL(TServiceMedia)

}  // namespace qv
