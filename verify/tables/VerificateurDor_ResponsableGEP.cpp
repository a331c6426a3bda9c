/*
 * Lists the correctors for a guardian's lost references and adds a check on the blanks around
 * three text keys. Tester reads the record straight from the table and words an error; Reparer
 * reads it again, looks for a free set of keys and writes through the guarded service call.
 * Nothing is kept between the two, so each can work from the article number alone.
 */
#include "verify/tables/VerificateurDor_ResponsableGEP.h"

#include "core/base/Chaines.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/people/ServiceResponsableGEP.interface.h"
#include "school/tables/people/TableDor_ResponsableGEP.h"
#include "verify/tables/VerificationReparationSinonSuppression.h"

namespace qv {

namespace {

// Exact comparison with the trimmed text, so one leading or trailing blank in a single key is
// enough to return false. The civility also belongs to the lookup key but is a number, with
// nothing to trim.
bool ClesUniquesSansEspaces(const TypeResponsableGEP& AResponsable) {
  return Trim(AResponsable.Nom) == AResponsable.Nom && Trim(AResponsable.Prenoms) == AResponsable.Prenoms &&
         Trim(AResponsable.Adresse1) == AResponsable.Adresse1;
}

}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurResponsableGEP_Base::CorrecteursReferences() const {
  // Static because the returned span only points at the array; a plain local would be gone once
  // the method returns.
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Efface(u"NumeroPays"),
      Efface(u"NumeroCivilite"),
      Efface(u"NumeroSituation"),
      Efface(u"NumeroProfession"),
  };
  return cCorrecteurs;
}

void TVerificateurResponsableGEP::AjouterVerificateurs() {
  TVerificateurResponsableGEP_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurClesUniquesDeResponsableGEPSansTrim>());
}

void TVerificateurClesUniquesDeResponsableGEPSansTrim::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                              TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const auto* Responsables = static_cast<const TXiResponsableGEP*>(XiObj());
  TypeResponsableGEP R{};
  if (!Responsables->LireArticle(ANumero, R) || ClesUniquesSansEspaces(R)) return;
  // The lookup only chooses the wording: from here on an error is raised whether or not the
  // trimmed keys are found.
  const bool Homonyme = Responsables->GetNumeroParNomPrenomsCiviliteAdresse(String(Trim(R.Nom)), String(Trim(R.Prenoms)),
                                                                            R.NumeroCivilite, String(Trim(R.Adresse1))) != 0;
  AErreur = NouvelleErreur(Homonyme ? u"Le responsable gep numéro " + IntToStr(ANumero) + u" existe déjà sans espace"
                                    : u"Une des clés uniques du responsable gep numéro " + IntToStr(ANumero) +
                                          u" contient des espaces");
}

String TVerificateurClesUniquesDeResponsableGEPSansTrim::Reparer(Cardinal ANumero) {
  const auto* Responsables = static_cast<const TXiResponsableGEP*>(XiObj());
  TypeResponsableGEP R{};
  if (Responsables->LireArticle(ANumero, R)) {
    const String Nom(Trim(R.Nom)), Prenoms(Trim(R.Prenoms)), Adresse(Trim(R.Adresse1));
    // The first suffix, appended to the three, for which the keys find nobody.
    const String Suffixe = NomLibreVerification(String(), 100, [&](const String& S) {
      return Responsables->GetNumeroParNomPrenomsCiviliteAdresse(Nom + S, Prenoms + S, R.NumeroCivilite, Adresse + S) != 0;
    });
    R.Nom = Nom + Suffixe;
    R.Prenoms = Prenoms + Suffixe;
    R.Adresse1 = Adresse + Suffixe;
    // The whole record just read is passed as the model, with only the three keys replaced.
    AppelGarde(&GetServiceResponsableGEP, [&](IServiceResponsableGEP& S) { S.ModifierSurModele(ANumero, R); });
  }
  return u"Trim sur clés uniques du responsable gep numéro " + IntToStr(ANumero);
}

QV_VERIFICATEUR_TABLE(TVerificateurResponsableGEP, TXiResponsableGEP)

}  // namespace qv
