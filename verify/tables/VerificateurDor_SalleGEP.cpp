/*
 * Adds one check to the inherited ones, on blanks around a national room's name. Tester reports
 * the name, and Reparer reads the record again, picks a free name and renames through the guarded
 * service call.
 */
#include "verify/tables/VerificateurDor_SalleGEP.h"

#include "core/base/Chaines.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/timetable/ServiceSalleGEP.interface.h"
#include "school/tables/timetable/TableDor_SalleGEP.h"
#include "verify/tables/VerificationReparationSinonSuppression.h"

namespace qv {

void TVerificateurSalleGEP::AjouterVerificateurs() {
  TVerificateurSalleGEP_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurNomSansTrimDeSalleGEP>());
}

void TVerificateurNomSansTrimDeSalleGEP::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const auto* Salles = static_cast<const TXiSalleGEP*>(XiObj());
  TypeSalleGEP S{};
  // A record that cannot be read is passed over without an error, just like a name already
  // trimmed.
  if (!Salles->LireArticle(ANumero, S) || Trim(S.Nom) == S.Nom) return;
  AErreur = NouvelleErreur(Salles->ChercherParNom(Trim(S.Nom)) != 0
                               ? u"La salle gep numéro " + IntToStr(ANumero) + u" existe déjà sans espace"
                               : u"Le nom de la salle gep numéro " + IntToStr(ANumero) + u" contient des espaces");
}

String TVerificateurNomSansTrimDeSalleGEP::Reparer(Cardinal ANumero) {
  const auto* Salles = static_cast<const TXiSalleGEP*>(XiObj());
  TypeSalleGEP S{};
  if (Salles->LireArticle(ANumero, S)) {
    // The lambda answers true when a name is taken. The search starts from the trimmed name
    // itself, so a suffix comes in only on a clash, with 98 passed as the limit.
    const String Nom =
        NomLibreVerification(String(Trim(S.Nom)), 98, [&](const String& ANom) { return Salles->ChercherParNom(ANom) != 0; });
    AppelGarde(&GetServiceSalleGEP, [&](IServiceSalleGEP& Service) { Service.ModifierNom(ANumero, Nom); });
  }
  // The text is built from the number alone and does not depend on the read above.
  return u"Correction Nom pour la salle gep numéro " + IntToStr(ANumero);
}

QV_VERIFICATEUR_TABLE(TVerificateurSalleGEP, TXiSalleGEP)

}  // namespace qv
