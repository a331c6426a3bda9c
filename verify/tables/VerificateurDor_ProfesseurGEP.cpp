/*
 * Reads a national teacher, reports a name or first name that Trim would alter, and repairs it
 * through the service rather than by writing the table. Tester only decides; Reparer reads the
 * article again and works out the trimmed names itself, so nothing is carried between the two. The
 * inherited correctors handle lost references, one of them falling back on the main establishment
 * found in TXiEtablissementBase.
 */
#include "verify/tables/VerificateurDor_ProfesseurGEP.h"

#include "core/base/Chaines.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/people/ServiceProfesseurGEP.interface.h"
#include "school/tables/core/DefautsEtablissementVlt.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/people/TableDor_ProfesseurGEP.h"
#include "verify/tables/VerificationReparationSinonSuppression.h"

namespace qv {

namespace {

Cardinal EtablissementPrincipalDeProfesseurGEP(TBaseXiDor& ABase) {
  return NumeroEtablissementPrincipal(ABase.ChercherTable<TXiEtablissementBase>());
}

}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurProfesseurGEP_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Efface(u"NumeroDiscipline"),
      ParDefaut(u"NumeroEtablissementBase", &EtablissementPrincipalDeProfesseurGEP),
  };
  return cCorrecteurs;
}

void TVerificateurProfesseurGEP::AjouterVerificateurs() {
  TVerificateurProfesseurGEP_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurNomPrenomSansTrimDeProfesseurGEP>());
}

void TVerificateurNomPrenomSansTrimDeProfesseurGEP::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                           TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TypeProfesseurGEP P{};
  // An article that cannot be read raises no error, and neither does one whose two fields both
  // equal their trimmed form.
  if (!static_cast<const TXiProfesseurGEP*>(XiObj())->LireArticle(ANumero, P) ||
      (Trim(P.Nom) == P.Nom && Trim(P.Prenom) == P.Prenom))
    return;
  AErreur = NouvelleErreur(u"Le nom ou prénom du prof gep numéro " + IntToStr(ANumero) + u" contient des espaces");
}

String TVerificateurNomPrenomSansTrimDeProfesseurGEP::Reparer(Cardinal ANumero) {
  const auto* Professeurs = static_cast<const TXiProfesseurGEP*>(XiObj());
  TypeProfesseurGEP P{};
  if (Professeurs->LireArticle(ANumero, P)) {
    const String Nom(Trim(P.Nom)), Prenom(Trim(P.Prenom));
    // The first suffix, appended to both, for which the establishment and the names find nobody.
    const String Suffixe = NomLibreVerification(String(), 100, [&](const String& S) {
      // The trial is on the pair: a teacher with the same name but another first name or
      // establishment does not block a suffix.
      return Professeurs->ChercherParEtablissementNomPrenom(P.NumeroEtablissementBase, Nom + S, Prenom + S) != 0;
    });
    AppelGarde(&GetServiceProfesseurGEP, [&](IServiceProfesseurGEP& S) {
      // Comparing first avoids a useless call: " Martin" and "Paul" with an empty suffix change
      // only the name, while a non-empty suffix changes both.
      if (Nom + Suffixe != P.Nom) S.ModifierNom(ANumero, Nom + Suffixe);
      if (Prenom + Suffixe != P.Prenom) S.ModifierPrenom(ANumero, Prenom + Suffixe);
    });
  }
  return u"Correction nom et prénom du professeur gep numéro " + IntToStr(ANumero);
}

QV_VERIFICATEUR_TABLE(TVerificateurProfesseurGEP, TXiProfesseurGEP)

}  // namespace qv
